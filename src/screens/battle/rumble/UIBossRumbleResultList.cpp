/*
 * Fills one box per reward, marks the chests that were not stored, and then places the strip by
 * its total width.
 */
#include "screens/battle/rumble/UIBossRumbleResultList.h"

#include <algorithm>

#include "data/CorvaneDataManager.h"
#include "engine/widgets/Panel.h"
#include "player/records/ItemRecords.h"
#include "player/state/PlayerGameInfo.h"
#include "ui/rewards/UIRewardBoxList.h"

using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(UIBossRumbleResultList);

namespace {

// Compares pointers, not contents: a chest counts as stored only if the reward is the very object
// in the player's list. A copy would be marked as dropped.
bool IsDroppedChest(const std::shared_ptr<CItemBaseInfo>& reward) {
    return reward->GetItemInfoType() == IIT_OpenCoolTime &&
           std::ranges::none_of(
               PlayerGameInfo::Instance()->GetBossRumbleOpenCoolTimeRewardItem(),
               [&reward](const std::shared_ptr<COpenCoolTimeItemInfo>& chest) { return chest == reward; });
}

}  // namespace

void UIBossRumbleResultList::SetInfo(const ItemRecordList& listReward) {
    FillAll<UIRewardBoxItem>(listReward.size(), [&](UIRewardBoxItem& row, int i) {
        row.SetInfo(*listReward[i]);
        if (IsDroppedChest(listReward[i])) row.SetWarning(ToLocalize("$strKey_UI_BossRumble_CoolTimeReward_SlotFull"));
    });
    const auto fRowsWidth = static_cast<float>(m_nItemWidth * listReward.size());
    const float fViewWidth = m_ScrollView->GetNode().Get<engine::Panel>()->BaseClipRegion().z;
    engine::Vec3 vFirst = m_ScrollViewItems->LocalPosition();
    // With items 100 wide and a view of 500, three rows start at -100 and lie centred at -100, 0
    // and 100. Eight rows are capped at the view's width and start at -200, so the first one
    // touches the left edge.
    vFirst.x = (m_nItemWidth - std::min(fRowsWidth, fViewWidth)) * 0.5f;
    m_ScrollViewItems->SetLocalPosition(vFirst);
}
