#pragma once

#include <cstdint>
#include <vector>

#include "data/serializers/SerializerJson.h"

class CSkillBaseInfo : public SerializerJson {
public:
    void JsonFields(JsonCoder& json) override;

    /// The player-skill row, and the skill row of its selected rune.
    int m_nSkillIndex = 0;
    int m_nSelectRuneIndex = 0;
};

/// A learned skill.
class CSkillLearnInfo : public CSkillBaseInfo {
public:
    /// A skill with its first rune, which is also selected.
    static std::shared_ptr<CSkillLearnInfo> Learn(int nSkillIndex, int nRuneIndex);
    void JsonFields(JsonCoder& json) override;

    std::vector<int> m_listLearnRuneIndex;
};

/// One of the three slots for active skills; empty while its skill index is 0.
class CSkillSlotInfo : public CSkillLearnInfo {
public:
    void JsonFields(JsonCoder& json) override;

    uint8_t m_bySlotIndex = 0;
};
