/*
 * Keeps and codes what the player has reached: stage stars, attendance, tutorial phases, secret
 * rewards, league standing and the stamp for time away. Most of it is plain fields under fixed
 * keys. The stamp also has a text form, which `GetEncode` writes and `SetDecode` reads back.
 */
#include "player/records/ProgressRecords.h"

#include "engine/core/Format.h"
#include "foundation/helpers/Extentions.h"

void stStageClear::JsonFields(JsonCoder& json) {
    json.Field("StageIndex", m_nStageIndex);
    json.Field("StarCount", m_byStarCount);
}

void CStageClearInfo::SetAdventureStageClearInfo(int nStageIndex, uint8_t byStarCount) {
    // The search keeps one entry for each stage: stage 7 with 3 stars and then with 1 leaves a
    // single entry of 1 star.
    const auto found = std::ranges::find(m_listAdventureStageClear, nStageIndex, &stStageClear::m_nStageIndex);
    if (found == m_listAdventureStageClear.end()) {
        m_listAdventureStageClear.push_back({nStageIndex, byStarCount});
    } else {
        found->m_byStarCount = byStarCount;
    }
}

void CStageClearInfo::JsonFields(JsonCoder& json) { json.List("listAdventureStageClear", m_listAdventureStageClear); }

void CAttendanceInfo::JsonFields(JsonCoder& json) {
    json.Field("NextRewardDate", m_NextRewardDate);
    json.Field("nRewardLastDay", m_nRewardLastDay);
    json.List("listRewarded", m_listRewarded);
}

void CRestBonusRewardInfo::SetLastPlayInfo(int nStageLevel, engine::DateTime dateCurUtcTime) {
    m_LastPlayDateTime = dateCurUtcTime;
    m_nStageLevel = nStageLevel;
    m_bActive = true;
}

std::string CRestBonusRewardInfo::GetEncode() const {
    // An ISO time contains no '_', so the separator cannot split the date.
    return engine::Format("{0}_{1}_{2}", m_LastPlayDateTime.ToIso(), m_nStageLevel, m_bActive);
}

void CRestBonusRewardInfo::SetDecode(std::string_view str) {
    const std::vector<std::string> pieces = engine::Split(str, '_');
    const auto date = engine::DateTime::ParseIso(pieces[0]);
    // Checked before the first assignment, so that a refused text cannot leave half a stamp.
    if (pieces.size() < 3 || !date) return;
    m_LastPlayDateTime = *date;
    m_nStageLevel = Extentions::ToInt(pieces[1]);
    // A text with more than three pieces still gives its date and level, but the stamp is then
    // inactive.
    m_bActive = pieces.size() == 3 && Extentions::ToBool(std::string_view(pieces[2]));
}

void CRestBonusRewardInfo::JsonFields(JsonCoder& json) {
    json.Field("LastPlayDateTime", m_LastPlayDateTime);
    json.Field("nStageLevel", m_nStageLevel);
    json.Field("bActive", m_bActive);
}

void CGoldDungeon::JsonFields(JsonCoder& json) {
    json.Field("MonsterKillCount", m_nMonsterKillCount);
    json.Field("OpenPoint", m_nOpenPoint);
}

void CFirstTutorialInfo::JsonFields(JsonCoder& json) {
    // `PlayerGameInfo` finds a phase by its position in the list, not by this value, so the order
    // of the list matters.
    json.Field("ePhase", m_ePhase);
    json.Field("bDone", m_bDone);
}

void CSecretRewardInfo::JsonFields(JsonCoder& json) {
    json.Field("nSecretRewardedIndex", m_nSecretRewardedIndex);
    json.Field("nSecretRewardedCount", m_nSecretRewardedCount);
}

void CLeagueData::JsonFields(JsonCoder& json) {
    json.Field("strLeagueID", m_strLeagueID);
    // The key differs from the member's name. Saves hold the key, so renaming it would lose the
    // score in existing ones.
    json.Field("nLeaguePoint", m_nLeagueScore);
    json.Field("bJoinLeague", m_bJoinLeague);
    json.Field("bLeagueDone", m_bDone);
}
