#pragma once

#include "ui/hud/UIInGameUseItem.h"

namespace engine {
class Button;
}  // namespace engine

class PlayerGameInfo;

/// The switch that has the hero's attacks use holy bullets.
class UIHolyBulletItem : public UIInGameUseItem {
public:
    void Describe(engine::Fields& fields) override;

    /// Restores the state that the player left it in.
    void Init(PlayerGameInfo* gameInfo, CorvaneEventListeneGameItemInfoBoolParam useItemEvent,
              CorvaneEventListener buyItemWindowOpenEvent, CorvaneEventListenerStringParam alramLineMessageEvent);
    void SetToggle(bool bToggle);
    /// Switches off when the bullets have run out, without raising the listener.
    void CheckItemCount();
    void OnClickToggleUseItem();

private:
    void OnFrame() override;
    void ShowEmptyMessage() override;

    engine::Handle<PlayerGameInfo> m_getPlayerGameInfo;
    engine::Handle<engine::Button> m_buttonHolyBullet;
    bool m_bToggle = false;
    CorvaneEventListeneGameItemInfoBoolParam OnToggleHolyBulletItemEvent;
    CorvaneEventListener OnBuyItemWindowOpenEvent;
};
