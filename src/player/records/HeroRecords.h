#pragma once

#include <string>

#include "player/records/ItemRecords.h"
#include "player/records/SkillRecords.h"

/// The four enchant levels that both heroes buy, the one with gold and the other with points.
class EnchantedHeroRecord : public SerializerJson {
public:
    /// Null for anything but the four main abilities.
    int* AddLevel(MainAbilityType eType);
    void ResetAddLevels();
    void JsonFields(JsonCoder& json) override;

    int m_nAddAttackLevel = 1, m_nAddSkillAttackLevel = 1, m_nAddHPLevel = 1, m_nAddDefenceLevel = 1;
};

/// The hero.
class BasePlayerInfo : public EnchantedHeroRecord {
public:
    BasePlayerInfo();
    /// The hero of a new game.
    void Init() { *this = {}; }
    /// Null for anything but the four main abilities.
    int* FixedAddLevel(MainAbilityType eType);
    void JsonFields(JsonCoder& json) override;

    std::string m_strNickName, m_strTitleName;
    int m_nPlayerUnitIndex = 1;
    int m_nPlayerLevel = 1;
    /// Bought with tokens, and kept through rebirths.
    int m_nFixedAddAttackLevel = 0, m_nFixedAddSkillAttackLevel = 0, m_nFixedAddHPLevel = 0,
        m_nFixedAddDefenceLevel = 0;
    /// Item indexes of soul stones.
    std::vector<int> m_listSelectGuardian;
    EquipRecordList m_listEquiped;
    /// Only carried through the save: the player's own artifacts are among the items.
    ItemRecordList m_listArtifact;
    /// None is null.
    SkillSlots m_SlotSkill;
};

/// The hero as set up for the boss rumble, and what was won there.
class BossRumblePlayerInfo : public EnchantedHeroRecord {
public:
    void JsonFields(JsonCoder& json) override;

    int m_nUsePoint = 0;
    int m_nBestScore = 0;
    EquipRecordList m_listEquiped;
    ChestList m_listOpenCoolTimeRewardItem;
};
