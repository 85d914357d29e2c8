/*
 * Sells artifact levels for tokens and offers a new set of offers for gems. The panel keeps a
 * growing pool of slots, fills one for each offer and hides the rest. A slot looks up its
 * artifact's row, takes price and bonus from the offered level, and enables its button by the
 * token count passed in. Purchases and refreshes are not carried out here: clicks go to the
 * listeners handed to `Init`, which has to run before the first `SetInfo`.
 */
#include "screens/campsite/artifacts/UIArtifactBuy.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataItem.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/helpers/VelmorFuntion.h"
#include "player/economy/ContentsManager.h"
#include "player/records/ItemRecords.h"
#include "presentation/effects/EffectManager.h"
#include "ui/RUITools.h"
#include "ui/controls/UIButtonEffect.h"
#include "ui/text/UIFuntion.h"

using namespace RUITools;

QUORVI_COMPONENT(UIArtifactBuyItem);

void UIArtifactBuyItem::Describe(engine::Fields& fields) {
    fields.Add("m_spriteIcon", m_spriteIcon);
    fields.Add("m_labelAbility", m_labelAbility);
    fields.Add("m_labelPrice", m_labelPrice);
    fields.Add("m_UIButtonEffect", m_UIButtonEffect);
    fields.Operation("OnClickBuyItem", &UIArtifactBuyItem::OnClickBuyItem);
}

void UIArtifactBuyItem::SetInfo(std::shared_ptr<CItemBaseInfo> offer, double dTokens) {
    m_ItemInfo = std::move(offer);
    m_artifactData = CorvaneDataManager::Row<rtDataArtifact>(m_ItemInfo->m_nDataIndex);
    // The level is used as an index into the price list, so level 2 reads the third price. A
    // negative level turns into a huge unsigned number and fails the range check below, which
    // hides the slot.
    const auto nLevel = static_cast<size_t>(m_ItemInfo->m_nLevel);
    const bool bSold =
        m_artifactData && nLevel < m_artifactData->m_BuyPrice.size() && !m_artifactData->m_AbilityValue.empty();
    SetActive(this, bSold);
    if (!bSold) return;
    const auto& values = m_artifactData->m_AbilityValue;
    // The value list may be shorter than the price list, in which case its last entry serves all
    // higher levels: with 4 values, level 5 reads index 3. The check above has ruled out an empty
    // list, for which `size() - 1` would wrap around.
    const auto text = UIFuntion::GetAbilityStringAndValueString(m_artifactData->m_AbilityType,
                                                                values[std::min(nLevel, values.size() - 1)], true);
    UIFuntion::ShowItemIcon(m_spriteIcon, m_artifactData);
    SetLabelText(m_labelAbility, engine::Format("{0}\n+{1}{2}", text.m_strName, text.m_strValue, text.m_strMark));
    m_nPrice = m_artifactData->m_BuyPrice[nLevel];
    SetLabelText(m_labelPrice, VelmorFuntion::PositionalNumber(m_nPrice));
    // Comes after `m_nPrice` is set, because the comparison uses that field.
    UpdateEnable(dTokens);
}

// A price equal to the tokens held is still affordable.
void UIArtifactBuyItem::UpdateEnable(double dTokens) { m_UIButtonEffect->SetEnable(m_nPrice <= dTokens); }

void UIArtifactBuyItem::OnClickBuyItem() {
    // A disabled button never reaches the listener, and the effect plays only when the listener
    // returns true.
    if (m_UIButtonEffect->IsEnable() && OnArtifactBuyItemEvent(this))
        EffectManager::AddEffectInPool("FX_UI_artifact_buy", &m_spriteIcon->GetNode());
}

QUORVI_COMPONENT(UIArtifactBuy);

void UIArtifactBuy::Describe(engine::Fields& fields) {
    fields.Add("m_PrefabsArtifactBuy", m_PrefabsArtifactBuy);
    fields.Add("m_labelRefreshPrice", m_labelRefreshPrice);
    fields.Add("m_labelArtifactBuyInfo", m_labelArtifactBuyInfo);
    fields.Add("m_btnEffect", m_btnEffect);
    fields.Operation("OnClickRefreshArtifactBuyProductList", &UIArtifactBuy::OnClickRefreshArtifactBuyProductList);
}

void UIArtifactBuy::Init(CorvaneEventListenerUIArtifactBuyItemParam buyEvent,
                         CorvaneEventListenerIntParam refreshEvent) {
    OnArtifactBuyItemEvent = std::move(buyEvent);
    OnRefreshItemEvent = std::move(refreshEvent);
    m_nRefreshCost = CorvaneDataManager::TuningInt("IngameArtifactRefreshCost");
    SetLabelText(m_labelRefreshPrice, VelmorFuntion::PositionalNumber(m_nRefreshCost));
    // Greyed while the gems are short, as the refresh then asks the player to the shop instead.
    if (m_btnEffect && m_btnEffect->m_Btn)
        m_btnEffect->m_Btn->SetRefusal(
            [this] { return !ContentsManager::Instance()->OnCheckGoods(GT_GEM, m_nRefreshCost, false); });
}

void UIArtifactBuy::SetInfo(const ItemRecordList& offers, double dTokens) {
    const int nCount = static_cast<int>(offers.size());
    // Slots are added but never removed. After 3 offers, a list of 2 reuses the first two slots
    // and hides the third.
    while (m_listArtifactBuyItem.size() < offers.size()) {
        auto& slot = engine::Instantiate(*m_PrefabsArtifactBuy, &GetNode());
        slot.GetNode().SetName(engine::Format("Offer{0}", m_listArtifactBuyItem.size()));
        // The listener is copied when the slot is made, so a later `Init` would not reach slots
        // that already exist.
        slot.OnArtifactBuyItemEvent = OnArtifactBuyItemEvent;
        m_listArtifactBuyItem.emplace_back(&slot);
    }
    for (int i = 0; i < std::ssize(m_listArtifactBuyItem); ++i) {
        UIArtifactBuyItem& slot = *m_listArtifactBuyItem[i];
        // The position depends on the number of offers, so slots that are kept have to move too
        // when that number changes.
        slot.GetNode().SetLocalPosition({VelmorFuntion::GetPosForCenterSort(nCount, i, 190), 0, 0});
        i < nCount ? slot.SetInfo(offers[i], dTokens) : SetActive(&slot, false);
    }
    SetActive(m_labelArtifactBuyInfo, offers.empty());
    // With no offers the notice appears and the refresh button is disabled.
    m_btnEffect->SetEnable(!offers.empty());
}

void UIArtifactBuy::UpdateEnable(double dTokens) {
    for (const auto& slot : m_listArtifactBuyItem) slot->UpdateEnable(dTokens);
}
