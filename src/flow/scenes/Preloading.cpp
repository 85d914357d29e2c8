/*
 * Asks the unit and effect pools for what a fight will use, each pool between its own StartPreLoad
 * and EndPreLoad. Where both are filled the units go first, because effect names are then read
 * back from the unit pools. ForNewScene gives way to the next frame between requests, while
 * ForSameScene does the whole work within the call.
 */
#include "flow/scenes/Preloading.h"

#include "battle/pools/UnitMemPoolManager.h"
#include "data/CorvaneDataManager.h"
#include "data/records/Records.h"
#include "player/items/SoulStoneItemInfo.h"
#include "player/records/SkillRecords.h"
#include "player/state/PlayerGameInfo.h"
#include "player/stats/PlayerSkillInfo.h"
#include "presentation/effects/EffectMemPoolManager.h"

namespace Preloading {
namespace {

void Monsters(const UnitMemPoolManager::stMonsterPreLoadingInfo& need) {
    UnitMemPoolManager::Instance()->CreateMonsterUnitPreResource(need.m_nUnitIndex, need.m_nCount);
}

void Effect(const std::string& name) {
    EffectMemPoolManager::Instance()->CreateEffectPreResource(name, 1, true, false);
}

// With no current stage row the ordinary list is returned, so the caller need not check.
UnitMemPoolManager::PreLoadingList MonstersOfStage() {
    const rtDataStage* stage = PlayerGameInfo::Instance()->GetCurStageData();
    return stage && stage->m_GameStageType == GST_BossDungeon
               ? UnitMemPoolManager::GetBossDungeonStageMonsterPreLoadingList()
               : UnitMemPoolManager::GetStageMonsterPreLoadingList();
}

engine::Routine Units() {
    const PlayerGameInfo& gameInfo = *PlayerGameInfo::Instance();
    UnitMemPoolManager& pools = *UnitMemPoolManager::Instance();
    pools.StartPreLoad();
    pools.CreatePlayerUnitPreResource(gameInfo);

    // Held in a local list, as the loop gives up the frame after each entry and must find the same
    // entries when it goes on.
    const UnitMemPoolManager::PreLoadingList monsters = MonstersOfStage();
    for (const auto& entry : monsters) {
        Monsters(entry.second);
        co_await engine::NextFrame();
    }
    for (const auto& stone : gameInfo.GetSoulStone()) pools.CreateGuardianUnitPreResource(stone->GetGuardianIndex());
    for (const rtDataGuardian* guardian : CorvaneDataManager::Rows<rtDataGuardian>())
        pools.CreateGuardianUnitPreResource(guardian->Index);

    // A copy of the list, since the record could change during the frames that pass inside the
    // loop.
    const LearnedSkillList skills = *gameInfo.GetLearnSkillInfo();
    for (const auto& skill : skills) {
        for (const rtDataBuff* buff : skill->GetBuffInfo()) {
            if (buff->m_buffType != BT_CLONE_ONESELF) continue;
            pools.CreateCloneUnitPreResource(skill->GetRuneSkillValue(), buff->m_buffValue2);
            co_await engine::NextFrame();
        }
    }
    pools.EndPreLoad();
}

}  // namespace

engine::Routine ForNewScene() {
    co_await Units();

    EffectMemPoolManager& pools = *EffectMemPoolManager::Instance();
    pools.StartPreLoad();
    pools.CreateCommonEffectPreResource();
    for (const auto& slot : PlayerGameInfo::Instance()->GetSlotSkillInfo()) {
        pools.CreateSlotActiveSkillEffectPreResource(*slot);
        co_await engine::NextFrame();
    }
    // The models name the same few effects many times over, and each would cost the player a frame.
    const std::vector<std::string> names = UnitMemPoolManager::Instance()->GetUnitPreResourceModelInfo();
    for (auto name = names.begin(); name != names.end(); ++name) {
        // A name is skipped when an earlier place holds it too: in a, b, a the third search stops
        // at the first a, which is not its own place, while b finds nothing before it and is
        // taken.
        if (std::find(names.begin(), name, *name) != name) continue;
        Effect(*name);
        co_await engine::NextFrame();
    }
    pools.EndPreLoad();
}

// No frame is given up, so both pools have been asked for everything when the call returns.
// Repeated effect names are passed on as they come.
void ForSameScene() {
    UnitMemPoolManager& units = *UnitMemPoolManager::Instance();
    units.StartPreLoad();
    for (const auto& entry : UnitMemPoolManager::GetStageMonsterPreLoadingList()) Monsters(entry.second);
    units.EndPreLoad();

    EffectMemPoolManager& effects = *EffectMemPoolManager::Instance();
    effects.StartPreLoad();
    effects.CreateCommonEffectPreResource();
    for (const auto& slot : PlayerGameInfo::Instance()->GetSlotSkillInfo())
        effects.CreateSlotActiveSkillEffectPreResource(*slot);
    std::ranges::for_each(units.GetUnitPreResourceModelInfo(), Effect);
    effects.EndPreLoad();
}

void OnlyEffects(const std::vector<std::string>& effectNames) {
    EffectMemPoolManager::Instance()->StartPreLoad();
    std::ranges::for_each(effectNames, Effect);
    EffectMemPoolManager::Instance()->EndPreLoad();
}

}  // namespace Preloading
