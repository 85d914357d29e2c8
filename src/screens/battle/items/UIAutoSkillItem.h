#pragma once

#include "ui/hud/UIInGameUseItem.h"

namespace engine {
class Button;
}  // namespace engine

class PlayerGameInfo;

/// Lets the hero use its skills by itself, for as long as the item lasts.
class UIAutoSkillItem : public UISwitchedItem {
public:
    void Describe(engine::Fields& fields) override;

    void Init(PlayerGameInfo* gameInfo, CorvaneEventListenerBoolParam toggleEvent);

private:
    void KeepToggle() override;
    void RaiseToggle() override { OnToggleAutoSkillItemEvent(m_bToggle); }

    engine::Handle<engine::Button> m_buttonGameSpeed;
    CorvaneEventListenerBoolParam OnToggleAutoSkillItemEvent;
};
