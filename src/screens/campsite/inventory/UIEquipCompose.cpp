/*
 * Runs the popup that turns three pieces of equipment into one. A tab picks a grade, the grade
 * picks the compose row with its cost, powder and minimum level, and that row filters the list of
 * pieces. Taps move copies between list and slots, and the count chosen on a list row has to match
 * what the slots hold. Starting a compose hands the placed pieces to `ContentsManager`, plays the
 * effects and then shows the reward, whose popup gets the callback that resets slots and list.
 * `SetInfo` must run before the player can use the popup.
 */
#include "screens/campsite/inventory/UIEquipCompose.h"

#include <algorithm>

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataEquipEnchant.h"
#include "engine/core/Color.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/CorvaneEventListener.h"
#include "player/economy/ContentsManager.h"
#include "player/items/ItemInfo.h"
#include "player/state/PlayerGameInfo.h"
#include "screens/campsite/inventory/UIEquipComposeList.h"
#include "ui/RUITools.h"
#include "ui/UISound.h"
#include "ui/controls/UIButtonEffect.h"
#include "ui/controls/UITab.h"
#include "ui/lists/UIItem.h"
#include "ui/lists/UIListItemBase.h"
#include "ui/messages/UIMessage.h"
#include "ui/popups/PopUpManager.h"
#include "ui/rewards/UIBaseReward.h"
#include "ui/text/UIFuntion.h"

using namespace RUITools;
using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(UIEquipCompose);

void UIEquipCompose::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_arrayComposeSlotItem", m_arrayComposeSlotItem);
    fields.Add("m_objComposeSlotEffect", m_objComposeSlotEffect);
    fields.Add("m_btnEquipCompose", m_btnEquipCompose);
    fields.Add("m_labelEquipComposeCost", m_labelEquipComposeCost);
    fields.Add("m_labelMagicPowderCount", m_labelMagicPowderCount);
    fields.Add("m_labelMinLevel", m_labelMinLevel);
    fields.Add("m_EquipItemList", m_EquipItemList);
    fields.Add("m_UITab", m_UITab);
    fields.Add("m_objEquipComposeBlock", m_objEquipComposeBlock);
    fields.Add("m_objEquipComposeEffect", m_objEquipComposeEffect);
    fields.Add("m_spriteMagicPowderIcon", m_spriteMagicPowderIcon);
    fields.Operation("OnClickTab", &UIEquipCompose::OnClickTab);
    fields.Operation("OnClickStartEquipCompose", &UIEquipCompose::OnClickStartEquipCompose);
}

// Each slot is given its position in the array, which comes back as `nSlot` in
// `OnClickEquipComposeSlotItem`.
void UIEquipCompose::OnCreated() {
    UIPopUp::OnCreated();
    m_EquipItemList->SetEvent({this, &UIEquipCompose::SelectEquipComposeItem});
    for (int nSlot = 0; UIListItemBase * slot : m_arrayComposeSlotItem)
        slot->SetInfo(nSlot++, {}, {this, &UIEquipCompose::OnClickEquipComposeSlotItem}, {});
    // Grey while a compose would be refused, for the pieces, the powder or the gems; a tap still says which.
    if (auto* start = m_btnEquipCompose ? m_btnEquipCompose->GetNode().GetBelow<engine::Button>() : nullptr)
        start->SetRefusal([this] {
            // The null check comes first because `GetPowderCount` and the gem test both read the
            // compose row. The first two tests mirror those in `OnClickStartEquipCompose`.
            return m_EquipComposeData &&
                   (!m_btnEquipCompose->IsEnable() || GetPowderCount() < m_EquipComposeData->m_nMagicPowderCount ||
                    !ContentsManager::Instance()->OnCheckGoods(GT_GEM, m_EquipComposeData->m_nCost, false));
        });
}

void UIEquipCompose::UpdateAndroidKey(AndroidKeyReult keyState) {
    if (!GetActive(m_objEquipComposeBlock)) UIPopUp::UpdateAndroidKey(keyState);
}

void UIEquipCompose::SetInfo(PlayerGameInfo* gameInfo) {
    m_getPlayerGameInfo = gameInfo;
    // Forgets the last tab so that `OnClickTab` doesn't take the first one as already selected and
    // return early. Reopening the popup thus always rebuilds slots and list.
    m_SelectTab = nullptr;
    // Needs at least one tab in the array.
    OnClickTab(m_UITab.front());
    ShowEffects(false, false);
}

// The grade is read from the tab's place in the array, counted from `EG_NORMAL`, so the third tab
// means `EG_NORMAL` + 2. The tabs must therefore stand in the order of the grade enum. Tapping the
// selected tab again does nothing and so keeps the pieces already placed.
void UIEquipCompose::OnClickTab(UITabEx* tab) {
    if (std::exchange(m_SelectTab, tab) == tab) return;
    for (int nGrade = EG_NORMAL; UITabEx * other : m_UITab) {
        other->SetSelect(other == tab);
        if (other == tab) m_eSelectEquipGrade = static_cast<EQUIP_GRADE>(nGrade);
        ++nGrade;
    }
    InitEquipComposeSlotItem();
}

void UIEquipCompose::OnLanguageChange() {
    UIPopUp::OnLanguageChange();
    ShowMinLevel();
}

void UIEquipCompose::ShowMinLevel() {
    // A language change may come before any grade has been chosen.
    if (!m_EquipComposeData) return;
    for (engine::Label* label : m_labelMinLevel)
        SetLabelText(label, ToLocalize("$strKey_UI_EquipCompose_MinLevel", m_EquipComposeData->m_nMinLevel));
}

// Takes the first row of the selected grade. It runs on a tab change and again after a compose,
// when counts of pieces and powder have changed.
void UIEquipCompose::InitEquipComposeSlotItem() {
    for (const rtDataEquipCompose* compose : CorvaneDataManager::Rows<rtDataEquipCompose>()) {
        if (compose->m_Grade != m_eSelectEquipGrade) continue;
        m_EquipComposeData = compose;
        SetLabelText(m_labelEquipComposeCost, compose->m_nCost);
        UpdateMagicPowder(*compose);
        ShowMinLevel();
        break;
    }
    if (!m_EquipComposeData) return;
    // Filling the list zeroes the chosen counts of its rows, and the next line empties the slots.
    // The two belong together, or copies would count as used that lie in no slot.
    m_EquipItemList->UpdateList(*m_getPlayerGameInfo, m_eSelectEquipGrade, m_EquipComposeData->m_nMinLevel);
    for (const auto& slot : m_arrayComposeSlotItem) slot->SetInfo(nullptr);
    UpdateEquipComposeEnable();
}

// Reads the compose row without a check, so callers make sure that one is set.
double UIEquipCompose::GetPowderCount() const {
    return m_getPlayerGameInfo->GetItemCount(m_EquipComposeData->linkMagicPowderItem.GetDataIndex());
}

// Holding 12 with 20 needed shows "12/20" in orange; with exactly 20 the text is white, since that
// is enough.
void UIEquipCompose::UpdateMagicPowder(const rtDataEquipCompose& compose) {
    const double dHave = GetPowderCount();
    SetLabelText(m_labelMagicPowderCount, engine::Format("{0}/{1}", dHave, compose.m_nMagicPowderCount));
    SetColor(m_labelMagicPowderCount,
             dHave < compose.m_nMagicPowderCount ? engine::Color::FromRgb(0xFF884D) : engine::kWhite);
    UIFuntion::ShowItemIcon(m_spriteMagicPowderIcon, compose.linkMagicPowderItem.GetData());
}

// Empty slots are skipped. One stack may fill several slots, so the same `ItemInfo` can appear in
// the result more than once, one entry per copy.
ItemList UIEquipCompose::PlacedItems() const {
    ItemList items;
    for (const auto& slot : m_arrayComposeSlotItem)
        if (slot->GetItemInfo()) items.push_back(slot->GetItemInfo());
    return items;
}

void UIEquipCompose::UpdateEquipComposeEnable() { m_btnEquipCompose->SetEnable(PlacedItems().size() >= 3); }

// Fills the first empty slot. The cast relies on the list being filled with `UIEquipComposeItem`
// rows.
void UIEquipCompose::SelectEquipComposeItem(UIItem* row) {
    auto& piece = static_cast<UIEquipComposeItem&>(*row);
    const auto slot =
        std::ranges::find_if(m_arrayComposeSlotItem, [](const auto& each) { return !each->GetItemInfo(); });
    if (slot == m_arrayComposeSlotItem.end())
        return UIMessageString::Show(ToLocalize("$strKey_UI_EquipCompose_Slot_Error"));
    // A stack can't give more copies than it holds: with 2 owned and 2 chosen, a third tap is
    // refused.
    if (piece.GetItemInfo()->GetItemCount() <= piece.GetSelectCount())
        return UIMessageString::Show(ToLocalize("$strKey_UI_EquipCompose_Add_Error"));
    (*slot)->SetInfo(piece.GetItemInfo());
    piece.AddSelectCount();
    UpdateEquipComposeEnable();
    PlayUISound("FX_Synthesis_Equip");
}

UIListItemBase* UIEquipCompose::OnClickEquipComposeSlotItem(int nSlot) {
    UIItem& slot = *m_arrayComposeSlotItem[nSlot];
    // The list has to give the copy back before the slot is cleared, as the slot's item is what
    // identifies the row.
    m_EquipItemList->SubSelectItem(slot.GetItemInfo());
    slot.SetInfo(nullptr);
    UpdateEquipComposeEnable();
    return nullptr;
}

// Checks pieces first, then powder, so the player is told one reason at a time.
void UIEquipCompose::OnClickStartEquipCompose() {
    if (!m_EquipComposeData) return;
    if (!m_btnEquipCompose->IsEnable()) return UIMessageString::Show(ToLocalize("$strKey_UI_EquipCompose_Count_Error"));
    if (GetPowderCount() < m_EquipComposeData->m_nMagicPowderCount)
        return UIMessageString::Show(ToLocalize("$strKey_UI_EquipCompose_Magicpowder"));
    // An empty result means that no compose took place, and no effect is played.
    if (auto reward = ContentsManager::Instance()->OnStartEquipCompose(PlacedItems()))
        StartRoutine(ShowCompose(std::move(reward)));
}

// The block node goes with the slot effects, and `UpdateAndroidKey` reads it to hold back the back
// key.
void UIEquipCompose::ShowEffects(bool bSlots, bool bResult) {
    SetActive(m_objEquipComposeBlock, bSlots);
    for (engine::Node* effect : m_objComposeSlotEffect) SetActive(effect, bSlots);
    SetActive(m_objEquipComposeEffect, bResult);
}

// Takes the reward by value so that it stays alive across the waits. The slot effects run alone
// for 1.2 seconds, then together with the result effect for 2.5, so the reward popup comes after
// 3.7 seconds.
engine::Routine UIEquipCompose::ShowCompose(std::shared_ptr<ItemInfo> reward) {
    ShowEffects(true, false);
    PlayUISound("FX_Synthesis_start");
    co_await engine::Seconds(1.2f);
    ShowEffects(true, true);
    co_await engine::Seconds(2.5f);
    if (auto* popup = PopUpManager::Instance()->OpenPopUpUI<UIBaseReward>(UI_BASE_REWARD)) {
        popup->SetInfo(reward, 1, ToLocalize("$strKey_UI_Congratulation"),
                       ToLocalize("$strKey_UI_EquipCompose_Complete", ToLocalize(reward->GetItemName())));
        popup->SetEvent(CorvaneEventListener(this, &UIEquipCompose::OnDoneEquipComposeEffect));
    }
    PlayUISound("FX_Synthesis_Success");
    // Outside the popup check, so the block is lifted even if the reward popup didn't open.
    ShowEffects(false, false);
}
