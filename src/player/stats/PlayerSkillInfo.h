#pragma once

#include "player/stats/SkillInfo.h"

class CSkillLearnInfo;

/// A skill that the hero has learned. What it does is up to the rune selected for it.
class PlayerSkillInfo : public SkillInfo {
public:
    /// Binds the player-skill row of that index.
    void SetInfo(int skillIndex);
    /// Binds the saved record, its player skill and its selected rune.
    void SetInfo(std::shared_ptr<CSkillLearnInfo> record);
    /// An index that names no skill row changes nothing.
    void SetRuneInfo(int runeIndex);

    void UsedSkill(float fDownTime) override;
    int GetParentSkillIndex() const override;
    int GetSkillContinueCount() const override { return m_nSkillContinueCount; }

    int GetSelectRuneSkillIndex() const { return GetSkillIndex(); }
    std::string GetPlayerSkillIconName() const;
    const std::string& GetSelectRuneSkillIconName() const { return GetSkillIconName(); }
    bool IsLearnRune(int runeIndex) const;

    std::shared_ptr<CSkillLearnInfo> m_SkillInfo;
    const rtDataPlayerSkill* m_rtPlayerSkillData = nullptr;

private:
    int m_nSkillContinueCount = 1;
};
