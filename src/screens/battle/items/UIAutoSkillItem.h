#pragma once

#include "ui/hud/UIInGameUseItem.h"

namespace engine {
class Button;
}  // namespace engine

class PlayerGameInfo;

/// Lets the hero use its skills by itself, for as long as the item lasts.
class UIAutoSkillItem : public UIInGameUseItem {
public:
    void Describe(engine::Fields& fields) override;

    /// Restores the state that the player left it in.
    void Init(PlayerGameInfo* gameInfo, CorvaneEventListenerBoolParam toggleEvent);
    void SetToggle(bool bToggle);
    /// Switches off when the item has run out, without raising the listener.
    void CheckItemCount();
    void OnClickToggleUseItem();

private:
    void OnFrame() override;

    engine::Handle<PlayerGameInfo> m_getPlayerGameInfo;
    engine::Handle<engine::Button> m_buttonGameSpeed;
    bool m_bToggle = false;
    CorvaneEventListenerBoolParam OnToggleAutoSkillItemEvent;
};
