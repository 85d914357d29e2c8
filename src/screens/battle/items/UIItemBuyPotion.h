#pragma once

#include <memory>
#include <vector>

#include "screens/battle/BattleScreenListeners.h"
#include "screens/battle/items/UIItemBuy.h"

namespace engine {
class Label;
}  // namespace engine

class ItemInfo;
class PlayerGameInfo;
class rtDataShop;

/// Sells potions, and lets the player choose at what health they are drunk without a tap.
class UIItemBuyPotion : public UIItemBuy {
public:
    void Describe(engine::Fields& fields) override;

    void SetInfo(const rtDataShop* shopData, std::shared_ptr<ItemInfo> itemInfo, PlayerGameInfo* gameInfo,
                 CorvaneEventListeneItemBuyCountParam itemBuyEvent);
    void SetLocalize() override;
    void OnLanguageChange() override;
    void SetItemDescription();
    /// Only shows the choice.
    void SetToggleCheck(int nIndex);
    /// A choice was tapped; it passes its check mark.
    void OnToggleCheck(engine::Node* objSelect);
    void OnClickBuy() override;

private:
    using UIItemBuy::SetInfo;
    void OnFrame() override { ShowStock(); }

    engine::Handle<PlayerGameInfo> m_getPlayerGameInfo;
    /// The heading of the choices, and then their captions.
    std::vector<engine::Handle<engine::Label>> m_labelLocalize;
    std::vector<engine::Handle<engine::Node>> m_objAutoCheck;
    CorvaneEventListeneItemBuyCountParam OnItemBuyEvent;
};
