/*
 * Chooses sprite names and atlases for items. Grades index fixed name tables, and the atlas
 * overloads narrow a data row to an item type, then to an atlas name, and finally to a lookup.
 */
#include "ui/lists/ItemSprites.h"

#include "data/records/rtDataItem.h"
#include "foundation/resources/ResourceManager.h"

using AtlasAsset = engine::Asset<engine::Atlas>;

namespace UIFuntion {

namespace {

constexpr std::string_view kGameAtlas = "Game", kEquipmentAtlas = "Item_Grade";

// A grade outside the range takes the first entry. The tables need one name for each grade from
// EG_NORMAL to EG_LEGEND, in that order.
int PlaceOf(EQUIP_GRADE eGrade) { return eGrade >= EG_NORMAL && eGrade <= EG_LEGEND ? eGrade - EG_NORMAL : 0; }

}  // namespace

std::string_view GetEquipGradeSpriteName(EQUIP_GRADE eGrade) {
    constexpr std::string_view kNames[] = {"Grade_01", "Grade_02", "Grade_03", "Grade_04", "Grade_05"};
    return kNames[PlaceOf(eGrade)];
}

std::string_view GetEquipGradeBGSpriteName(EQUIP_GRADE eGrade) {
    constexpr std::string_view kNames[] = {"Equip_Back", "Equip_Back_Green", "Equip_Back_Blue", "Equip_Back_Purple",
                                           "Equip_Back_Red"};
    return kNames[PlaceOf(eGrade)];
}

std::string_view GetItemIconName(std::string_view strIconName, bool bBox) {
    if (bBox && strIconName == "Item_Bullet_Img") return "Item_Bullet_On";
    if (bBox && strIconName == "Item_Drug_Img") return "Item_Drug_On";
    return strIconName;
}

AtlasAsset GetSpriteAtlas(const AtlasAsset& curAtlas, std::string_view strAtlaName) {
    // A matching atlas is returned without a lookup.
    if (curAtlas && curAtlas->Name() == strAtlaName) return curAtlas;
    const AtlasAsset found = ResourceManager::Instance()->GetAtlas(strAtlaName);
    // A failed lookup keeps the current atlas, which may itself be empty.
    return found ? found : curAtlas;
}

AtlasAsset GetSpriteAtlas(const AtlasAsset& curAtlas, ITEM_TYPE eType) {
    return GetSpriteAtlas(curAtlas, eType == IT_EQUIP ? kEquipmentAtlas : kGameAtlas);
}

AtlasAsset GetSpriteAtlas(const AtlasAsset& curAtlas, const rtData* data) {
    if (const auto* item = dynamic_cast<const rtDataItem*>(data)) return GetSpriteAtlas(curAtlas, item->m_itemType);
    // Guardians share the equipment atlas. Other rows, and a null pointer, for which both casts
    // give null, use the game atlas.
    return GetSpriteAtlas(curAtlas, dynamic_cast<const rtDataGuardian*>(data) ? kEquipmentAtlas : kGameAtlas);
}

}  // namespace UIFuntion
