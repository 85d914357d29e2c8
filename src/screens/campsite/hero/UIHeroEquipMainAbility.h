#pragma once

#include "engine/core/Color.h"
#include "screens/battle/hero/UIEnchant.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

/// One of the hero's stats, bought higher with tokens. It also shows what a piece of equipment would change.
class UIHeroEquipMainAbility : public UIEnchant {
public:
    void Describe(engine::Fields& fields) override;

    void SetInfo(int nLevel, int nFixedLevel, double dAbilityValue, double dNextAbilityValue, double dCost) override;
    void SuccessEnchant() override;
    engine::Color GetDefaultLevelColor() const override { return engine::Color::FromRgb(0xFFF2C9); }
    void SetCompareAbilityValue(double dDifference);

    engine::Handle<engine::Node> m_objNext;

private:
    engine::Handle<engine::Label> m_labelNextLevel, m_labelCompareAbility;
};
