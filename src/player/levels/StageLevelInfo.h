#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/serializers/Serializer.h"
#include "engine/core/Math.h"

/// A point where a monster appears.
class Spawn : public Serializer {
public:
    bool EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) override;

    /// The number of the point at that position, from 0, of a group.
    static int NumberOf(int nGroupIndex, int position) { return nGroupIndex * 100 + position + 1; }

    int m_nIndex = 0;
    /// Which of the stage's enemies, counted from 1.
    int m_nUnitIndex = 0;
    engine::Vec3 m_vPos{}, m_vDir{};
    /// Only the editor shows it.
    float m_fScale = 0;
};

/// The points of one wave, and the groups that may follow it.
class SpawnGroup : public Serializer {
public:
    bool EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) override;

    /// By position; none outside the list.
    std::shared_ptr<Spawn> GetSpawn(int nIndex) const;
    int GetSpawnCount() const { return static_cast<int>(m_listSpawn.size()); }

    /// Its position in the level, counted from 1.
    int m_nIndex = 0;
    std::vector<std::shared_ptr<Spawn>> m_listSpawn;
    std::vector<int> m_listNextIndex;
};

/// One battle map: its scene, its music and where its monsters appear.
class StageLevelInfo : public Serializer {
public:
    /// Reading stops at the first field that is not there.
    bool EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) override;

    /// By number; none when no group has it.
    std::shared_ptr<SpawnGroup> GetSpawnGroup(int nIndex) const;
    int GetSpawnGroupCount() const { return static_cast<int>(m_listSpawnGroup.size()); }
    /// The points of all groups.
    int GetSpawnUnitCount() const;
    /// The enemy slots in use, ascending.
    std::vector<int> GetSpawnUnitID() const;

    static inline const engine::Vec3 DEFAULT_CAM_DIR{-0.5f, -0.6f, -0.6f};
    static constexpr float DEFAULT_CAM_DIST = 9;
    static constexpr float DEFAULT_CAM_HEIGHT_OFFSET = 0;

    std::string m_strLevelInfoName, m_strMainBGM, m_strBossBGM, m_strSceneName;
    std::vector<std::shared_ptr<SpawnGroup>> m_listSpawnGroup;
};
