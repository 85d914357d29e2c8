/*
 * Keeps a list of buff item indices with their remaining seconds, counts them down each update and
 * hands what is left to an actor on request.
 */
#include "player/stats/BuffItemManager.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataItem.h"
#include "data/records/rtDataSkill.h"
#include "engine/scene/World.h"

void BuffItemManager::AddBuffItem(const rtDataBuffItem* item) {
    if (!item) return;
    const auto& buffs = item->linkBuff.ToList();
    // The last buff in link order sets the time, not the longest: 10, 30 and 20 seconds keep the
    // item for 20.
    m_listBuffItem.push_back({item->Index, buffs.empty() ? 0 : buffs.back()->m_buffTime});
}

void BuffItemManager::AddBuffItem(BuffItemReceiver* actor) const {
    if (!actor) return;
    for (const stBuffItem& kept : m_listBuffItem)
        actor->AddBuffItem(CorvaneDataManager::Row<rtDataBuffItem>(kept.m_nBuffIndex), kept.m_fBuffRemainTime);
}

void BuffItemManager::OnUpdate() {
    for (stBuffItem& kept : m_listBuffItem) kept.m_fBuffRemainTime -= engine::DeltaTime();
    std::erase_if(m_listBuffItem, [](const stBuffItem& kept) { return kept.m_fBuffRemainTime <= 0; });
}
