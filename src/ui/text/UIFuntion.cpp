/*
 * Turns enum values, abilities and data rows into the texts, sprite names and nodes that the UI
 * shows. Most lookups index a local table whose order has to follow its enum: NameAt checks the
 * range, and TextAt also localises the key it finds. Ability values are held as fractions and pass
 * through GetAbilityViewValue once on their way to a text. The last functions work on the scene
 * itself, setting a sprite or copying templates under a parent.
 */
#include "ui/text/UIFuntion.h"

#include <algorithm>
#include <functional>
#include <span>
#include <vector>

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataItem.h"
#include "engine/platform/Files.h"
#include "engine/widgets/Sprite.h"
#include "foundation/helpers/ValueTexts.h"
#include "foundation/resources/ResourceManager.h"
#include "player/stats/UnitInfo.h"

namespace UIFuntion {
namespace {

using Names = std::span<const std::string_view>;

// Callers subtract the enum's first value without checking, so negative and too large indices both
// end in the fallback. The returned view stays valid after the caller's table is gone, because it
// points at a string literal.
std::string_view NameAt(Names names, int index, std::string_view fallback = {}) {
    return index >= 0 && index < std::ssize(names) ? names[index] : fallback;
}

// An empty key marks an entry without a text and is not looked up.
std::string TextAt(Names keys, int index) {
    const std::string_view key = NameAt(keys, index);
    return key.empty() ? std::string() : CorvaneDataManager::ToLocalize(key);
}

/// An ability is stored in single precision, whose tail digits mean nothing to a player.
std::string PlainNumber(double dValue) { return engine::ToText(static_cast<float>(dValue)); }

}  // namespace

// The keys stand in the order of AbilityType from AT_CRITICAL_DAMAGE_RATE_UP on. A new ability
// needs its key at the matching place, or every later name shifts by one. A type outside the table
// gives an empty name.
std::string GetAbilityString(AbilityType eType) {
    constexpr std::string_view kKeys[] = {"$strKey_Ability_CriticalDamageRateUp",
                                          "$strKey_Ability_CriticalUsableRateUp",
                                          "$strKey_Ability_LongDistanceDamageDown",
                                          "$strKey_Ability_ShortDistanceDamageDown",
                                          "$strKey_Ability_BleedingResist",
                                          "$strKey_Ability_FreezingResist",
                                          "$strKey_Ability_StunResist",
                                          "$strKey_Ability_KnockBackResist",
                                          "$strKey_Ability_MoveSpeedUp",
                                          "$strKey_Ability_AttackSpeedUp",
                                          "$strKey_Ability_HitGetHp",
                                          "$strKey_Ability_DeadGetHp",
                                          "$strKey_Ability_RecoveryPerSecond",
                                          "$strKey_Ability_BossDamageUp",
                                          "$strKey_Ability_HolyBulletDamageUp",
                                          "$strKey_Ability_AttackAbilityUp",
                                          "$strKey_Ability_SkillAttackDamageUp",
                                          "$strKey_Ability_DefenceUp",
                                          "$strKey_Ability_HpUp",
                                          "$strKey_Ability_SkillCoolTimeDown",
                                          "$strKey_Ability_GoldGainUp",
                                          "$strKey_Ability_TokenGainUp"};
    return TextAt(kKeys, eType - AT_CRITICAL_DAMAGE_RATE_UP);
}

// Reads the unit's total for the ability, so the caller need not add up its sources. A total of
// 0.25 is shown as 25 with the mark "%".
stUIAbilityString GetAbilityStringAndValueString(AbilityType eType, const UnitInfo& unitInfo, bool bPositionalNumber) {
    const double dValue = GetAbilityViewValue(eType, unitInfo.GetTotalAbilityInfo().GetValue(eType));
    return {GetAbilityString(eType), bPositionalNumber ? GetMeasureString(dValue) : PlainNumber(dValue),
            GetAbilityMark(eType)};
}

stUIAbilityString GetAbilityStringAndValueString(AbilityType eType, const AbilityInfo& abilityInfo,
                                                 bool bPositionalNumber) {
    // Passes the raw fraction on, since the overload for a double does the scaling; scaling here
    // as well would show 0.25 as 2500.
    return GetAbilityStringAndValueString(eType, abilityInfo.GetValue(eType), bPositionalNumber);
}

// The value is a fraction, not a percentage: 0.5 becomes 50 before it is written.
stUIAbilityString GetAbilityStringAndValueString(AbilityType eType, double dValue, bool bPositionalNumber) {
    const double dShown = GetAbilityViewValue(eType, dValue);
    return {GetAbilityString(eType), bPositionalNumber ? VelmorFuntion::PositionalNumber(dShown) : PlainNumber(dShown),
            GetAbilityMark(eType)};
}

// Gives one entry for each type from the first to the last, both included, in enum order.
// Abilities with a value of zero are not left out, so the position in the list is the type less
// AT_CRITICAL_DAMAGE_RATE_UP.
std::vector<stUIAbilityString> GetAbilityStringAndValueString(const AbilityInfo& abilityInfo) {
    std::vector<stUIAbilityString> texts;
    for (int type = AT_CRITICAL_DAMAGE_RATE_UP; type <= AT_TOKEN_GAIN_UP; ++type)
        texts.push_back(GetAbilityStringAndValueString(static_cast<AbilityType>(type), abilityInfo, false));
    return texts;
}

std::string GetMainAbilityString(MainAbilityType eType) {
    constexpr std::string_view kKeys[] = {"$strKey_Ability_Attack", "$strKey_Ability_HP", "$strKey_Ability_SkillAttack",
                                          "$strKey_Ability_Defence"};
    return TextAt(kKeys, eType);
}

stUIAbilityString GetMainAbilityStringAndValueString(MainAbilityType eType, const UnitInfo& unitInfo) {
    // The array below is indexed directly, without the range check of NameAt, so other values have
    // to leave here.
    if (eType < MAT_Attack || eType > MAT_Defence) return {};
    // Same order as MainAbilityType and the tables of names and icons: attack, HP, skill attack,
    // defence. These are plain amounts, so nothing is multiplied by 100 and the mark stays empty.
    const double values[] = {unitInfo.GetAttackValue(), unitInfo.GetMaxHp(), unitInfo.GetSkillAttackValue(),
                             unitInfo.GetDefenceValue()};
    return {GetMainAbilityString(eType), GetMeasureString(values[eType])};
}

std::string_view GetMainAbilityIconName(MainAbilityType eType) {
    constexpr std::string_view kIcons[] = {"Icon_Contents_Attack", "Icon_Contents_Life", "Icon_Contents_Skill",
                                           "Icon_Contents_Deffence"};
    return NameAt(kIcons, eType);
}

std::string GetEquipDetailTypeString(EQUIP_DETAIL_TYPE eType) {
    constexpr std::string_view kKeys[] = {"$strKey_UI_Helmet", "$strKey_UI_Armor", "$strKey_UI_Gloves",
                                          "$strKey_UI_Shoes",  "$strKey_UI_Wing",  "$strKey_UI_Weapon"};
    // The first key belongs to the value 1; the value 0 becomes index -1 and gives an empty text.
    return TextAt(kKeys, eType - 1);
}

std::string GetShopCategoryType(SHOP_CATEGORY_TYPE eType) {
    constexpr std::string_view kKeys[] = {"$strKey_UI_Shop_SpecialPriceGoods", "$strKey_UI_Shop_EquipBox",
                                          "$strKey_UI_Shop_Gem"};
    // Counts from 1 as well, so 0 has no name.
    return TextAt(kKeys, eType - 1);
}

// The empty entry only holds a place, so that the key after it keeps its index. The option it
// stands for has a fixed name, which is not localised.
std::string GetOptionName(OptionType eType) {
    constexpr std::string_view kKeys[] = {"$strKey_UI_Option_BackGround",
                                          "$strKey_UI_Option_EffectSound",
                                          "$strKey_UI_Option_LocalNotification",
                                          "$strKey_UI_Option_LangurageChange",
                                          "$strKey_UI_Option_Coupon",
                                          "$strKey_UI_Option_CustomerSupport",
                                          "$strKey_UI_Option_FacebookLike",
                                          "",
                                          "$strKey_UI_Option_CloudData"};
    return eType == OT_GooglPlayLoginout ? "Google Play" : TextAt(kKeys, eType);
}

std::string_view GetOptionIconName(OptionType eType) {
    constexpr std::string_view kIcons[] = {"Icon_Option_BGM",      "Icon_Option_Sound",  "Icon_Option_Alarm",
                                           "Icon_Option_Lang",     "Icon_Option_Ticket", "Icon_Option_Cs",
                                           "Icon_Option_Facebook", "Icon_Option_Google", "Icon_Option_GoogleCloud"};
    return NameAt(kIcons, eType);
}

std::string_view GetOptionButtonSpriteName(OptionType eType) {
    return eType == OT_LangurageChange ? "Btn_Green" : "Btn_Blue";
}

// The table begins at OT_LangurageChange. Options before it give a negative index and so an empty
// text, as does the empty entry, which also keeps the last key in place.
std::string GetOptionButtonName(OptionType eType) {
    constexpr std::string_view kKeys[] = {"$strKey_UI_Option_Select",
                                          "$strKey_UI_Option_CouponInput",
                                          "$strKey_UI_Option_Connect",
                                          "$strKey_UI_Option_Like",
                                          "",
                                          "$strKey_UI_Option_CloudDataSynchronization"};
    return TextAt(kKeys, eType - OT_LangurageChange);
}

std::string_view GetOptionButtonIconName(OptionType eType) {
    return eType == OT_FacebookLike ? "Icon_Option_Good" : "";
}

// Three kill texts share one background: 1 to 3 take the first, 4 to 6 the second, 7 to 9 the
// third. For "Effect_Kill_Text_05" the number is 5 and (5 - 1) / 3 = 1, which is
// "Effect_Kill_Back_02". Every other name gets "Effect_Kill_Back_04": a different stem, a 0, a
// second digit as in "Effect_Kill_Text_010", or a last character that is no digit.
std::string_view GetKillCountBGTextureName(std::string_view strKillText) {
    constexpr std::string_view kStem = "Effect_Kill_Text_0",
                               kBacks[] = {"Effect_Kill_Back_01", "Effect_Kill_Back_02", "Effect_Kill_Back_03"};
    const int number =
        strKillText.starts_with(kStem) && strKillText.size() == kStem.size() + 1 ? strKillText.back() - '0' : 0;
    return NameAt(kBacks, number > 0 ? (number - 1) / 3 : -1, "Effect_Kill_Back_04");
}

void ShowItemIcon(engine::Sprite* sprite, const rtDataItem* itemData) {
    if (!sprite) return;
    // The new atlas is worked out from the one the sprite has now, so the sprite's present atlas
    // matters even when another item is shown.
    sprite->SetAtlas(GetSpriteAtlas(sprite->GetAtlas(), itemData));
    sprite->SetSpriteName(itemData ? itemData->m_strIconName : std::string_view());
}

void CreateLevelEffectObject(int nLevel, engine::Node* tranParent) {
    // The level may come from a file, so the levels tried are those of the emblems there are, never a count down.
    constexpr std::string_view kStem = "UI_LevelEffect";
    std::vector<int> levels;
    for (const std::string& path : ResourceManager::Instance()->m_UITemplateResource.ListAll()) {
        const std::string_view name = engine::BareName(path);
        if (!name.starts_with(kStem)) continue;
        const std::optional<int> level = engine::ParseInt(name.substr(kStem.size()));
        // Rebuilding the name makes sure that it can be asked for again below. "UI_LevelEffect07"
        // would parse as 7, but the loop further down would request "UI_LevelEffect7", so it is
        // left out here.
        if (level && *level >= 1 && *level <= nLevel && engine::Format("{0}{1}", kStem, *level) == name)
            levels.push_back(*level);
    }
    // Highest first, so the first success is the nearest level. With emblems for 1, 5, 10 and 20
    // and a level of 12, the list is 10, 5, 1 and the emblem of 10 is made. A level below 1 leaves
    // the list empty and makes nothing.
    std::ranges::sort(levels, std::greater());
    for (const int level : levels)
        if (CreateUIObject(engine::Format("{0}{1}", kStem, level), tranParent)) return;
}

engine::Node* CreateUIObject(std::string_view strTemplateName, engine::Node* tranParent) {
    const engine::Node* source = ResourceManager::Instance()->GetUITemplate(strTemplateName);
    if (!source) return nullptr;
    engine::Node& copy = engine::Instantiate(*source, tranParent);
    // The copy would otherwise keep the local pose stored in the template.
    copy.ResetLocalPose();
    return &copy;
}

}  // namespace UIFuntion
