/*
 * Codes the progress of missions, achievements and challenges, each quest starting with the same
 * row, count and reward flag from the shared base. The challenge record also counts successes
 * toward two goals.
 */
#include "player/records/QuestRecords.h"

#include <algorithm>

void CAssignmentInfo::JsonFields(JsonCoder& json) {
    json.Field("nIndex", m_nIndex);
    json.Field("dCurConditionCount", m_dCurConditionCount);
    json.Field("bGetedReward", m_bGetedReward);
}

void CMissionInfo::JsonFields(JsonCoder& json) {
    CAssignmentInfo::JsonFields(json);
    json.Field("OpenPoint", m_nOpenPoint);
    json.Field("PlayTime", m_nPlayTime);
}

void CAchievementInfo::JsonFields(JsonCoder& json) {
    CAssignmentInfo::JsonFields(json);
    json.Field("nListIndex", m_nListIndex);
    json.Field("nCurCount", m_nCurCount);
    json.Field("nMaxCount", m_nMaxCount);
}

void CChallengeInfo::AddSucessCount() {
    // Each counter stops at its own goal: after seven successes they stand at 5 and 7, after
    // twelve at 5 and 10.
    m_nChallengeSuccess5Count = std::min(m_nChallengeSuccess5Count + 1, 5);
    m_nChallengeSuccess10Count = std::min(m_nChallengeSuccess10Count + 1, 10);
}

void CChallengeInfo::JsonFields(JsonCoder& json) {
    // These two keys carry the member prefix, unlike the list's; saves depend on that spelling.
    json.Field("m_nChallengeSuccess5Count", m_nChallengeSuccess5Count);
    json.Field("m_nChallengeSuccess10Count", m_nChallengeSuccess10Count);
    json.List("listChallengeInfo", m_listChallengeInfo);
}
