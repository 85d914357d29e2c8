/*
 * Runs a chain of bosses against the clock on top of AdventureMode and pays out once at the end.
 * OnUpdate counts down and calls in the next boss by moving the current stage along its link,
 * while each boss killed adds points and drawn items to the run's totals. The clocks start when a
 * boss entrance ends and stop on the hero's death, on the last boss's death or on the payout.
 * BossClearReward grants, scores, saves and shows the totals, and m_bResultDone then shuts out
 * late kills and restarts of the clocks. Confirming the result leads to the campsite.
 */
#include "flow/modes/BossDungeonMode.h"

#include <numeric>

#include "battle/units/Player.h"
#include "data/CorvaneDataManager.h"
#include "data/records/Records.h"
#include "flow/modes/GamePlayManager.h"
#include "online/leagues/BossRumbleRankManager.h"
#include "player/economy/ContentsManager.h"
#include "player/formulas/Formulas.h"
#include "player/items/ArtifactItemInfo.h"
#include "player/items/ItemManager.h"
#include "player/quests/QuestManager.h"
#include "player/records/ItemRecords.h"
#include "player/state/PlayerGameInfo.h"
#include "screens/battle/hud/UIAdventureMode.h"
#include "screens/battle/rumble/UIBossDungeonMode.h"
#include "screens/battle/rumble/UIBossRumbleResult.h"
#include "ui/RUITools.h"
#include "ui/popups/PopUpManager.h"
#include "ui/root/UIManager.h"

using CorvaneDataManager::Rows;
using CorvaneDataManager::TuningFloat;

namespace {

/// The row for the most kills that the run reached; none below the least.
const rtDataBossRumbleReward* KillCountRow(int nKills) {
    // Keeps the highest row within reach, whatever the order of the table. With rows for 5, 10 and
    // 20 kills, 12 kills give the row for 10 and 4 kills give none. A row for 0 kills is not
    // chosen.
    const rtDataBossRumbleReward* best = nullptr;
    for (const rtDataBossRumbleReward* row : Rows<rtDataBossRumbleReward>())
        if (row->m_BossKillCount <= nKills && row->m_BossKillCount > (best ? best->m_BossKillCount : 0)) best = row;
    return best;
}

const rtDataBossDungeonStage* StageOfBoss(int nUnitIndex) {
    for (const rtDataBossDungeonStage* stage : Rows<rtDataBossDungeonStage>())
        if (stage->m_nIndexBoss == nUnitIndex) return stage;
    return nullptr;
}

}  // namespace

void BossDungeonMode::Link_UIEvent(CameraManager* cameraMgr) {
    AdventureMode::Link_UIEvent(cameraMgr);
    m_fBossSpawnTime = TuningFloat("BossRumbleSpawnTime");
    m_UIBossDungeonMode = CreateUIMode<UIBossDungeonMode>("BossDungeonModeUI");
    // The screen's own event ends the run by the same path as the hero's death.
    m_UIBossDungeonMode->SetEvent({this, &BossDungeonMode::OpenRevival});
    m_UIBossDungeonMode->SetNextBossRemainTime(std::trunc(m_fBossSpawnTime));

    for (engine::Node* icon : m_UIAdventureMode->m_arrayMenuIcon) RUITools::SetActive(icon, false);
    m_UIAdventureMode->SetUseAds(false);
    m_UIAdventureMode->SetUseBuffRouletteMenuADS(false);
    m_UIAdventureMode->SetUseMission(false);
    m_UIAdventureMode->SetUseGoldDungeon(false);
    RUITools::SetActive(m_getGamePlayManager->GetUIManager()->GetObjMenuGoods(), false);
}

void BossDungeonMode::CreateData() {
    AdventureMode::CreateData();
    m_UIAdventureMode->OnLockMenu(MIT_Hero, true);
    m_UIAdventureMode->OnLockMenu(MIT_Rebirth, true);
}

// The base builds the hero first; then this mode's enchant and equipment replace his own and the
// artifacts are capped. Filling the health comes last, so that it works with the final set.
void BossDungeonMode::CreatePlayer() {
    AdventureMode::CreatePlayer();
    GetPlayerUnitInfo()->SetEnchant(GameInfo().GetBossRumbleUnitEnchant());
    m_Player->SetEquipItem(GameInfo().GetBossRumbleEquipItemInfo());
    LimitArtifacts();
    GetPlayerUnitInfo()->FillHp();
}

// Builds a capped list of copies, so the artifacts the player owns keep their levels. With a limit
// of 10, an artifact of level 25 fights at 10 and one of level 4 stays at 4. A missing row or a
// limit of 0 or less means no cap.
void BossDungeonMode::LimitArtifacts() {
    const auto* limit =
        CorvaneDataManager::Row<rtDataLimitUnitAbility>(CorvaneDataManager::TuningInt("BossRumbleLimiteIndex"));
    if (!limit || limit->m_ArtifactLevel <= 0) return;
    const auto capped = std::make_shared<ArtifactList>();
    for (const auto& owned : *GameInfo().m_listArtifact) {
        // Each copy gets a fresh record that carries only the item's index; its level is set
        // separately below.
        const auto record = std::make_shared<CItemBaseInfo>();
        record->m_nDataIndex = owned->GetItemIndex();
        ArtifactItemInfo& copy = *capped->emplace_back(std::make_shared<ArtifactItemInfo>());
        copy.SetArtifactData(owned->GetArtifactData(), record);
        copy.SetLevelUp(std::min(limit->m_ArtifactLevel, owned->GetItemLevel()));
    }
    GetPlayerUnitInfo()->SetArtifactItem(capped);
}

void BossDungeonMode::ShowStageStartName(CorvaneEventListener callback) {
    if (m_GameModePhase > GMP_StageReward) return AdventureMode::ShowStageStartName(std::move(callback));
    m_UIAdventureMode->ShowBossRumbleStageName(CorvaneDataManager::ToLocalize("$strKey_UI_BossRumble_BossRumbleStart"),
                                               std::move(callback));
}

void BossDungeonMode::StartGamePlay() {
    AdventureMode::StartGamePlay();
    StartBossBattle();
}

// AddBossSpawnCount runs before CreateBoss, so a boss is already counted when this is asked. From
// a count of 2 on, bosses arrive without the entrance.
bool BossDungeonMode::IsUseBossSpawnEffect() const { return m_UIBossDungeonMode->GetBossSpawnCount() < 2; }

void BossDungeonMode::ShowBossUI() {
    m_UIAdventureMode->ShowBossBtn(false, 1);
    m_UIAdventureMode->ShowBossHP(false);
}

// Switches the countdown to the next boss and the run's time count together. Once the result is
// done, a late request to start them has no effect.
void BossDungeonMode::SetClocksRunning(bool bRunning) {
    m_bNextBossSpawn = bRunning && !m_bResultDone;
    m_UIBossDungeonMode->SetActiveTimeCount(m_bNextBossSpawn);
}

void BossDungeonMode::OnUpdate() {
    AdventureMode::OnUpdate();
    if (m_bNextBossSpawn && !m_bBossSpawnDone && !m_bPopupActive) UpdateNextBoss();
}

void BossDungeonMode::UpdateNextBoss() {
    // Unscaled time keeps slow motion and speed items from changing the wait.
    m_UIBossDungeonMode->SetNextBossRemainTime(m_fBossSpawnTime -= engine::UnscaledDeltaTime());
    if (m_fBossSpawnTime > 0) return;
    // Later waits are one second longer than the first: with a tuning value of 30, the first lasts
    // 30 seconds and the next ones 31.
    m_fBossSpawnTime = TuningFloat("BossRumbleSpawnTime") + 1;
    if (SetNextStage()) {
        m_UIBossDungeonMode->AddBossSpawnCount();
        CreateBoss();
    }
    // SetNextStage has already moved the current stage, so this looks one boss ahead: the chain is
    // marked done as soon as its last boss is called, without another countdown.
    m_bBossSpawnDone = !Stage().linkInstanceStageNext.GetData();
    if (m_bBossSpawnDone) m_UIBossDungeonMode->SetNextBossRemainTime(0);
}

// A link of 0 ends the chain: the result is null and the current stage stays as it is.
AdventureMode::LevelInfo BossDungeonMode::SetNextStage() {
    return Stage().linkInstanceStageNext.GetData() ? AdventureMode::SetNextStage() : nullptr;
}

void BossDungeonMode::OnPlayerDead(Unit* unit, const HitInfo& hitInfo) {
    AdventureMode::OnPlayerDead(unit, hitInfo);
    SetClocksRunning(false);
}

// Kills count until the result is done, even after the hero has fallen. The battle is cleared only
// when no boss is still to come and none is alive, so killing one of two living bosses just
// collects its reward.
void BossDungeonMode::OnBossDead(Unit* unit, const HitInfo& hitInfo) {
    if (m_bResultDone) return;
    BossReward(unit, hitInfo);
    CollectBossReward(unit->GetUnitInfo()->GetUnitIndex());
    m_UIBossDungeonMode->AddBossKillCount();
    if (!m_bBossSpawnDone || !AreAllBossesDead()) return;
    BossClear();
    SetClocksRunning(false);
}

void BossDungeonMode::CollectBossReward(int nUnitIndex) {
    const rtDataBossDungeonStage* stage = StageOfBoss(nUnitIndex);
    if (!stage) return;
    m_nBossPoint += stage->m_BossPoint;
    ItemRecordList drawn;
    RewardManager::CalReward(rtDataBossReward::kTable, stage->m_BossRewardGroupIndex, 1, drawn);
    for (const auto& item : drawn) {
        // Items of the same index are merged by adding their counts: a draw of 3 on top of 2
        // leaves one entry of 5.
        if (const auto same = FindShared(m_listBossRewardItem, item->m_nDataIndex, &CItemBaseInfo::m_nDataIndex)) {
            same->m_dCount += item->m_dCount;
        } else {
            m_listBossRewardItem.push_back(item);
        }
    }
}

void BossDungeonMode::OpenRevival() {
    BlockScreen();
    BossClearReward();
}

void BossDungeonMode::BossClearReward() {
    // Several ways lead here, but only the first call gets past this line, so nothing is granted
    // twice.
    if (std::exchange(m_bResultDone, true)) return;
    SetClocksRunning(false);
    const int nKills = m_UIBossDungeonMode->GetBosskillCount();
    // Must come before GrantRewards, which hands out whatever the list holds by then.
    CollectKillCountReward(nKills);
    GrantRewards();
    QuestManager::Instance()->SetQuestFullFill(nKills, 0, QT_BossRumbleKillCount);
    QuestManager::Instance()->SetQuestFullFill(nKills, 0, QT_BossRumbleMaxKillCount);

    const float fSeconds = m_UIBossDungeonMode->GetTimeCount();
    // Time survived adds to the boss points: with 120 points, 90 seconds and 10 seconds per point,
    // the score is 120 + 9 = 129.
    const int nScore = m_nBossPoint + SaturatedInt(fSeconds / TuningFloat("BossRumblerOnePointPerSecondValue"));
    BossRumbleRankManager::Instance()->SetRankingScore(nScore);
    // Read before the new score is stored, so that the popup can show the earlier best.
    const int nOldBest = GameInfo().GetBossRumbleBestScore();
    const bool bBest = GameInfo().SetBossRumbleScore(nScore * kBossRumbleScoreFactor);
    GameInfo().SaveDataEverywhere();

    auto* popup = PopUpManager::Instance()->OpenPopUpUI<UIBossRumbleResult>(UI_BOSSRUMBLERESULT);
    // Without a popup nobody could confirm, so the run leaves at once.
    if (!popup) return OnResultOK();
    popup->SetEvent({this, &BossDungeonMode::OnResultOK});
    popup->SetInfo(m_UIBossDungeonMode->GetBossSpawnCount(), nKills, fSeconds, m_nBossPoint, nOldBest, bBest,
                   m_listBossRewardItem);
}

void BossDungeonMode::CollectKillCountReward(int nKills) {
    const rtDataBossRumbleReward* row = KillCountRow(nKills);
    if (!row) return;
    const std::vector<int>& weights = row->m_RewardWeights;
    // Draws a position by weight. With weights 50, 30 and 20, a draw of 60 leaves 10 after the
    // first and -20 after the second, so position 1 wins. A draw of exactly 50 leaves 0 and stays
    // at position 0.
    int nLeft = engine::RandomInt(0, std::accumulate(weights.begin(), weights.end(), 0));
    int position = 0;
    while (position < std::ssize(weights) && (nLeft -= weights[position]) > 0) ++position;
    if (const rtDataRandomBox* box = row->m_linkRandomBox[position])
        m_listBossRewardItem.push_back(ItemManager::Instance()->CreateItem(box, 1));
}

void BossDungeonMode::GrantRewards() {
    for (const auto& item : m_listBossRewardItem) {
        if (auto chest = std::dynamic_pointer_cast<COpenCoolTimeItemInfo>(item)) {
            // Chests that open after a wait go to a store of their own. Only the local pointer is
            // moved, so the list still holds the chest for the result popup.
            GameInfo().AddBossRumblemOpenCoolTimeRewardItem(std::move(chest));
        } else {
            ContentsManager::Instance()->AddItem(item);
        }
    }
}

void BossDungeonMode::OnResultOK() {
    // Setting the flag directly, not through OnGoCampsite, lets a dead hero leave too. The
    // exchange makes a second confirmation do nothing.
    if (!std::exchange(m_bCampsiteMove, true)) LeaveStage();
}
