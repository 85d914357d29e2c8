/*
 * Runs the box opening as a sequence of phases. SetInfo resets the phase to GP_GACHA_START and
 * starts Present, which lets the cards arrive and be dealt, then unlocks them and moves on to
 * GP_GACHA_OPEN. OnFrame acts on the cards only in that phase: once they have all finished turning
 * it shows the closing buttons and sets GP_GACHA_DONE. Buying again only notifies the listener; a
 * new SetInfo starts the sequence over.
 */
#include "screens/campsite/shop/UIGacha.h"

#include "data/records/CommDefine.h"
#include "data/records/rtDataShop.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "player/economy/ContentsManager.h"
#include "player/state/PlayerGameInfo.h"
#include "ui/RUITools.h"
#include "ui/hud/UIMenuGoods.h"
#include "ui/text/UIFuntion.h"

using namespace RUITools;

QUORVI_COMPONENT(UIGacha);

void UIGacha::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_tranGoods", m_tranGoods);
    fields.Add("m_objOpenStart", m_objOpenStart);
    fields.Add("m_objGoStopStart", m_objGoStopStart);
    fields.Add("m_objGoOK", m_objGoOK);
    fields.Add("m_GachaList", m_GachaList);
    fields.Add("m_labelOneMorePayCount", m_labelOneMorePayCount);
    fields.Add("m_spriteOneMorePayItem", m_spriteOneMorePayItem);
    fields.Add("m_btnOneMore", m_btnOneMore);
    fields.Operation("OnClickOpenStart", &UIGacha::OnClickOpenStart);
    fields.Operation("OnClickOneMore", &UIGacha::OnClickOneMore);
}

void UIGacha::SetInfo(GachaResults results, const rtDataShop* shopData, int nCount, bool bEquipGachaOnlyOne) {
    m_rtShopData = shopData;
    m_nShopItemCount = nCount;
    m_bEquipGachaOnlyOne = bEquipGachaOnlyOne;
    // Greyed while the shop would refuse the same purchase again; a tap still asks, and the shop says why.
    if (m_btnOneMore)
        m_btnOneMore->SetRefusal([this] {
            // The members are read whenever the button asks, so the answer fits the current offer
            // and count.
            return m_rtShopData && ContentsManager::Instance()->RefusesShopItemBuy(*m_rtShopData, m_nShopItemCount);
        });
    SetLabelText(m_labelOneMorePayCount, shopData->m_PaymentItemCount);
    UIFuntion::ShowItemIcon(m_spriteOneMorePayItem, shopData->linkPaymentItem.GetData());
    // The goods bar is made once per popup. If it already exists, or cannot be created, the block
    // is skipped, which is why OnFrame tests m_MenuGoods.
    if (const engine::Node* bar = m_MenuGoods ? nullptr : UIFuntion::CreateUIObject("Menu_Goods", m_tranGoods)) {
        m_MenuGoods = bar->Get<UIMenuGoods>();
        m_MenuGoods->SetInfo();
    }
    ShowButtons(nullptr);
    // The phase goes back before the new routine starts, so OnFrame does not judge the cards while
    // they are replaced. Stopping the old routines keeps an earlier presentation from dealing or
    // unlocking the new cards.
    m_eGachaPhase = GP_GACHA_START;
    StopRoutines();
    StartRoutine(Present(std::move(results)));
}

engine::Routine UIGacha::Present(GachaResults results) {
    engine::Routine arrival = m_GachaList->SetInfo(std::move(results));
    co_await arrival;
    co_await m_GachaList->GachaStart();
    ShowButtons(m_objOpenStart);
    m_GachaList->SelectBlock(false);
    m_eGachaPhase = GP_GACHA_OPEN;
}

void UIGacha::ShowButtons(const engine::Node* group) {
    for (engine::Node* each : {m_objOpenStart, m_objGoStopStart, m_objGoOK}) SetActive(each, each == group);
}

void UIGacha::OnClickOpenStart() {
    ShowButtons(nullptr);
    StartRoutine(m_GachaList->OpenAll());
}

void UIGacha::OnFrame() {
    if (const PlayerGameInfo* player = PlayerGameInfo::Instance(); m_MenuGoods) {
        for (const GOODS_TYPE eType : {GT_GOLD, GT_GEM, GT_TOKEN, GT_MEDAL})
            m_MenuGoods->SetGoods(eType, player->GetGoodsCount(eType));
        m_MenuGoods->SetLevelInfo(player->GetPlayerLevel(), player->GetCurExpRate(), player->IsLevelMax());
    }
    if (m_eGachaPhase != GP_GACHA_OPEN || !m_GachaList->IsAllOpen()) return;
    const bool bDone = m_GachaList->IsAllOpened();
    // Reached once every card has begun to turn, by button or by single taps. Until the last one
    // finishes no group is shown, which also removes the open button after single taps. An empty
    // result counts as finished at once.
    ShowButtons(!bDone ? nullptr : m_bEquipGachaOnlyOne ? m_objGoOK.Get() : m_objGoStopStart.Get());
    if (bDone) m_eGachaPhase = GP_GACHA_DONE;
}

void UIGacha::OnClickOneMore() {
    // OnFrame does nothing in this phase, so the buttons stay as they are until SetInfo or Close
    // resets it.
    m_eGachaPhase = GP_GACHA_ONEMORE;
    OnShopItemBuyEvent(m_rtShopData, m_nShopItemCount);
}

void UIGacha::Close() {
    UIPopUp::Close();
    m_eGachaPhase = GP_GACHA_START;
}
