#pragma once

#include "engine/core/Enum.h"
#include "player/PlayerListeners.h"
#include "screens/campsite/shop/UIGachaList.h"
#include "ui/popups/UIPopUp.h"
#include "ui/popups/UI_ID.h"

namespace engine {
class Button;
class Label;
class Node;
class Sprite;
}  // namespace engine
class UIGachaList;
class UIMenuGoods;
class rtDataShop;

QUORVI_ENUM(Gacha_Phase, GP_GACHA_START, GP_GACHA_OPEN, GP_GACHA_DONE, GP_GACHA_ONEMORE);

/// Presents what a box gave as cards to be turned. The items are the player's already.
class UIGacha : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;

    UI_ID GetPopUIID() const override { return UI_GACHA; }
    using UIPopUp::Init;
    void Init(CorvaneEventListenerShopItemDataIntParam buyEvent) { OnShopItemBuyEvent = std::move(buyEvent); }
    /// With `bEquipGachaOnlyOne` no further box is offered at the end.
    void SetInfo(GachaResults results, const rtDataShop* shopData, int nCount, bool bEquipGachaOnlyOne);
    void Close() override;
    void OnClickOpenStart();
    void OnClickOneMore();

private:
    void OnFrame() override;
    engine::Routine Present(GachaResults results);
    /// Shows one group of buttons, or none.
    void ShowButtons(const engine::Node* group);

    engine::Handle<engine::Node> m_tranGoods, m_objOpenStart, m_objGoStopStart, m_objGoOK;
    engine::Handle<UIGachaList> m_GachaList;
    engine::Handle<engine::Label> m_labelOneMorePayCount;
    engine::Handle<engine::Sprite> m_spriteOneMorePayItem;
    engine::Handle<engine::Button> m_btnOneMore;
    engine::Handle<UIMenuGoods> m_MenuGoods;
    const rtDataShop* m_rtShopData = nullptr;
    int m_nShopItemCount = 0;
    bool m_bEquipGachaOnlyOne = false;
    Gacha_Phase m_eGachaPhase = GP_GACHA_START;
    CorvaneEventListenerShopItemDataIntParam OnShopItemBuyEvent;
};
