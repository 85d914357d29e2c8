#pragma once

#include "screens/battle/BattleScreenListeners.h"
#include "ui/hud/UIInGameUseItem.h"

namespace engine {
class Label;
}  // namespace engine

class PlayerGameInfo;

/// The potion button. It also drinks by itself when the hero's health falls to the share that the player chose.
class UIPotionItem : public UIInGameUseItem {
public:
    void Describe(engine::Fields& fields) override;

    void Init(PlayerGameInfo* gameInfo, CorvaneEventListeneGameItemInfoParam useItemEvent,
              CorvaneEventListener buyItemWindowOpenEvent, CorvaneEventListenerStringParam alramLineMessageEvent);
    void UpdateUsePotionRateLabel();
    /// The hero's health has changed.
    void SetHpInfo(double dCurHp, double dMaxHp);
    void UsePotionItem();
    void PotionEmptyMessage();
    void OnClickUseItem();

private:
    void OnFrame() override;

    engine::Handle<engine::Node> m_objUserPercent;
    engine::Handle<engine::Label> m_labelUsePercent;
    engine::Handle<PlayerGameInfo> m_getPlayerGameInfo;
    float m_fUseRate = 0;
    CorvaneEventListeneGameItemInfoParam OnUsePotionItemEvent;
    CorvaneEventListener OnBuyItemWindowOpenEvent;
};
