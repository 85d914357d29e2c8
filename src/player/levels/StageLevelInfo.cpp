#include "player/levels/StageLevelInfo.h"

#include <set>

namespace {

void CodeItem(ENCODEDECODE mode, rtDataEncodeDecode& coder, int& number) { coder.EncodeDecode(mode, number); }

template <class Record>
void CodeItem(ENCODEDECODE mode, rtDataEncodeDecode& coder, std::shared_ptr<Record>& record) {
    if (!record) record = std::make_shared<Record>();
    record->EncodeDecode(mode, coder);
}

/// The list grows item by item, so that a damaged count cannot ask for more memory than the bytes would fill.
template <class T>
void CodeList(ENCODEDECODE mode, rtDataEncodeDecode& coder, std::vector<T>& list) {
    int count = static_cast<int>(list.size());
    coder.EncodeDecode(mode, count);
    for (int i = 0; i < count && !coder.HasError(); ++i)
        CodeItem(mode, coder, mode == ENCODEDECODE::Decode ? list.emplace_back() : list[i]);
}

}  // namespace

bool Spawn::EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) {
    coder.EncodeDecode(mode, m_nIndex);
    coder.EncodeDecode(mode, m_nUnitIndex);
    for (float* number : {&m_vPos.x, &m_vPos.y, &m_vPos.z, &m_vDir.x, &m_vDir.y, &m_vDir.z, &m_fScale})
        coder.EncodeDecode(mode, *number);
    return !coder.HasError();
}

bool SpawnGroup::EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) {
    coder.EncodeDecode(mode, m_nIndex);
    CodeList(mode, coder, m_listSpawn);
    CodeList(mode, coder, m_listNextIndex);
    return !coder.HasError();
}

std::shared_ptr<Spawn> SpawnGroup::GetSpawn(int nIndex) const {
    return nIndex >= 0 && nIndex < GetSpawnCount() ? m_listSpawn[nIndex] : nullptr;
}

bool StageLevelInfo::EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) {
    for (std::string* text : {&m_strLevelInfoName, &m_strMainBGM, &m_strBossBGM, &m_strSceneName})
        coder.EncodeDecode(mode, *text);
    CodeList(mode, coder, m_listSpawnGroup);
    return !coder.HasError();
}

std::shared_ptr<SpawnGroup> StageLevelInfo::GetSpawnGroup(int nIndex) const {
    for (const auto& group : m_listSpawnGroup)
        if (group->m_nIndex == nIndex) return group;
    return nullptr;
}

int StageLevelInfo::GetSpawnUnitCount() const {
    int count = 0;
    for (const auto& group : m_listSpawnGroup) count += group->GetSpawnCount();
    return count;
}

std::vector<int> StageLevelInfo::GetSpawnUnitID() const {
    std::set<int> slots;
    for (const auto& group : m_listSpawnGroup)
        for (const auto& spawn : group->m_listSpawn) slots.insert(spawn->m_nUnitIndex);
    return {slots.begin(), slots.end()};
}
