#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Listener.h"
#include "engine/scene/Component.h"
#include "player/PlayerEnums.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class UIButtonEffect;
class UIButtonPressed;
class UIEnchant;

/// Asks for the row's enchant, and answers whether it was made.
using CorvaneEventListenerUIEnchantParam = engine::Listener<bool(UIEnchant*)>;

/// The row in which one of the hero's four stats is bought a level higher. Holding its button repeats that.
class UIEnchant : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(MainAbilityType eType, CorvaneEventListenerUIEnchantParam enchantEvent);
    virtual void SetLocalize();
    void OnLanguageChange();
    virtual void SetInfo(int nLevel, int nFixedLevel, double dAbilityValue, double dNextAbilityValue, double dCost);
    void OnClickEnchant();
    virtual void SuccessEnchant();
    virtual engine::Color GetDefaultLevelColor() const;
    /// The cost that is shown.
    double GetCost() const { return m_dCost; }
    void SetEnable(bool bEnable);

    MainAbilityType m_eType = MAT_Attack;

protected:
    void OnCreated() override { SetLocalize(); }

    engine::Handle<engine::Sprite> m_spriteIcon;
    engine::Handle<engine::Label> m_labelName, m_labelLevel, m_labelAbilityValue, m_labelCost, m_labelNextAbilityValue;
    engine::Handle<UIButtonEffect> m_UIButtonEffect;
    engine::Handle<UIButtonPressed> m_UIButtonPressed;
    double m_dCost = 0;
    std::vector<engine::Handle<engine::Label>> m_labelLocalize;
    CorvaneEventListenerUIEnchantParam OnEnchant;
};
