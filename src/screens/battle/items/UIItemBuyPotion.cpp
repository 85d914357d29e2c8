/*
 * Sells potions and lets the player choose at what rate they are used automatically. The position
 * of a check mark in m_objAutoCheck is the rate index stored in PlayerGameInfo, so the order of
 * the marks must match the order of the rates. SetInfo shows the saved choice, and OnToggleCheck
 * changes it.
 */
#include "screens/battle/items/UIItemBuyPotion.h"

#include <algorithm>

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataShop.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "player/items/GameItemInfo.h"
#include "player/items/ItemInfo.h"
#include "player/state/PlayerGameInfo.h"
#include "ui/RUITools.h"

using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(UIItemBuyPotion);

void UIItemBuyPotion::Describe(engine::Fields& fields) {
    UIItemBuy::Describe(fields);
    fields.Add("m_labelLocalize", m_labelLocalize);
    fields.Add("m_objAutoCheck", m_objAutoCheck);
    fields.Operation("OnToggleCheck", &UIItemBuyPotion::OnToggleCheck);
}

void UIItemBuyPotion::SetLocalize() {
    RUITools::SetLabelText(m_labelName, ToLocalize("$strKey_potion_1"));
    RUITools::LocalizeLabels(m_labelLocalize, {"$strKey_UI_Item_PotionAuto", "$strKey_UI_NotUse"});
}

void UIItemBuyPotion::OnLanguageChange() {
    UpdateLabelCost();
    SetLocalize();
    SetItemDescription();
}

// gameInfo is read at once and kept for OnToggleCheck, so it must not be null and has to outlive
// the row's use.
void UIItemBuyPotion::SetInfo(const rtDataShop* shopData, std::shared_ptr<ItemInfo> itemInfo, PlayerGameInfo* gameInfo,
                              CorvaneEventListeneItemBuyCountParam itemBuyEvent) {
    UIItemBuy::SetInfo(shopData, std::move(itemInfo));
    m_getPlayerGameInfo = gameInfo;
    OnItemBuyEvent = std::move(itemBuyEvent);
    ShowStock();
    SetItemDescription();
    // Labels 0 and 1 are left to SetLocalize, and rate i goes to label i + 1. With five labels,
    // rates 1 to 3 fill labels 2 to 4, and a rate of 0.5 reads 50%.
    for (int i = 1; i + 1 < std::ssize(m_labelLocalize); ++i)
        RUITools::SetLabelText(m_labelLocalize[i + 1], engine::Format("{0}%", gameInfo->GetAutoPotionRate(i) * 100));
    SetToggleCheck(gameInfo->GetCurAutoPotionRateIndex());
}

void UIItemBuyPotion::SetItemDescription() {
    // The value is a fraction, so 0.5 is described as 50. An item of another type, or none, leaves
    // the description alone.
    if (const auto* potion = dynamic_cast<const GameItemInfo*>(m_ItemInfo.get()))
        RUITools::SetLabelText(m_labelDescription,
                               ToLocalize("$strKey_UI_Item_PotionDescription", potion->GetItemValue() * 100));
    SetBuyCount();
}

void UIItemBuyPotion::SetToggleCheck(int nIndex) {
    // One mark at most is lit; an index outside the list clears them all.
    for (int i = 0; i < std::ssize(m_objAutoCheck); ++i) RUITools::SetActive(m_objAutoCheck[i], i == nIndex);
}

void UIItemBuyPotion::OnToggleCheck(engine::Node* objSelect) {
    // Compares the node behind each handle with the one clicked, and a node that is not a check
    // mark changes nothing.
    const auto chosen = std::ranges::find(m_objAutoCheck, objSelect, &engine::Handle<engine::Node>::Get);
    if (chosen == m_objAutoCheck.end()) return;
    const auto nIndex = static_cast<int>(chosen - m_objAutoCheck.begin());
    SetToggleCheck(nIndex);
    m_getPlayerGameInfo->SetAutoPotionRateIndex(nIndex);
}

void UIItemBuyPotion::OnClickBuy() {
    if (!OnItemBuyEvent || !m_bBuyEnable) return;
    OnItemBuyEvent(GAT_POTION, 1);
    ShowBuyEffect();
}
