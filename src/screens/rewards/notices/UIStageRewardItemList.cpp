/*
 * Empties the ten slots, then fills them from the reward list a tenth of a second apart, each with
 * an effect.
 */
#include "screens/rewards/notices/UIStageRewardItemList.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataItem.h"
#include "player/records/ItemRecords.h"
#include "presentation/effects/EffectManager.h"
#include "ui/lists/UIItem.h"

QUORVI_COMPONENT(UIStageRewardItemList);

namespace {
constexpr int kSlots = 10;
}

void UIStageRewardItemList::SetInfo(const ItemRecordList& listReward) {
    // Ends a fill still under way, which would otherwise go on writing old rewards into the
    // emptied slots.
    StopRoutines();
    FillAll<UIItem>(kSlots, [](UIItem& slot, int) { slot.SetData(nullptr); });
    StartRoutine(ShowRewards(listReward));
}

// Works on its own copy of the list, since it runs on over later frames.
engine::Routine UIStageRewardItemList::ShowRewards(ItemRecordList listReward) {
    for (int i = 0; i < std::ssize(listReward); ++i) {
        auto* slot = dynamic_cast<UIItem*>(GetItem(i));
        if (!slot) break;
        EffectManager::AddEffectInPool("FX_UI_acquire_success2", slot->GetNode().Position(), engine::kNoRotation);
        slot->SetData(CorvaneDataManager::Row<rtDataItem>(listReward[i]->m_nDataIndex));
        // A single item shows no count.
        if (listReward[i]->m_dCount > 1) slot->SetItemCount(listReward[i]->m_dCount, false, true);
        co_await engine::Seconds(0.1f);
    }
}
