#include "player/levels/StageLevelInfo.h"

#include <set>

namespace {

/// Codes one entry of a list of shared records.
auto RecordCoder(ENCODEDECODE mode, rtDataEncodeDecode& coder) {
    return [mode, &coder]<class Record>(std::shared_ptr<Record>& record) {
        if (!record) record = std::make_shared<Record>();
        return record->EncodeDecode(mode, coder);
    };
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
    CodeList(mode, coder, m_listSpawn, RecordCoder(mode, coder));
    CodeList(mode, coder, m_listNextIndex, [&](int& index) { return CodeFields(mode, coder, index); });
    return !coder.HasError();
}

std::shared_ptr<Spawn> SpawnGroup::GetSpawn(int nIndex) const {
    return nIndex >= 0 && nIndex < GetSpawnCount() ? m_listSpawn[nIndex] : nullptr;
}

bool StageLevelInfo::EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) {
    for (std::string* text : {&m_strLevelInfoName, &m_strMainBGM, &m_strBossBGM, &m_strSceneName})
        coder.EncodeDecode(mode, *text);
    CodeList(mode, coder, m_listSpawnGroup, RecordCoder(mode, coder));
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
