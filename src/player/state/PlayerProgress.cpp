// The stages, days, level, rebirths and leagues of `PlayerGameInfo`.

#include <cmath>

#include "data/CorvaneDataManager.h"
#include "data/time/TimeManager.h"
#include "foundation/helpers/Extentions.h"
#include "foundation/helpers/RandomPicks.h"
#include "player/formulas/RewardManager.h"
#include "player/levels/LevelInfoManager.h"
#include "player/ports/OnlineServices.h"
#include "player/state/PlayerGameInfo.h"

using namespace CorvaneDataManager;

namespace {

// Both ends are included, and an end of 0 means no end: 10 to 20 covers day 20 but not 21, while
// 10 to 0 covers every day from 10 on.
bool Covers(const rtDataSurvivalStageMode& days, int day) {
    return day >= days.m_StartLevel && (days.m_EndLevel == 0 || day <= days.m_EndLevel);
}

// The first row in table order wins where ranges overlap; null means that no row holds the day.
const rtDataSurvivalStageMode* FindSurvivalMode(int day) {
    for (const rtDataSurvivalStageMode* days : Rows<rtDataSurvivalStageMode>())
        if (Covers(*days, day)) return days;
    return nullptr;
}

}  // namespace

// Looks the held rows up again by day and by index. A row that was never chosen stays null, so
// this does not start a stage by itself.
void PlayerGameInfo::InitStage() {
    if (m_rtSurvivalStageMode) m_rtSurvivalStageMode = FindSurvivalMode(GetSurvivalModeLiveDay());
    if (m_rtCurStageData) m_rtCurStageData = Row<rtDataStage>(m_nSelectStageIndex);
}

void PlayerGameInfo::SetCurStageIndex(int nStageIndex) { SetCurStageIndex(Row<rtDataStage>(nStageIndex)); }

// A null row only sets the mode to GMT_NONE; the selected index, the previous index and the
// current row keep their values.
void PlayerGameInfo::SetCurStageIndex(const rtDataStage* row) {
    if (!row) return SetCurGameModeType(GMT_NONE);
    // The exchange moves the old selection into the previous one in a single step: with stage 5
    // selected, choosing 8 leaves 5 as previous and 8 as selected.
    m_nPreStageIndex = std::exchange(m_nSelectStageIndex, row->Index);
    m_rtCurStageData = row;
    LevelInfoManager::Instance()->ChangeLevelInfo(row->m_strLevelXmlFile);
    SetGameModeByStageType(row->m_GameStageType);
}

// A stage type that is not in the table leaves the current mode unchanged.
void PlayerGameInfo::SetGameModeByStageType(GameStageType eType) {
    constexpr std::pair<GameStageType, GAME_MODE_TYPE> kModes[] = {{GST_Tutorial, GMT_TRAINING},
                                                                   {GST_Bar, GMT_BAR},
                                                                   {GST_Quest, GMT_QUEST},
                                                                   {GST_Adventure, GMT_ADVENTURE},
                                                                   {GST_PK, GMT_PK},
                                                                   {GST_PVPReady, GMT_PVP_READY},
                                                                   {GST_PVP, GMT_PVP},
                                                                   {GST_Survival, GMT_SURVIVAL},
                                                                   {GST_GoldDungeon, GMT_GOLD_DUNGEON},
                                                                   {GST_BossDungeon, GMT_BOSS_DUNGEON}};
    for (const auto& [type, mode] : kModes)
        if (type == eType) m_eCurGameMode = mode;
}

void PlayerGameInfo::SetSurvivalStageMode(int nLevel, bool bCampsiteStart) {
    // An open-ended range is always looked up again, as an earlier row may hold the day too.
    const rtDataSurvivalStageMode* days = m_rtSurvivalStageMode;
    // A closed range that still holds the day is reused without a search.
    if (!days || days->m_EndLevel == 0 || !Covers(*days, nLevel)) days = FindSurvivalMode(nLevel);
    // If no row holds the day, the one used before stays in force, so the day may lie outside its
    // range. With no earlier row either, the stage is not changed at all.
    if (days) m_rtSurvivalStageMode = days;
    if (m_rtSurvivalStageMode) SetCurStageIndex(PickSurvivalStage(nLevel, bCampsiteStart));
}

// Needs m_rtSurvivalStageMode to be set, which SetSurvivalStageMode checks before the call. The
// choice goes boss, then bonus, then ordinary stage.
const rtDataStage* PlayerGameInfo::PickSurvivalStage(int nLevel, bool bCampsiteStart) const {
    const rtDataSurvivalStageMode& days = *m_rtSurvivalStageMode;
    // With a setting of 10, days 10, 20 and 30 are boss days, and neither the bonus roll nor a
    // campsite start changes that. A setting of 0 makes fmod return NaN, which equals nothing, so
    // no day is a boss day.
    if (std::fmod(nLevel, Tuning("SurvivalModeBossStageCount")) == 0)
        return VelmorFuntion::Random(days.linkInstanceSurvivalBossStage.ToList());
    // The number is drawn before the campsite flag is tested, so the roll takes place even when a
    // campsite start rules the bonus out.
    if (engine::RandomFloat(0, 100) <= days.m_BonusStageProb && !bCampsiteStart)
        return days.linkInstanceSurvivalBonusStage.GetData();

    const auto& stages = days.linkInstanceSurvivalStage.ToList();
    if (days.m_ChoiceType == GSSCT_Random || stages.empty()) return VelmorFuntion::Random(stages);
    const int64_t count = std::ssize(stages);
    // Walks the stages in order and starts over at the end. With start 11 and three stages, day 15
    // gives 4 % 3 = 1. Adding count keeps a day before the start in range: day 9 gives -2, then 1.
    // The 64-bit difference cannot overflow.
    return stages[((int64_t{nLevel} - days.m_StartLevel) % count + count) % count];
}

void PlayerGameInfo::SetAdventureStageClearInfo(int nStageIndex, uint8_t byStarCount) {
    Data().m_StageClearInfo.SetAdventureStageClearInfo(nStageIndex, byStarCount);
}

// An index of -1 in the result tells that the stage has no entry.
stStageClear PlayerGameInfo::GetStageClearInfo(int nStageIndex) const {
    for (const stStageClear& clear : Data().m_StageClearInfo.m_listAdventureStageClear)
        if (clear.m_nStageIndex == nStageIndex) return clear;
    return {-1, 0};
}

// Takes the last entry of the list, not the highest index, and gives 0 when nothing has been
// cleared.
int PlayerGameInfo::GetLastClearStageIndex() const {
    const auto& clears = Data().m_StageClearInfo.m_listAdventureStageClear;
    return clears.empty() ? 0 : clears.back().m_nStageIndex;
}

void PlayerGameInfo::SetSurvivalModeLiveDay(int nDay) {
    OnlineServices& online = OnlineServices::Get();
    // The play time is handed over while the record still holds the old day.
    online.HandOverPlayTime(*this);
    Data().m_nSurvivalStageLiveDay = nDay;
    // The new best is stored before the log call, which is given the whole record. Reaching the
    // same best again logs nothing.
    if (nDay > GetSurvivalModeBestLiveDay()) {
        Data().m_nSurvivalStageBestLiveDay = nDay;
        online.BestSurvivalDayLog(Data());
    }
    SetJoinLeaguePoint(nDay);
    // This best belongs to the current rebirth and is set back to 1 by RebirthStart, while the
    // overall best above is not.
    Data().m_nCurRebirthBestLiveDay = std::max(GetCurRebirthBestLiveDay(), nDay);
    online.SendLeaderBoardScore(nDay);
    SaveDataEverywhere();
}

// Empties the caller's counter as it adds, so the same stretch of time is not counted twice.
void PlayerGameInfo::UpdatePlayTime(engine::Duration& addPlayTime) {
    Data().m_GamePlayTime = Data().m_GamePlayTime + std::exchange(addPlayTime, {});
}

// Levels count from 1 and rows from 0, with the level held inside the table. With 50 rows, level 0
// reads row 0, level 7 row 6 and level 80 row 49. Must run again whenever the level changes, as
// CheckExpLevelUp does.
void PlayerGameInfo::InitAccountInfo() {
    const auto levels = Rows<rtDataAccountInfo>();
    m_rtCurAccountInfo = levels.At(std::min(std::max(GetPlayerLevel(), 1), levels.size()) - 1);
    m_bLastAccountRow = GetPlayerLevel() >= levels.size();
}

// A missing row counts as the highest level, so callers may use m_rtCurAccountInfo once this has
// returned false.
bool PlayerGameInfo::IsLevelMax() const {
    return !m_rtCurAccountInfo || m_bLastAccountRow || m_rtCurAccountInfo->m_TargetEXP <= 0;
}

bool PlayerGameInfo::AddExp(float fEnemyExpRate) {
    if (IsLevelMax()) return false;
    // The gain grows with the day: a rate of 2, a minimum of 10 and day 5 give 2 * (10 + 5) = 30.
    // At the highest level nothing is added.
    AddGoods(GT_EXP, fEnemyExpRate * (Tuning("MonsterMinEXP") + GetSurvivalModeLiveDay()));
    return CheckExpLevelUp();
}

// Experience is a running total that is not spent on a level. With m_AccrueEXP 100 and m_TargetEXP
// 50, the level rises at 150. One call raises one level at most, and what is left over counts
// toward the next.
bool PlayerGameInfo::CheckExpLevelUp() {
    if (IsLevelMax() || GetPlayerExp() - m_rtCurAccountInfo->m_AccrueEXP < m_rtCurAccountInfo->m_TargetEXP)
        return false;
    ++Hero().m_nPlayerLevel;
    InitAccountInfo();
    SaveData();
    return true;
}

// The share of the current level that is done: in a level that begins at 100 and needs 50, a total
// of 125 gives 0.5. The highest level gives 0, which also avoids dividing by a target of 0.
float PlayerGameInfo::GetCurExpRate() const {
    if (IsLevelMax()) return 0;
    return (static_cast<float>(GetPlayerExp()) - static_cast<float>(m_rtCurAccountInfo->m_AccrueEXP)) /
           static_cast<float>(m_rtCurAccountInfo->m_TargetEXP);
}

void PlayerGameInfo::RebirthStart() {
    // Keeps the old count in m_nRebirthLevel and starts the count again at 1 in the same step.
    m_nRebirthLevel = std::exchange(Data().m_nTokenRewardDayCount, 1);
    m_nRebirthLiveDay = GetSurvivalModeLiveDay();
    SubGold(-std::ceil(GetGold()));
    Hero().ResetAddLevels();
    InitUnitEnchant();
    ++Data().m_nRebirthCount;
    Data().m_nCurRebirthBestLiveDay = 1;
    m_bRebirthComplete = true;
}

double PlayerGameInfo::GetADSRebirthReward() const {
    return RewardManager::GetMonsterRewardGold(static_cast<float>(GetSurvivalModeLiveDay()) - 1, 1);
}

// An index is stored once, so its bonus cannot be summed twice in GetRebirthUpgradeRewardRate.
void PlayerGameInfo::SetRebirthUpgrade(int nIndex) {
    if (!IsExistRebirthUpgrade(nIndex)) Data().m_listRebrithUpgrade.push_back(nIndex);
}

bool PlayerGameInfo::IsExistRebirthUpgrade(int nIndex) const {
    return Extentions::Contains(GetRebirthUpgrade(), nIndex);
}

// Adds up the bonuses whose day has come: with 0.1 from day 1 and 0.2 from day 50, day 30 gives
// 0.1. An index whose row is gone adds nothing.
float PlayerGameInfo::GetRebirthUpgradeRewardRate(int nLiveDay) const {
    float rate = 0;
    for (const int index : GetRebirthUpgrade()) {
        const auto* upgrade = Row<rtDataRebirthUpgrade>(index);
        if (upgrade && upgrade->m_ApplyDay <= nLiveDay) rate += upgrade->m_BonusRate;
    }
    return rate;
}

void PlayerGameInfo::JoinLeague(const std::string& strLeagueID) {
    CLeagueData& league = *GetJoinTheLeague().emplace_back(std::make_shared<CLeagueData>());
    league.m_strLeagueID = strLeagueID;
    league.m_bJoinLeague = true;
    SaveData();
}

// m_bDone is worked out anew from the current time on each call, and a league counts as done at
// the very moment it ends. Methods that depend on the flag call this first.
void PlayerGameInfo::UpdateLeague() {
    const engine::DateTime now = TimeManager::Instance()->GetCurUtcTimeZone();
    for (const auto& league : GetJoinTheLeague())
        league->m_bDone = OnlineServices::Get().GetLeagueEndDateTime(league->m_strLeagueID) <= now;
}

void PlayerGameInfo::InitLeague() {
    UpdateLeague();
    OnlineServices::Get().CreateLeague(GetJoinTheLeague());
}

std::shared_ptr<CLeagueData> PlayerGameInfo::GetJoinTheLeague(const std::string& strLeagueID) const {
    return FindShared(GetJoinTheLeague(), strLeagueID, &CLeagueData::m_strLeagueID);
}

// Takes the first league in the list that is not done, or gives 0 when none is running.
int PlayerGameInfo::GetJoinLeaguePoint() {
    UpdateLeague();
    const auto running = FindShared(GetJoinTheLeague(), false, &CLeagueData::m_bDone);
    return running ? running->m_nLeagueScore : 0;
}

// Scores only go up here: a league that was left, is done or already has this score or more is
// passed over, and nothing is sent for it.
void PlayerGameInfo::SetJoinLeaguePoint(int nScore) {
    UpdateLeague();
    for (const auto& league : GetJoinTheLeague()) {
        if (!league->m_bJoinLeague || league->m_bDone || league->m_nLeagueScore >= nScore) continue;
        league->m_nLeagueScore = nScore;
        OnlineServices::Get().SetLeagueScore(nScore);
    }
}

bool PlayerGameInfo::IsJoinLeague() {
    UpdateLeague();
    return FindShared(GetJoinTheLeague(), true, &CLeagueData::m_bJoinLeague) != nullptr;
}

void PlayerGameInfo::UpdateLeagueInfo(int nPoint) {
    if (!GetJoinTheLeague().empty()) UpdateLeagueInfo(GetJoinTheLeague().front()->m_strLeagueID, nPoint);
}

// Unlike SetJoinLeaguePoint, this also lowers a score, and it relies on m_bDone as the last update
// left it. It saves even when no league matched.
void PlayerGameInfo::UpdateLeagueInfo(const std::string& strLeagueID, int nPoint) {
    for (const auto& league : GetJoinTheLeague())
        if (league->m_strLeagueID == strLeagueID && !league->m_bDone) league->m_nLeagueScore = nPoint;
    SaveDataEverywhere();
}
