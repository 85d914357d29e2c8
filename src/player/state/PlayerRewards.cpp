// What `PlayerGameInfo` keeps of rewards that wait, are timed or are being worked toward.

#include <cmath>

#include "data/CorvaneDataManager.h"
#include "data/time/TimeManager.h"
#include "engine/platform/Http.h"
#include "foundation/helpers/Extentions.h"
#include "player/formulas/RewardManager.h"
#include "player/items/GoodsItemInfo.h"
#include "player/ports/SaveEntry.h"
#include "player/quests/QuestManager.h"
#include "player/state/PlayerGameInfo.h"

using CorvaneDataManager::Tuning;

namespace {

// The wait is cut to whole seconds, so 90.7 becomes 90. SettleStoredTimes cuts its cooldowns in
// the same way, and the two must agree. The result is local time, not UTC.
engine::DateTime LocalTimeIn(double seconds) {
    return engine::TheWorld().GetClock().LocalNow() + engine::Duration::FromSeconds(std::trunc(seconds));
}

/// Inclusive: a chance of c succeeds c + 1 times in 100.
bool RollPercent(double chance) { return engine::RandomInt(0, 100) <= chance; }

}  // namespace

bool PlayerGameInfo::IsUsedCouponNumber(const std::string& strCouponNumber) const {
    return Extentions::Contains(Data().m_listUsedCouponNumber, strCouponNumber);
}

void PlayerGameInfo::SetUseCouponNumber(const std::string& strCouponNumber) {
    Data().m_listUsedCouponNumber.push_back(strCouponNumber);
    SaveDataEverywhere();
}

// A coroutine: it gives control back while the request runs, and the rest follows once that has
// finished. A failed request leaves the gifts untouched.
engine::Routine PlayerGameInfo::LoadGiftData() {
    const std::string address = GiftManager::CORVANE_GIFT_URL();
    const engine::HttpRequest request = engine::TheWorld().GetHttp().Get(address);
    co_await engine::Finished(request);
    if (request.Failed()) co_return;
    // A file that cannot be read leaves the gifts as they were, which are then sifted again all the same.
    m_GiftManager.StartJsonDecode(request.Body());
    m_GiftManager.SetInfo(this);
}

// The coupon is stored and saved as used before the gift is handled, so IsUsedCouponNumber already
// reports it while UseGiftItem runs.
void PlayerGameInfo::SetRewardGiftItem(const std::string& strCouponNumber) {
    SetUseCouponNumber(strCouponNumber);
    m_GiftManager.UseGiftItem(strCouponNumber);
}

const QuestList& PlayerGameInfo::GetChallengeInfo() const { return QuestManager::Instance()->GetChallengeInfo(); }
const QuestList& PlayerGameInfo::GetAchievemneInfo() const { return QuestManager::Instance()->GetAchievementInfo(); }

// The list holds the inventory's own items and not copies, so their counts are totals rather than
// the single stone granted for each row.
ItemList PlayerGameInfo::ChallengeSucessCountReward(int n) {
    ItemList granted;
    for (const rtDataSoulStone* stone : QuestManager::Instance()->GetChallengeSucessCountReward(n))
        granted.push_back(AddItem(stone, 1));
    return granted;
}

// Tells whether enough points have been gathered, not whether this call added one, so it can
// return true without a roll.
bool PlayerGameInfo::AddMissionOpenCount() {
    if (!GetTutorialCompleted(FTP_CampsiteIntroduction)) return false;
    QuestManager& quests = *QuestManager::Instance();
    quests.SetInGamePlayTimeForMission();
    // The time is brought up to date just before it is read, and the roll takes place only after
    // the cooldown has passed.
    if (quests.GetInGamePlayTimeForMission() >= Tuning("MissionCoolTime") && RollPercent(Tuning("MissionPointProb")))
        quests.AddMissionPoint();
    return quests.GetMissionPoint() >= Tuning("MissionOpenPoint");
}

// Puts the new rewards in front of the waiting ones, in reverse order: A, B added to a waiting X
// gives B, A, X. RemoveOneUnconfirmedRewadInfo takes from the front, so B leaves first.
void PlayerGameInfo::SetUnconfirmedRewardInfo(const ItemRecordList& listReward) {
    ItemRecordList waiting(listReward.rbegin(), listReward.rend());
    waiting.insert(waiting.end(), GetUnconfirmedRewardInfo().begin(), GetUnconfirmedRewardInfo().end());
    GetUnconfirmedRewardInfo() = std::move(waiting);
    SaveData();
}

void PlayerGameInfo::RemoveOneUnconfirmedRewadInfo() {
    // Erasing the first element of an empty list would be undefined behaviour, and the early
    // return also spares a save.
    if (!IsHaveUnconfirmedReward()) return;
    GetUnconfirmedRewardInfo().erase(GetUnconfirmedRewardInfo().begin());
    SaveData();
}

void PlayerGameInfo::RemoveAllUnconfirmedRewadInfo() {
    if (!IsHaveUnconfirmedReward()) return;
    GetUnconfirmedRewardInfo().clear();
    SaveData();
}

// Without a loaded time the last play moment stays as it was, rather than being stamped with an
// unconfirmed clock. The rest bonus has a save entry of its own, which is written here without
// saving the whole record.
void PlayerGameInfo::SetRestBonusLastPlayTime() {
    const TimeManager& time = *TimeManager::Instance();
    if (!time.IsLoadTimeZoneComplete()) return;
    Data().m_RestBonusRewardInfo.SetLastPlayInfo(GetSurvivalModeLiveDay(), time.GetCurUtcTimeZone());
    SaveEntry::Get().SaveRestBonusRewardInfo(Data().m_RestBonusRewardInfo);
}

// The first flag lives in this object only; bAll also carries the value into the saved rest bonus
// record.
void PlayerGameInfo::SetResetBonusReward(bool bReward, bool bAll) {
    m_bHaveResetBonusReward = bReward;
    if (bAll) Data().m_RestBonusRewardInfo.m_bActive = bReward;
}

// Both output values stay untouched when the time is not loaded, so the caller must set them
// beforehand. The active flags are cleared before the reward is worked out, and the changed record
// then goes to its own entry as well as to the full save.
void PlayerGameInfo::CalRestBonusReward(const PlayerUnitInfo* unitInfo, int& nHunterMonsterCount, double& dReward) {
    if (!TimeManager::Instance()->IsLoadTimeZoneComplete()) return;
    SetResetBonusReward(false, true);
    RewardManager::CalRestBonusReward(Data().m_RestBonusRewardInfo, unitInfo, nHunterMonsterCount, dReward);
    SaveEntry::Get().SaveRestBonusRewardInfo(Data().m_RestBonusRewardInfo);
    SaveData();
}

void PlayerGameInfo::SetADSRewardTime() {
    Data().m_dateNextADSReward = LocalTimeIn(Tuning("ADSCoolTime"));
    SaveData();
}

// Unlike the time in SetADSRewardTime, this one is not part of the saved record, so there is
// nothing to save.
void PlayerGameInfo::SetBuffRouletteADSTime() {
    m_dateNextBuffRouletteADSReward = LocalTimeIn(Tuning("BuffRouletteADSCoolTime"));
}

// Settles the stored moments against the current time and saves if one of them moved. UTC moments
// are compared with utcNow, while the two advertisement times were made from the local clock and
// need localNow.
void PlayerGameInfo::SettleStoredTimes(engine::DateTime utcNow) {
    if (!m_PlayerGameData) return;
    const engine::DateTime localNow = engine::TheWorld().GetClock().LocalNow();
    bool bMoved = TimeManager::SettleLastTime(GetAttendanceInfo().m_NextRewardDate, utcNow.Midnight());
    if (TimeManager::SettleLastTime(Data().m_RestBonusRewardInfo.m_LastPlayDateTime, utcNow)) {
        SaveEntry::Get().SaveRestBonusRewardInfo(Data().m_RestBonusRewardInfo);
        bMoved = true;
    }
    // The |= runs the call for every item; a short-circuiting || would skip the rest after the
    // first one that moved.
    for (const auto& stock : m_listChargeItemInfo) bMoved |= stock->SettleChargeTime(utcNow);
    // Only a chest whose opening has begun has its start time settled.
    for (const auto& chest : GetBossRumbleOpenCoolTimeRewardItem())
        if (chest->m_bOpenStart) bMoved |= TimeManager::SettleLastTime(chest->m_OpenStartTime, utcNow);
    bMoved |= TimeManager::SettleNextTime(Data().m_dateNextADSReward,
                                          engine::Duration::FromSeconds(std::trunc(Tuning("ADSCoolTime"))), localNow);
    // The result is dropped because this time is not saved, so moving it gives no reason to write
    // the record.
    TimeManager::SettleNextTime(m_dateNextBuffRouletteADSReward,
                                engine::Duration::FromSeconds(std::trunc(Tuning("BuffRouletteADSCoolTime"))), localNow);
    // What was brought back before saving is allowed, as by a fetch that ends before the title has loaded the
    // record, is saved as soon as it is.
    m_bStoredTimesUnsaved |= bMoved;
    // The flag outlives the call: a change made while saving is barred is written by a later call,
    // even if nothing moves in that one.
    if (m_bStoredTimesUnsaved && IsSavingAllowed()) {
        m_bStoredTimesUnsaved = false;
        SaveData();
    }
}

bool PlayerGameInfo::IsGetedSecretReward(int nIndex) const {
    return std::ranges::any_of(Data().m_listSecretRewarded,
                               [nIndex](const CSecretRewardInfo& reward) { return reward.IsRewarded(nIndex); });
}

void PlayerGameInfo::SetSecretReward(int nIndex) {
    auto& rewarded = Data().m_listSecretRewarded;
    // The first reward of an index appends its entry, and later ones only raise the count. The
    // append must come before the search, whose result is used without a check.
    if (!IsGetedSecretReward(nIndex)) rewarded.emplace_back().m_nSecretRewardedIndex = nIndex;
    ++std::ranges::find(rewarded, nIndex, &CSecretRewardInfo::m_nSecretRewardedIndex)->m_nSecretRewardedCount;
    SaveData();
}

void PlayerGameInfo::SetNextEventReward(engine::DateTime time) {
    Data().m_NextEventRewardTime = time;
    SaveDataEverywhere();
}

// Returns true only when the menu is already due and the last roll succeeds; earlier successes add
// a point and still return false.
bool PlayerGameInfo::AddGoldDungeonMonsterKillCount() {
    if (!GetTutorialCompleted(FTP_CampsiteIntroduction)) return false;
    CGoldDungeon& dungeon = Data().m_GoldDungeonInfo;
    // Kills below the minimum are counted without a roll. With a minimum of 50, the 50th kill is
    // the first to roll, and each one after it rolls too, as the count is not reset here.
    if (++dungeon.m_nMonsterKillCount < Tuning("GoldDungeonMinKillCount")) return false;
    // The dungeon's chances are cut toward zero before the roll.
    if (IsShowGoldDungeonMenu()) return RollPercent(std::trunc(Tuning("GoldDungeonLastPointProb_1")));
    if (RollPercent(std::trunc(Tuning("GoldDungeonPointProb_1")))) ++dungeon.m_nOpenPoint;
    return false;
}

// Nine tenths of the points are enough: with 10 needed, the menu shows from 9.
bool PlayerGameInfo::IsShowGoldDungeonMenu() const {
    return static_cast<float>(GetGoldDungeonOpenPoint()) >= static_cast<float>(m_nGoldDungeonOpenPoint) * 0.9f;
}

// The record passed in is ignored; a call adds one point whatever its count.
void PlayerGameInfo::AddGoldDungeonOpenPoint(std::shared_ptr<CItemBaseInfo>) {
    ++Data().m_GoldDungeonInfo.m_nOpenPoint;
    SaveData();
}
