/*
 * Joins a quest's table row to its saved record, counts progress towards the row's target and
 * moves achievements along their chain. The public ways of adding progress first check whether an
 * event concerns this quest, then raise the count, update the done flag and report to the
 * platform. Progress and the claimed flag live in the shared record, while the done flag is kept
 * here and worked out again by Init. Init must therefore come before everything else.
 */
#include "player/quests/QuestInfo.h"

#include "data/CorvaneDataManager.h"
#include "foundation/helpers/Extentions.h"
#include "foundation/helpers/ValueTexts.h"
#include "player/formulas/Formulas.h"
#include "player/ports/OnlineServices.h"
#include "player/records/QuestRecords.h"

using CorvaneDataManager::ToLocalize;

void QuestInfo::Init(const rtDataAssignment* data, std::shared_ptr<CAssignmentInfo> info, ASSIGNMENT_TYPE eType) {
    m_QuestData = data;
    m_AssignmentInfo = std::move(info);
    m_eAssignmentType = eType;
    const bool isAchievement = eType == ASST_ACHIEVEMENT && data->As<rtDataAchievement>();
    // Stays null unless the type, the row and the record's class all fit an achievement; the
    // methods below take null to mean an ordinary quest.
    m_AchievementInfo = isAchievement ? std::dynamic_pointer_cast<CAchievementInfo>(m_AssignmentInfo) : nullptr;
    // A claimed reward counts as done even if the count is below the target. UpdateDone can then
    // only turn the flag on, so this has to come first.
    m_bDone = IsGetedReward();
    UpdateDone();
}

bool QuestInfo::AddConditionCount(double dCount, int nConditionParam) {
    const std::vector<int>& wanted = GetQuestConditionParma1();
    // A parameter of 0 or less, or a row that names none, lets the event through. With 3 and 5
    // wanted, 0 and 5 count and 4 is refused.
    if (nConditionParam > 0 && !wanted.empty() && !Extentions::Contains(wanted, nConditionParam)) return false;
    AddConditionCount(dCount);
    CheckConditionCount();
    return true;
}

bool QuestInfo::AddConditionCount(double dCount, const std::vector<int>& arrayConditionParam) {
    // The count is added once, however many of the parameters match.
    if (!MatchesAny(arrayConditionParam)) return false;
    AddConditionCount(dCount);
    CheckConditionCount();
    return true;
}

bool QuestInfo::AddConditionCount(const ItemInfo& itemInfo, double dCount) { return AddBySubType(itemInfo, dCount); }

bool QuestInfo::AddConditionCount(const QuestUnit& unit, int nCount) { return AddBySubType(unit, nCount); }

template <class Subject, class Count>
bool QuestInfo::AddBySubType(const Subject& subject, Count count) {
    // The row chooses which property of the subject is compared; a row with another subtype counts
    // nothing and answers false.
    switch (m_QuestData->m_QuestSubType) {
        case QST_Index: return AddIndexConditionCount(subject, count);
        case QST_GroupID: return AddGroupIDConditionCount(subject, count);
        case QST_Grade: return AddGradeConditionCount(subject, count);
    }
    return false;
}

// Not capped at the target: 8 of 10 plus 5 is stored as 13.
void QuestInfo::AddConditionCount(double dCount) { SetProgress(SaturatedSum(GetQuestConditonCount(), dCount)); }
void QuestInfo::InitConditionCount() { SetProgress(0); }
void QuestInfo::SetProgress(double dCount) { m_AssignmentInfo->m_dCurConditionCount = dCount; }

void QuestInfo::SetFallingProgress(double dCount) {
    // A finished quest cannot fall below its target: with a target of 10, a new value of 4 is
    // stored as 10 once done, but as 4 before. The platform is not told of this change.
    SetProgress(std::max(m_bDone ? GetQuestTargetConditonCount() : 0.0, dCount));
    UpdateDone();
}

// Once set, the flag stays set here whatever the count does.
void QuestInfo::UpdateDone() { m_bDone = m_bDone || GetQuestTargetConditonCount() <= GetQuestConditonCount(); }

void QuestInfo::CheckConditionCount() {
    UpdateDone();
    SendSocialAchievement();
}

bool QuestInfo::MatchesAny(const std::vector<int>& values) const {
    const std::vector<int>& wanted = GetQuestConditionParma1();
    // When the row names no parameter, any non-empty list matches. Otherwise one shared value is
    // enough: 2 and 7 match a row wanting 7 and 9.
    return wanted.empty() ? !values.empty() : std::ranges::find_first_of(values, wanted) != values.end();
}

void QuestInfo::SetGetedReward() {
    // Set before moving on, because NextQeustForAccrue clears this flag for the step it opens; set
    // afterwards, it would mark the new step as claimed.
    m_AssignmentInfo->m_bGetedReward = true;
    NextQeust();
}

bool QuestInfo::NextQeustForAccrue() {
    if (!m_AchievementInfo) return false;
    const rtDataAchievement* next = m_QuestData->As<rtDataAchievement>()->linkNextAssignment.GetData();
    // At the end of the chain nothing is changed, so the last step stays done and claimed.
    if (!next) return false;
    // The progress itself is kept: a count of 13 that passed a target of 10 stands at 13 towards a
    // next target of 20.
    m_bDone = m_AchievementInfo->m_bGetedReward = false;
    ++m_AchievementInfo->m_nCurCount;
    // The record's index and the row held here must change together, so that the saved progress
    // belongs to the row in use.
    m_AchievementInfo->m_nIndex = next->Index;
    m_QuestData = next;
    OpenSocialAchievement(*next);
    return true;
}

std::string QuestInfo::PlatformAchievementID() const {
    // Empty for an ordinary quest, which makes SendSocialAchievement skip it.
    return m_AchievementInfo ? GlobalFuntion::GetAchievementIDByPlatform(m_QuestData->As<rtDataAchievement>()) : "";
}

void QuestInfo::SendSocialAchievement() const {
    if (const std::string id = PlatformAchievementID(); !id.empty())
        OnlineServices::Get().SendAchievementCount(id, SaturatedInt(GetQuestConditonCount()));
}

void QuestInfo::OpenSocialAchievement(const rtDataAchievement& achievementData) const {
    if (const std::string& id = GlobalFuntion::GetAchievementIDByPlatform(&achievementData); !id.empty())
        OnlineServices::Get().SendAchievementCount(id, 0);
}

bool QuestInfo::IsGetedReward() const { return m_AssignmentInfo->m_bGetedReward; }
int QuestInfo::GetQuestIndex() const { return m_QuestData->Index; }
const std::string& QuestInfo::GetQuestIconName() const { return m_QuestData->m_IconName; }
const rtDataItem* QuestInfo::GetQuestRewardItem() const { return m_QuestData->linkRewardItem.GetData(); }
int QuestInfo::GetQuestRewardCount() const { return m_QuestData->m_RewardCount; }
const std::vector<int>& QuestInfo::GetQuestConditionParma1() const { return m_QuestData->m_ConditionParam1; }
double QuestInfo::GetQuestConditonCount() const { return m_AssignmentInfo->m_dCurConditionCount; }
double QuestInfo::GetQuestTargetConditonCount() const { return m_QuestData->m_ConditionCount; }
int QuestInfo::GetAchievementCurCount() const { return m_AchievementInfo ? m_AchievementInfo->m_nCurCount : 0; }
int QuestInfo::GetAchievementMaxCount() const { return m_AchievementInfo ? m_AchievementInfo->m_nMaxCount : 0; }
int QuestInfo::GetAchievementListIndex() const { return m_AchievementInfo ? m_AchievementInfo->m_nListIndex : 0; }

float QuestInfo::GetQuestProgressConditionRate() const {
    const double progress = GetQuestConditonCount();
    // Can exceed 1, as 13 of 10 gives 1.3. Without progress the division is skipped, so a target
    // of 0 gives 0 and not NaN.
    return progress > 0 ? static_cast<float>(progress / GetQuestTargetConditonCount()) : 0;
}

std::string QuestInfo::FormatCount(double dCount) const { return VelmorFuntion::PositionalNumber(dCount); }

std::string QuestInfo::GetQuestName() const {
    return ToLocalize(m_QuestData->m_strName, FormatCount(GetQuestTargetConditonCount()));
}

std::string QuestInfo::GetQuestDescription() const { return ToLocalize(m_QuestData->m_strDescription); }

std::string QuestInfo::GetQuestConditionCountProgressString() const {
    const double target = GetQuestTargetConditonCount();
    // Only the shown count is capped: a stored 13 of 10 reads as ten out of ten.
    return FormatCount(std::min(GetQuestConditonCount(), target)) + " / " + FormatCount(target);
}
