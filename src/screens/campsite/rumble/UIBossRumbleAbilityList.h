#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/widgets/ScrollView.h"
#include "player/PlayerEnums.h"
#include "screens/battle/BattleScreenListeners.h"
#include "ui/lists/UIListBase.h"
#include "ui/lists/UIListItemBase.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine
class PlayerUnitInfo;
class UIButtonEffect;
class UnitInfo;

/// A pair of stats that rumble points raise together. Holding plus or minus repeats it.
class UIBossRumbleAbilityItem : public UIListItemBase {
public:
    void Describe(engine::Fields& fields) override;

    void Init(MainAbilityType eType1, MainAbilityType eType2,
              CorvaneEventListenerMainAbilityTypeDoubleParam plusMinusEvent);
    /// `nLevel` is the saved level, and `nPending` what waits to be applied on top of it.
    void SetAbility(const UnitInfo& hero, int nLevel, int nPending, bool bCanAdd);
    void OnClickPlus();
    void OnClickMinus();

private:
    MainAbilityType m_eType1 = MAT_Attack, m_eType2 = MAT_SkillAttack;
    engine::Handle<engine::Label> m_labelLevel, m_labelName1, m_labelName2, m_labelValue1, m_labelValue2;
    engine::Handle<engine::Sprite> m_spriteIcon1, m_spriteIcon2;
    engine::Handle<UIButtonEffect> m_btnPlusEffect, m_btnMinusEffect;
    engine::Handle<engine::Node> m_transEffect;
    CorvaneEventListenerMainAbilityTypeDoubleParam OnPlusMinusEvent;
};

/// The attack row over the defence row.
class UIBossRumbleAbilityList : public UIListBase {
public:
    engine::Movement GetScrollViewMovement() const override { return engine::Movement::Vertical; }
};

/// One stat of the rumble's hero, on a line.
class UIBossRumbleAbilityValue : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetInfo(MainAbilityType eAbilityType, int nLevel, int nPending, double dValue);

private:
    engine::Handle<engine::Label> m_labelAbilityName, m_labelAbilityValue, m_labelLevel;
};

/// The four stats, two by two, over the rumble's equipment.
class UIBossRumbleEquipAbilityList : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The hero's levels include the pending ones.
    void SetInfo(const PlayerUnitInfo& hero, int nAddAttackLevel, int nAddDefenceLevel);

private:
    engine::Handle<UIBossRumbleAbilityValue> m_prefabsAbilityValue;
    std::vector<engine::Handle<UIBossRumbleAbilityValue>> m_listAbilityValue;
};
