#pragma once

#include "data/records/CommDefine.h"
#include "data/tables/rtData.h"

/// A place to fight in, with its monsters and rewards.
class rtDataStage : public rtData {
    QUORVI_RECORD(rtData, Stage);
    QUORVI_RECORD_FIELDS(m_GameStageType, m_GameStageLevel, m_ThemaNumber, strStageSimpleName, strViewName,
                         strViewSubName, m_strLevelXmlFile, m_strEnvironmentEffectName, m_PlayerSpawnGroupIndex,
                         m_nStageLevel, m_nIndexBoss, m_UnitRewardRate, m_UnitRewardGroupIndex, m_StageRewardMaxCount,
                         m_StageRewardGroupIndex, m_nRewardGold, m_nClearPoint, m_nArrayIndexEnemyIndex,
                         m_ArrayEnemySpawnCount, m_nArrayBossTroopEnemyIndex);

    CommDefine::GameStageType m_GameStageType{};
    CommDefine::GameStageLevel m_GameStageLevel{};
    int32_t m_ThemaNumber = 0;
    std::string strStageSimpleName;
    /// The name shown when the stage starts.
    std::string strViewName;
    std::string strViewSubName;
    std::string m_strLevelXmlFile;
    std::string m_strEnvironmentEffectName;
    int32_t m_PlayerSpawnGroupIndex = 0;
    /// The level of its monsters.
    int32_t m_nStageLevel = 0;
    int32_t m_nIndexBoss = 0;
    /// The chance in percent that a kill drops something.
    float m_UnitRewardRate = 0;
    int32_t m_UnitRewardGroupIndex = 0;
    int32_t m_StageRewardMaxCount = 0;
    /// 0 for no stage reward.
    int32_t m_StageRewardGroupIndex = 0;
    int32_t m_nRewardGold = 0;
    int32_t m_nClearPoint = 0;
    /// A spawn of the level names a position in this list, counted from 1.
    std::vector<int32_t> m_nArrayIndexEnemyIndex;
    std::vector<int32_t> m_ArrayEnemySpawnCount;
    std::vector<int32_t> m_nArrayBossTroopEnemyIndex;

    rtDataLinkOne<rtDataStage> linkInstanceStageNext{this, "linkInstanceStageNext"};
    rtDataLinkOne<rtDataStage> linkInstanceStagePre{this, "linkInstanceStagePre"};
};

/// A stage of a quest.
class rtDataQuestStage : public rtDataStage {
    QUORVI_RECORD(rtDataStage, QuestStage);
};

/// A stage that a quest opens.
class rtDataAdventureStage : public rtDataStage {
    QUORVI_RECORD(rtDataStage, AdventureStage);
    QUORVI_RECORD_FIELDS(m_OpenQuestCondition);

    int32_t m_OpenQuestCondition = 0;
};

/// The easy form of an adventure stage.
class rtDataEasyStage : public rtDataAdventureStage {
    QUORVI_RECORD(rtDataAdventureStage, EasyStage);
};

/// A stage on which survival days are spent.
class rtDataSurvivalStage : public rtDataAdventureStage {
    QUORVI_RECORD(rtDataAdventureStage, SurvivalStage);
};

/// One boss of the boss rumble.
class rtDataBossDungeonStage : public rtDataStage {
    QUORVI_RECORD(rtDataStage, BossDungeonStage);
    QUORVI_RECORD_FIELDS(m_BossRewardGroupIndex, m_BossPoint);

    int32_t m_BossRewardGroupIndex = 0;
    int32_t m_BossPoint = 0;
};

/// A dungeon shared by players. Table files may hold these; the game does not read their own fields.
class rtDataPKDungeonStage : public rtDataStage {
    QUORVI_RECORD(rtDataStage, PKDungeonStage);
    QUORVI_RECORD_FIELDS(m_EnemySpawnTime, m_MetalMonsterIndex, m_MetalMonsterSpawnRate, m_MetalMonsterRewardMaxCount,
                         m_MetalMonsterRewardGroupIndex, m_BigMonsterIndex, m_BigMonsterSpawnRate,
                         m_BigMonsterRewardMaxCount, m_BigMonsterRewardGroupIndex);

    float m_EnemySpawnTime = 0;
    int32_t m_MetalMonsterIndex = 0;
    float m_MetalMonsterSpawnRate = 0;
    int32_t m_MetalMonsterRewardMaxCount = 0;
    int32_t m_MetalMonsterRewardGroupIndex = 0;
    int32_t m_BigMonsterIndex = 0;
    float m_BigMonsterSpawnRate = 0;
    int32_t m_BigMonsterRewardMaxCount = 0;
    int32_t m_BigMonsterRewardGroupIndex = 0;
};

/// The stages of a range of survival days.
class rtDataSurvivalStageMode : public rtData {
    QUORVI_RECORD(rtData, SurvivalStageMode);
    QUORVI_RECORD_FIELDS(m_ChoiceType, m_StartLevel, m_EndLevel, m_ClearPoint, m_BonusStageProb);

    CommDefine::GameStageSurvivalChoiceType m_ChoiceType{};
    /// The first day.
    int32_t m_StartLevel = 0;
    /// The last day; 0 for no end.
    int32_t m_EndLevel = 0;
    int32_t m_ClearPoint = 0;
    /// Percent.
    float m_BonusStageProb = 0;

    rtDataLinkList<rtDataStage> linkInstanceSurvivalStage{this, "linkInstanceSurvivalStage"};
    rtDataLinkList<rtDataStage> linkInstanceSurvivalBossStage{this, "linkInstanceSurvivalBossStage"};
    rtDataLinkOne<rtDataStage> linkInstanceSurvivalBonusStage{this, "linkInstanceSurvivalBonusStage"};
};

/// A bonus on the rebirth reward that can be bought.
class rtDataRebirthUpgrade : public rtData {
    QUORVI_RECORD(rtData, RebirthUpgrade);
    QUORVI_RECORD_FIELDS(m_ApplyDay, m_BonusRate, m_Cost);

    /// It counts when the run reached this day.
    int32_t m_ApplyDay = 0;
    /// A fraction.
    float m_BonusRate = 0;
    int32_t m_Cost = 0;
};

/// The limits on the hero in the boss rumble.
class rtDataLimitUnitAbility : public rtData {
    QUORVI_RECORD(rtData, LimitUnitAbility);
    QUORVI_RECORD_FIELDS(m_AttackLevel, m_DefenceLevel, m_ArtifactLevel, m_EquipGradeApply, m_EquipGrade,
                         m_PosionMaxCount, m_HollyBulletMaxCount, m_TitleApply, m_Skill_1, m_Skill_2, m_Skill_3);

    /// 0 or less for no limit.
    int32_t m_AttackLevel = 0;
    /// 0 or less for no limit.
    int32_t m_DefenceLevel = 0;
    /// 0 or less: artifacts do not count.
    int32_t m_ArtifactLevel = 0;
    /// 0 for exactly the grade, 1 for up to it.
    uint8_t m_EquipGradeApply = 0;
    CommDefine::EQUIP_GRADE m_EquipGrade = CommDefine::EG_NORMAL;
    int32_t m_PosionMaxCount = 0;
    int32_t m_HollyBulletMaxCount = 0;
    bool m_TitleApply = false;
    int32_t m_Skill_1 = 0;
    int32_t m_Skill_2 = 0;
    int32_t m_Skill_3 = 0;
};

/// A rank among players. Table files may hold these; the game does not read them.
class rtDataPvPRank : public rtData {
    QUORVI_RECORD(rtData, PvPRank);
    QUORVI_RECORD_FIELDS(m_RankName, m_RankPoint, m_RankMedalReward, m_RankGoldeward);

    std::string m_RankName;
    int32_t m_RankPoint = 0;
    int32_t m_RankMedalReward = 0;
    int32_t m_RankGoldeward = 0;
};

/// The reward for a place among players, likewise unread.
class rtDataPvPRankingReward : public rtData {
    QUORVI_RECORD(rtData, PvPRankingReward);
    QUORVI_RECORD_FIELDS(m_RankingMedalReward);

    int32_t m_RankingMedalReward = 0;
};
