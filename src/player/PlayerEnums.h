#pragma once

#include "data/records/CommDefine.h"

/// The four stats that the hero is enchanted in.
QUORVI_ENUM(MainAbilityType, MAT_Attack, MAT_HP, MAT_SkillAttack, MAT_Defence);

/// The kind of play that the selected stage calls for.
QUORVI_ENUM(GAME_MODE_TYPE, GMT_NONE, GMT_QUEST_STAGE, GMT_QUEST_PK, GMT_TRAINING, GMT_QUEST, GMT_ADVENTURE,
            GMT_SURVIVAL, GMT_PVP_READY, GMT_PVP, GMT_PK, GMT_GOLD_DUNGEON, GMT_BOSS_DUNGEON, GMT_BAR);

QUORVI_ENUM(GAME_LOCATION_TYPE, GLT_Title, GLT_Campsite, GLT_InGame);

QUORVI_ENUM(FirstTutorialPhase, FTP_Training, FTP_CampsiteIntroduction, FTP_UnitEnchant, FTP_HolyAndPotion, FTP_Rebirth,
            FTP_TokenPassive, FTP_Max);

/// What gems were spent on, as analytics names it.
QUORVI_ENUM(GEM_USE_TYPE, GUT_BuyHollyBullet, GUT_BuyPotion, GUT_Shop, GUT_EquipUpgrade, GUT_EquipOptionChange,
            GUT_RefreshArtifact, GUT_Revival, GUT_TimeslipFuture, GUT_TimeslipBack);

/// The class of a saved item record. Saves hold the name.
QUORVI_ENUM(ItemInfoType, IIT_Base, IIT_Equip, IIT_SoulStone, IIT_Charge, IIT_OpenCoolTime);

/// Owned, shown with its condition, or hidden. `TNST_ALL` is only a tab of the title screen.
QUORVI_ENUM(TitleNameStateType, TNST_ALL, TNST_GET, TNST_CONFIRM, TNST_UNCONFIRM);

QUORVI_ENUM(QuestKindType, QKT_Mission, QKT_Achievement, QKT_Challenge);

QUORVI_ENUM(ASSIGNMENT_TYPE, ASST_NONE, ASST_MISSION, ASST_CHALLENGE, ASST_ACHIEVEMENT);
