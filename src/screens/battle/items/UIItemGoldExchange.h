#pragma once

#include "screens/battle/BattleScreenListeners.h"
#include "screens/battle/items/UIItemBuy.h"

class PlayerGameInfo;

/// Offers gold for gems, a limited number of times. The exchange has no rules yet, so the template hides this row.
class UIItemGoldExchange : public UIItemBuy {
public:
    void Describe(engine::Fields& fields) override;

    void SetInfo(PlayerGameInfo* gameInfo, CorvaneEventListeneGoldExchangeParam goldExchangeEvent);
    void SetLocalize() override;
    void OnLanguageChange() override;
    void RefreshInfo() override;
    void SetEnable(bool bEnable) override { UIItemBuy::SetEnable(bEnable && HasExchangesLeft()); }
    void OnClickBuy() override;
    void SetNameAndExchangeCount();
    void SetLabelCost();
    void UpdateGoldExchange();

private:
    using UIItemBuy::SetInfo;
    void OnFrame() override { RefreshInfo(); }
    bool HasExchangesLeft() const;

    engine::Handle<engine::Node> m_objEnable, m_objDisable;
    engine::Handle<PlayerGameInfo> m_getPlayerGameInfo;
    double m_dExchangeBaseValue = 0, m_dExchangeGold = 0;
    int m_nExchangeMaxCount = 0;
    CorvaneEventListeneGoldExchangeParam OnGoldExchangeEvent;
};
