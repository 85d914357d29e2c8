#pragma once

#include "data/tables/rtDataEncodeDecode.h"

namespace rtDataEnum {

// clang-format off
/// The table ids. From 0x10000 on, the upper half is a `GROUP`, whose tables share one space of indices.
QUORVI_ENUM_CLASS(TABLE, None = 0,
    LanguageBegin = 20, LanguageEnglish, LanguageKorean, LanguageJapan, LanguageChinaSim, LanguageChinaTrad,
    LanguageIndonesia, LanguageRussia, LanguageVietnam, LanguageMax,
    StringFilter = 98, KeyValue,
    ContentsBegin = 100, Buff,
    EquipEnchant = 103, SubAbilityValueRate, UnitReward, StageReward, BossReward, AchievementList, Roulette,
    RandomBoxItemList, PackageItem, Attendance,
    Shop = 114, TitleValue, PvPRank, PvPRankingReward, MiniGame, SurvivalStageMode, AccountInfo, KillCountReward,
    VAT_Tex, PlayerSkill, BuffRoulette, CardGame, SlotGame, EquipCompose, RebirthUpgrade, LimitUnitAbility, AIEscape,
    BossRumbleReward,
    Unit = 0x10000, Player, Enemy, Guardian,
    Item = 0x20000, Goods, SoulStone, GameItem, Equip, Artifact, RandomBox, Package, Smithy, SecretReward, TitleName,
    BuffItem,
    Skill = 0x30000,
    Assignment = 0x40000, Challenge, Achievement, Quest, Mission,
    Stage = 0x50000, QuestStage, AdventureStage, EasyStage, PKDungeonStage, SurvivalStage, BossDungeonStage);
// clang-format on

QUORVI_ENUM_CLASS(GROUP, None, Unit, Item, Skill, Assignment, Stage);

/// The result of making a record or of appending to a link.
QUORVI_ENUM_CLASS(Error, Success, LinkNameNotFound, InputDataIsNull, TableNotFound, DuplicatedIndex, AllocateDataFailed,
                  LinkOneIsOnlyOneLink, LinkDictionaryDuplicatedIndex, DuplicateFilterKey);

constexpr GROUP GroupOf(TABLE table) { return static_cast<GROUP>(Macro::HIWORD(static_cast<int32_t>(table)) & 0xFF); }
constexpr bool IsLanguage(TABLE table) { return table > TABLE::LanguageBegin && table < TABLE::LanguageMax; }

}  // namespace rtDataEnum
