/*
 * Reads and writes a battle map through one EncodeDecode per class, so the order of the calls is
 * the order of the data. A level codes its texts and then its groups, and each group its number,
 * its points and the groups that may follow. The remaining methods search or sum up the lists so
 * filled.
 */
#include "player/levels/StageLevelInfo.h"

#include <set>

namespace {

/// Codes the entries of a list of records, making each that is yet to be read.
auto RecordCoder(ENCODEDECODE mode, rtDataEncodeDecode& coder) {
    // The coder is held by reference, so the returned function must not outlive it.
    return [mode, &coder]<class Record>(std::shared_ptr<Record>& record) {
        if (!record) record = std::make_shared<Record>();
        return record->EncodeDecode(mode, coder);
    };
}

}  // namespace

bool Spawn::EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) {
    // Reading and writing share this order; changing it would misread files already written.
    return CodeFields(mode, coder, m_nIndex, m_nUnitIndex, m_vPos.x, m_vPos.y, m_vPos.z, m_vDir.x, m_vDir.y, m_vDir.z,
                      m_fScale);
}

bool SpawnGroup::EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) {
    // A part that fails stops the chain, leaving the later lists untouched.
    return CodeFields(mode, coder, m_nIndex) && CodeList(mode, coder, m_listSpawn, RecordCoder(mode, coder)) &&
           CodeList(mode, coder, m_listNextIndex, [&](int& next) { return CodeFields(mode, coder, next); });
}

std::shared_ptr<Spawn> SpawnGroup::GetSpawn(int nIndex) const {
    // With three points, positions 0 to 2 are answered; -1 and 3 give null.
    return nIndex >= 0 && nIndex < GetSpawnCount() ? m_listSpawn[nIndex] : nullptr;
}

bool StageLevelInfo::EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) {
    return CodeFields(mode, coder, m_strLevelInfoName, m_strMainBGM, m_strBossBGM, m_strSceneName) &&
           CodeList(mode, coder, m_listSpawnGroup, RecordCoder(mode, coder));
}

std::shared_ptr<SpawnGroup> StageLevelInfo::GetSpawnGroup(int nIndex) const {
    // Matches the stored number, not the list position; of two groups with the same number the
    // first wins.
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
    // The set drops repeats and sorts: slots 3, 1, 3 come out as 1, 3.
    std::set<int> slots;
    for (const auto& group : m_listSpawnGroup)
        for (const auto& spawn : group->m_listSpawn) slots.insert(spawn->m_nUnitIndex);
    return {slots.begin(), slots.end()};
}
