#pragma once

#include "ui/hud/UIInGameUseItem.h"

namespace engine {
class Button;
}  // namespace engine

class PlayerGameInfo;

/// The switch that has the hero's attacks use holy bullets.
class UIHolyBulletItem : public UISwitchedItem {
public:
    void Describe(engine::Fields& fields) override;

    void Init(PlayerGameInfo* gameInfo, CorvaneEventListeneGameItemInfoBoolParam useItemEvent,
              CorvaneEventListener buyItemWindowOpenEvent, CorvaneEventListenerStringParam alramLineMessageEvent);
    /// With no bullets left it asks for the window that sells them.
    void OnClickToggleUseItem() override;

private:
    void KeepToggle() override;
    void RaiseToggle() override { OnToggleHolyBulletItemEvent(m_ItemInfo, m_bToggle); }
    void ShowEmptyMessage() override;

    engine::Handle<engine::Button> m_buttonHolyBullet;
    CorvaneEventListeneGameItemInfoBoolParam OnToggleHolyBulletItemEvent;
    CorvaneEventListener OnBuyItemWindowOpenEvent;
};
