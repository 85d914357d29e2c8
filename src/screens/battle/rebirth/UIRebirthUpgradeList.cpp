/*
 * Fills the rows of rebirth upgrades from their table and carries a tap on a row through to a
 * confirmed request. The tap goes from the row to the list, which either names the earlier upgrade
 * still missing or opens a yes/no box. On confirmation the index leaves through
 * `OnRebirthUpgradeEvent`; nothing here takes gems or records the purchase. Rows keep the bought
 * state they were given, so `SetInfo` has to run again after a purchase.
 */
#include "screens/battle/rebirth/UIRebirthUpgradeList.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataStage.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "player/economy/ContentsManager.h"
#include "player/state/PlayerGameInfo.h"
#include "ui/RUITools.h"
#include "ui/messages/UIMessage.h"
#include "ui/messages/UIMessageBox.h"

using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(UIRebirthUpgradeItem);
QUORVI_COMPONENT(UIRebirthUpgradeList);

void UIRebirthUpgradeItem::Describe(engine::Fields& fields) {
    UIListItemBase::Describe(fields);
    fields.Add("m_objActive", m_objActive);
    fields.Add("m_objDeactive", m_objDeactive);
    fields.Add("m_objCheck", m_objCheck);
    fields.Add("m_spriteBG", m_spriteBG);
    fields.Add("m_labelLiveDay", m_labelLiveDay);
    fields.Add("m_labelTokenBonus", m_labelTokenBonus);
    fields.Add("m_labelCost", m_labelCost);
    fields.Operation("OnClickBuy", &UIRebirthUpgradeItem::OnClickBuy);
}

void UIRebirthUpgradeItem::SetInfo(const rtDataRebirthUpgrade* upgradeData, int nIndex, bool bBuyed) {
    m_dataRebirthUpgrade = upgradeData;
    m_bBuyed = bBuyed;
    // The rate is a fraction and the cast cuts off what is left of a percent: 0.125 shows as +12%.
    RUITools::SetLabelText(m_labelTokenBonus,
                           engine::Format("+{0}%", static_cast<int>(upgradeData->m_BonusRate * 100)));
    RUITools::SetLabelText(m_labelLiveDay, upgradeData->m_ApplyDay);
    RUITools::SetLabelText(m_labelCost, engine::Format("x{0}", upgradeData->m_Cost));
    RUITools::SetActive(m_objActive, bBuyed);
    RUITools::SetActive(m_objDeactive, !bBuyed);
    // Rows not bought share one background; bought ones alternate by position, so row 0 gets 01
    // and row 1 gets 03.
    RUITools::SetSprite(m_spriteBG, !bBuyed           ? "Ranking_List_Back_05"
                                    : nIndex % 2 == 0 ? "Ranking_List_Back_01"
                                                      : "Ranking_List_Back_03");
}

void UIRebirthUpgradeItem::SetCheck(bool bReached) { RUITools::SetActive(m_objCheck, bReached); }

void UIRebirthUpgradeItem::OnClickBuy() {
    if (!m_bBuyed) OnBuyRebirthUpgradeEvent(m_dataRebirthUpgrade->Index);
}

void UIRebirthUpgradeList::SetInfo(PlayerGameInfo* gameInfo) {
    const auto upgrades = CorvaneDataManager::Rows<rtDataRebirthUpgrade>().ToList();
    FillAll<UIRebirthUpgradeItem>(upgrades.size(), [&](UIRebirthUpgradeItem& row, int i) {
        RUITools::ChangeLayers(&row, "UIOver1");
        row.OnBuyRebirthUpgradeEvent = {this, &UIRebirthUpgradeList::OnClickRebirthUpgrade};
        row.SetInfo(upgrades[i], i, gameInfo->IsExistRebirthUpgrade(upgrades[i]->Index));
        // Greyed while it would be refused, for an upgrade before it or the gems; a tap still says why.
        if (auto* button = row.GetNode().Get<engine::Button>())
            button->SetRefusal([upgrade = upgrades[i]] {
                // The record is captured by value, because the refusal may be asked after this
                // call, when `i` and the local list are gone. A bought row is never refused.
                return !PlayerGameInfo::Instance()->IsExistRebirthUpgrade(upgrade->Index) &&
                       (MissingBefore(upgrade->Index) ||
                        !ContentsManager::Instance()->OnCheckGoods(GT_GEM, upgrade->m_Cost, false));
            });
        // Counts from the day itself: an upgrade with day 10 is checked from live day 10 on,
        // bought or not.
        row.SetCheck(gameInfo->GetSurvivalModeLiveDay() >= upgrades[i]->m_ApplyDay);
    });
}

const rtDataRebirthUpgrade* UIRebirthUpgradeList::MissingBefore(int nIndex) {
    // Goes by the place in the table, not by the size of the index. With rows 1, 2, 3 and only 1
    // bought, asking for 3 returns row 2, while asking for 2 returns null.
    for (const rtDataRebirthUpgrade* upgrade : CorvaneDataManager::Rows<rtDataRebirthUpgrade>()) {
        if (upgrade->Index == nIndex) break;
        if (!PlayerGameInfo::Instance()->IsExistRebirthUpgrade(upgrade->Index)) return upgrade;
    }
    return nullptr;
}

void UIRebirthUpgradeList::OnClickRebirthUpgrade(int nIndex) {
    if (const rtDataRebirthUpgrade* upgrade = MissingBefore(nIndex))
        return UIMessageString::Show(ToLocalize("$strKey_UI_Rebirth_RebirthUpgrade_Error", upgrade->m_ApplyDay));
    UIMessageBox* box = UIMessageBox::Show(UI_MESSAGEBOX_YSENO, ToLocalize("$strKey_UI_Information"),
                                           ToLocalize("$strKey_UI_Rebirth_RebirthUpgrade_Description"), {},
                                           {this, &UIRebirthUpgradeList::OnBuyRebirthUpgrade});
    // The index travels in the box, as the confirming listener is handed nothing else.
    if (box) box->SetValue(nIndex);
}

void UIRebirthUpgradeList::OnBuyRebirthUpgrade(UIMessageBox* box) {
    box->Close();
    OnRebirthUpgradeEvent(box->GetValue());
}
