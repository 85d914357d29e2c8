#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "data/records/CommDefine.h"
#include "engine/scene/Resources.h"
#include "player/PlayerEnums.h"
#include "player/economy/GoodsText.h"
#include "ui/lists/ItemSprites.h"
#include "ui/options/OptionType.h"

namespace engine {
class Sprite;
}  // namespace engine
class AbilityInfo;
class UnitInfo;
class rtDataItem;

/// The names, texts and sprites of the game's things. Texts are localised, and empty for a value that has none.
namespace UIFuntion {

struct stUIAbilityString {
    std::string m_strName, m_strValue, m_strMark;
};

std::string GetAbilityString(AbilityType eType);
inline std::string GetAbilityMark(AbilityType) { return "%"; }
inline double GetAbilityViewValue(AbilityType, double dValue) { return dValue * 100; }
/// With `bPositionalNumber` a unit's value is abbreviated, and the others are grouped by thousands.
stUIAbilityString GetAbilityStringAndValueString(AbilityType eType, const UnitInfo& unitInfo, bool bPositionalNumber);
stUIAbilityString GetAbilityStringAndValueString(AbilityType eType, const AbilityInfo& abilityInfo,
                                                 bool bPositionalNumber);
stUIAbilityString GetAbilityStringAndValueString(AbilityType eType, double dValue, bool bPositionalNumber);
std::vector<stUIAbilityString> GetAbilityStringAndValueString(const AbilityInfo& abilityInfo);

std::string GetMainAbilityString(MainAbilityType eType);
stUIAbilityString GetMainAbilityStringAndValueString(MainAbilityType eType, const UnitInfo& unitInfo);
std::string_view GetMainAbilityIconName(MainAbilityType eType);

std::string GetEquipDetailTypeString(EQUIP_DETAIL_TYPE eType);
std::string GetShopCategoryType(SHOP_CATEGORY_TYPE eType);

std::string GetOptionName(OptionType eType);
std::string_view GetOptionIconName(OptionType eType);
std::string_view GetOptionButtonSpriteName(OptionType eType);
std::string GetOptionButtonName(OptionType eType);
std::string_view GetOptionButtonIconName(OptionType eType);

std::string_view GetKillCountBGTextureName(std::string_view strKillText);

/// Shows the item's icon from its atlas; nothing for no item.
void ShowItemIcon(engine::Sprite* sprite, const rtDataItem* itemData);

/// Makes the emblem of that level, or of the nearest lower level that has one.
void CreateLevelEffectObject(int nLevel, engine::Node* tranParent);
/// A copy of a UI template at the parent's origin; none when there is no such template.
engine::Node* CreateUIObject(std::string_view strTemplateName, engine::Node* tranParent);

}  // namespace UIFuntion
