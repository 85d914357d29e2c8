// Where and when monsters and bosses appear.

#include "battle/units/Guardian.h"
#include "battle/units/Monster.h"
#include "battle/units/Player.h"
#include "data/CorvaneDataManager.h"
#include "data/records/Records.h"
#include "engine/core/Log.h"
#include "flow/modes/AdventureMode.h"
#include "foundation/helpers/Layout.h"
#include "foundation/helpers/RandomPicks.h"
#include "player/formulas/Formulas.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/AudioManager.h"
#include "screens/battle/hud/UIAdventureMode.h"

using CorvaneDataManager::Tuning;
using engine::Vec3;

namespace {

/// The group at that position, or else the last. A level without any has an empty one.
const SpawnGroup& GroupOrLast(const std::shared_ptr<StageLevelInfo>& level, int nGroupIndex) {
    // Static because a reference is returned; a local group would be gone by then.
    static const SpawnGroup kEmpty;
    if (!level || level->m_listSpawnGroup.empty()) return kEmpty;
    const auto& groups = level->m_listSpawnGroup;
    // With three groups, 0 to 2 pick their own, while -1 and 3 both give group 2.
    return nGroupIndex >= 0 && nGroupIndex < std::ssize(groups) ? *groups[nGroupIndex] : *groups.back();
}

int GroupCount(const std::shared_ptr<StageLevelInfo>& level) { return level ? level->GetSpawnGroupCount() : 0; }

Vec3 CenterOf(const SpawnGroup& group, const Vec3& fallback) {
    // Also keeps the division below from dividing by zero.
    if (group.m_listSpawn.empty()) return fallback;
    Vec3 sum(0);
    for (const auto& spawn : group.m_listSpawn) sum += spawn->m_vPos;
    return sum / static_cast<float>(group.GetSpawnCount());
}

/// A place two units away, anywhere but in front.
Vec3 PlaceBehind(const Unit& unit) {
    // Turning by 90 or 270 degrees gives the two sides and 180 straight behind, so the unit's
    // front is left free.
    return unit.GetPosition() +
           engine::AroundAxis(engine::kUp, engine::RandomFloat(90, 270)) * unit.GetDirection() * 2.0f;
}

bool IsFighting(const Unit* unit) { return unit && unit->m_bActive && !unit->IsDead(); }

}  // namespace

int AdventureMode::GetStartGroupIndex() {
    const int nCount = GroupCount(Level()), nWanted = Stage().m_PlayerSpawnGroupIndex;
    // The stage counts groups from 1: 3 becomes index 2. A value of 0, or one beyond the last
    // group, means a random start.
    return nWanted > 0 && nWanted <= nCount ? nWanted - 1 : engine::RandomInt(0, nCount - 1);
}

int AdventureMode::GetNextGroupIndex() const {
    // An ended chain stays ended; looking up -1 would find the last group and follow its links.
    if (m_nSpawnGroupIndex == -1) return -1;
    if (m_nSpawnGroupIndex >= GroupCount(Level()))
        engine::LogWarning("StageGroup ERROR : {0} (Max : {1})", m_nSpawnGroupIndex, GroupCount(Level()));
    const std::vector<int>& next = GroupOrLast(Level(), m_nSpawnGroupIndex).m_listNextIndex;
    // Links are stored from 1 as well, so a list of 3 and 5 leads to index 2 or 4. No links end
    // the chain.
    return next.empty() ? -1 : next[engine::RandomInt(0, static_cast<int>(next.size()) - 1)] - 1;
}

Spawn AdventureMode::GetPlayerStartSpawn(int nGroupIndex) const {
    if (nGroupIndex >= GroupCount(Level()))
        engine::LogError("플레이어 스폰 그룹 인덱스와 스폰그룹 수가 다르다. (groupIdex : {0}, spawnGroupCount : {1})",
                         nGroupIndex, GroupCount(Level()));
    // An index that is too high is only logged above; the last group then stands in, and a group
    // without points gives a default Spawn.
    const auto spawn = VelmorFuntion::Random(GroupOrLast(Level(), nGroupIndex).m_listSpawn);
    return spawn ? *spawn : Spawn();
}

void AdventureMode::ChooseStartPoint() {
    m_nSpawnGroupIndex = GetStartGroupIndex();
    m_spawnPlayer = GetPlayerStartSpawn(m_nSpawnGroupIndex);
}

void AdventureMode::UpdateSpawn() {
    // The queue is checked too: if the first monsters fall while others still wait for release,
    // the next group must not be added yet.
    if (!m_bBossBattle && m_stackMonsterSpawn.empty() && std::ranges::none_of(m_UnitManager.GetMonsters(), IsFighting))
        SpawnMonster();
}

void AdventureMode::SpawnMonster() {
    constexpr float kLongOverdue = 30;
    m_nSpawnGroupIndex = GetNextGroupIndex();
    // UpdateSpawn comes back here each frame once the field is empty, and at the end of the chain
    // nothing more is queued.
    if (m_nSpawnGroupIndex == -1) return;
    if (m_nSpawnGroupIndex >= GroupCount(Level()))
        engine::LogError("스폰 그룹 인덱스와 스폰그룹 수가 다르다. (groupIdex : {0}, spawnGroupCount : {1})",
                         m_nSpawnGroupIndex, GroupCount(Level()));

    // A copy, because it's counted down while the group is queued.
    std::vector<int> room = Stage().m_ArrayEnemySpawnCount;
    for (const auto& spawn : GroupOrLast(Level(), m_nSpawnGroupIndex).m_listSpawn) {
        const int nSlot = spawn->m_nUnitIndex;
        if (nSlot > std::ssize(Stage().m_nArrayIndexEnemyIndex)) continue;
        // With room for 2, the first two points of that slot are queued and the third is skipped.
        // Slots beyond the end of this list have no limit.
        if (nSlot >= 1 && nSlot <= std::ssize(room) && room[nSlot - 1]-- <= 0) continue;
        m_stackMonsterSpawn.push_back(spawn);
    }
    // Makes the first monster due at once, provided MonsterSpawnTime is no more than this; the
    // others then keep the full interval.
    m_fSpawnTime = kLongOverdue;
}

void AdventureMode::UpdateSpawnMonster() {
    if (m_stackMonsterSpawn.empty() || m_UnitManager.GetPause()) return;
    // Time counts only while something is queued and the units aren't paused, so a pause doesn't
    // build up releases.
    if ((m_fSpawnTime += engine::DeltaTime()) < Tuning("MonsterSpawnTime")) return;
    m_fSpawnTime = 0;
    const std::shared_ptr<Spawn> spawn = std::move(m_stackMonsterSpawn.back());
    m_stackMonsterSpawn.pop_back();

    // The queue outlives a change of stage, and the new stage may have fewer enemies.
    const std::vector<int>& enemies = Stage().m_nArrayIndexEnemyIndex;
    // Slots count from 1, so slot 2 takes enemies[1]. A point that doesn't fit is dropped, though
    // it has used its turn.
    if (spawn->m_nUnitIndex >= 1 && spawn->m_nUnitIndex <= std::ssize(enemies))
        CreateMonster(*spawn, enemies[spawn->m_nUnitIndex - 1]);
}

void AdventureMode::CreateMonster(const Spawn& spawn, int nEnemyIndex) {
    Monster* monster = m_UnitManager.CreateMonster(nEnemyIndex, GetMonsterLevel(), spawn);
    // Introduce passes a missing monster through as null, so the index is set only on one that was
    // really made.
    if (Introduce(monster, &AdventureMode::OnMonsterDead)) monster->SetSpawnIndex(spawn.m_nIndex);
}

Monster* AdventureMode::Introduce(Monster* monster, DeathHandler onDead) {
    if (!monster) return nullptr;
    ReportToScreen(*monster, onDead);
    m_UIAdventureMode->OnUnitViewName(monster, GetMonsterNameColor(*monster));
    m_UIAdventureMode->OnUnitGage(monster);
    return monster;
}

void AdventureMode::ReportHp(Monster* monster) {
    if (monster) m_UIAdventureMode->OnUnitHpGage(monster, monster->GetCurHp(), monster->GetMaxHp());
}

int AdventureMode::GetMonsterLevel() const { return Stage().m_nStageLevel; }

engine::Color AdventureMode::GetMonsterNameColor(const Unit& unit) const {
    return unit.GetUnitInfo()->GetUnitNameColor();
}

void AdventureMode::CreateSpawnBuffMonster(Unit* owner, int nMonsterIndex) {
    // Summoned monsters die through OnMonsterDead, so they pay rewards and add points towards the
    // stage's clear like any other.
    Introduce(m_UnitManager.CreateMonster(nMonsterIndex, GetMonsterLevel(), PlaceBehind(*owner), owner->GetDirection()),
              &AdventureMode::OnMonsterDead);
}

CloneOneSelf* AdventureMode::CreateClone(Unit* master, int nIndex) {
    CloneOneSelf* clone = m_UnitManager.CreateClone(nIndex, PlaceBehind(*master), master->GetDirection(), master);
    if (!clone) return nullptr;
    // A clone only reports its health; its damage, healing and death go to empty listeners.
    clone->SetEvent({}, {}, {m_UIAdventureMode.Get(), &UIAdventureMode::OnUnitHpGage}, {});
    m_UIAdventureMode->OnUnitGage(clone);
    return clone;
}

int AdventureMode::GetBossLevelOfDifficulty(const rtDataEnemy& boss, int nLevel) const {
    const UnitInfo& hero = *m_Player->GetUnitInfo();
    const double dAttack =
        GlobalFuntion::CalAbility(static_cast<float>(nLevel), "MonsterBaseAbiliyAttack") * boss.m_AttackApplyRate;
    // The share of full health lost to one blow after defence: an attack of 500 against 200
    // defence and 1000 HP gives 0.3.
    const double dShare = (dAttack - hero.GetDefenceValue()) / hero.GetMaxHp();
    int nDifficulty = 5;
    // Tries the thresholds from 5 down to 2. If level 5 needs 0.5 and level 4 needs 0.25, a share
    // of 0.3 gives 4. The negated comparison lets a NaN share fall to 1.
    while (nDifficulty > 1 && !(dShare >= Tuning(engine::Format("BossLevelOfDifficulty_{0}", nDifficulty))))
        --nDifficulty;
    return nDifficulty;
}

void AdventureMode::OfferBoss() {
    const auto* boss = CorvaneDataManager::Row<rtDataEnemy>(Stage().m_nIndexBoss);
    // A boss without a data row is still offered, at the lowest difficulty.
    m_UIAdventureMode->ShowBossBtn(true, boss ? GetBossLevelOfDifficulty(*boss, GetMonsterLevel()) : 1);
}

void AdventureMode::StartBossBattle() {
    // The entrance would take the place of the death or the warp, which then never ends.
    if (m_bBossBattle || m_bPlayerDead || IsWarping()) return;
    // Set before anything is made: from here UpdateSpawn queues no new groups and CanClearStage
    // answers false.
    m_bBossBattle = true;
    // A boss already on the field is kept, so no second one is made and the entrance isn't played.
    if (std::ranges::any_of(m_UnitManager.GetBoss(), [](const Unit* boss) { return boss && boss->m_bActive; })) return;

    HideMonsters();
    ShowBossUI();
    m_Player->InitState();
    // The boss must exist before its troop, which takes its place, facing and leader from it, and
    // before the effect, which turns the camera to it.
    CreateBoss();
    CreateBossTroopMonster();
    StartBossEffect();
}

void AdventureMode::ShowBossUI() {
    m_UIAdventureMode->ShowBossBtn(false, 1);
    m_UIAdventureMode->ShowBossHP(true);
}

void AdventureMode::CreateBoss() {
    m_nSpawnGroupIndex = GetNextGroupIndex();
    // When the chain has ended, this is the centre of the last group; if that has no points, the
    // hero's start point is used.
    const Vec3 center = CenterOf(GroupOrLast(Level(), m_nSpawnGroupIndex), m_spawnPlayer.m_vPos);
    // The boss's bar is filled at once, before the boss's first update reports its HP.
    ReportHp(Introduce(m_UnitManager.CreateMonster(Stage().m_nIndexBoss, GetMonsterLevel(), center,
                                                   engine::Normalized(m_Player->GetPosition() - center), nullptr, true,
                                                   IsUseBossSpawnEffect()),
                       &AdventureMode::OnBossDead));
}

void AdventureMode::CreateBossTroopMonster() {
    constexpr float kDistance = 3;
    const std::vector<int>& troop = Stage().m_nArrayBossTroopEnemyIndex;
    const int nCount = static_cast<int>(troop.size());
    const Vec3 facing = m_UnitManager.GetBossDir(), center = m_UnitManager.GetBossCenter();
    for (int i = 0; i < nCount; ++i) {
        // A 0 leaves a gap: it still counts in nCount, so the others keep their places.
        if (troop[i] == 0) continue;
        // Four troops take steps 2, 3, 4 and 5 out of 8, and three take 1, 2 and 3 out of 6, so
        // they use half of the round, not all of it.
        const Vec3 position = center + VelmorFuntion::GetRoundDirection(i + nCount / 2, 2 * nCount, facing) * kDistance;
        ReportHp(Introduce(
            m_UnitManager.CreateMonster(troop[i], GetMonsterLevel(), position, facing, m_UnitManager.GetBossFirst()),
            &AdventureMode::OnBossTroopDead));
    }
}

void AdventureMode::StartBossEffect() {
    m_GameModePhase = GMP_BossSpawn;
    // If no boss could be made, only the spawn effect and the camera turn are skipped; the
    // entrance still runs its time.
    if (Unit* boss = m_UnitManager.GetBossFirst()) {
        EffectManager::AddEffectInPool("FX_boss_spawn2", boss->GetPosition(), engine::kForward);
        m_GameCamera->ChangeTarget(boss);
    }
    AudioManager::Instance()->SoundPlay("FX_bossspawn");
    // Skills stay off until UpdateBossEffect turns them on again at the end of the entrance.
    m_UIAdventureMode->OnSkillEnable(false);
    PlayBossBGM(0.5f);
}

void AdventureMode::UpdateBossEffect() {
    constexpr float kEntranceSeconds = 4;
    // The time is added only during a boss battle, because the first test cuts the second short.
    if (!m_bBossBattle || (m_fStartWaitTime += engine::DeltaTime()) < kEntranceSeconds) return;
    InitCamera(m_Player);
    // Back to normal play, but m_bBossBattle is still set, so UpdateSpawn brings no common
    // monsters while the boss is fought.
    m_GameModePhase = GMP_Play;
    m_UIAdventureMode->OnSkillEnable(true);
    EndBossEffect();
}
