/*
 * Turns leaderboard rows, profiles and league entries into the texts of one row. The SetInfo
 * overloads and SetGoalInfo all end in Show, which writes name and points, while the rank is
 * written apart through SetRank, so a caller has to set both. UIRankingItem adds a look that sets
 * the player's own row off from the others.
 */
#include "online/rankings/UIRankingItem.h"

#include "data/CorvaneDataManager.h"
#include "online/social/SocialSystem.h"
#include "ui/RUITools.h"

QUORVI_COMPONENT(UIRankingBaseItem);
QUORVI_COMPONENT(UIRankingItem);

namespace {

constexpr std::string_view kNoName = "---", kNoScore = "NO DATA";
constexpr size_t kLongestName = 24;

}  // namespace

void UIRankingBaseItem::Describe(engine::Fields& fields) {
    UIListItemBase::Describe(fields);
    fields.Add("m_labelRanking", m_labelRanking);
    fields.Add("m_labelName", m_labelName);
    fields.Add("m_labelPoint", m_labelPoint);
}

// Empties the row to "-", "---" and "NO DATA", so a row that held an entry must be filled again
// afterwards.
void UIRankingBaseItem::SetLocalize() {
    SetRank(stRankScore::kUnranked);
    SetInit();
}

void UIRankingBaseItem::SetInit() { Show(kNoName, kNoScore); }

void UIRankingBaseItem::SetRank(int nRank) {
    // The two marker values are tested before the number is written, so they never show as digits;
    // a rank of 7 gives "7".
    SetRank(nRank == stRankScore::kUnranked ? "-" : nRank == stRankScore::kAtGoal ? "GOAL" : engine::ToText(nRank));
}

void UIRankingBaseItem::SetRank(std::string_view strRank) { RUITools::SetLabelText(m_labelRanking, strRank); }

void UIRankingBaseItem::SetInfo(const stLeaderBoardInfo& row) {
    // A row without a profile passes null, which shows as "---" while its score still appears.
    SetInfo(row.profile ? &*row.profile : nullptr, &row.score, CorvaneDataManager::ToLocalize("$strKey_UI_Day"));
}

void UIRankingBaseItem::SetInfo(const ServiceProfile* profile, const ServiceScore* score, std::string_view strScore) {
    Show(profile ? profile->userName : kNoName,
         score ? engine::Format("{0} {1}", score->formattedValue, strScore) : std::string(kNoScore));
}

void UIRankingBaseItem::SetInfo(const stRankScore& entry, std::string_view strScore) {
    Show(entry.strUID, engine::Format("{0} {1}", entry.score, strScore));
}

void UIRankingBaseItem::SetGoalInfo(const stRankScore& entry) {
    // The point label carries the date of the record in place of a score.
    Show(entry.strUID, entry.dateRecord.ToText("yyyy-MM-dd HH:mm:ss (Utc)"));
}

// Both texts come from outside, so neither may be read as markup or escapes.
void UIRankingBaseItem::Show(std::string_view strName, std::string_view strPoint) {
    m_labelName->SetMarkup(false);
    // Names are cut to their first 24 characters; the point text is not cut.
    m_labelName->SetText(engine::Characters(strName, 0, kLongestName));
    m_labelPoint->SetMarkup(false);
    m_labelPoint->SetText(strPoint);
}

void UIRankingItem::Describe(engine::Fields& fields) {
    UIRankingBaseItem::Describe(fields);
    fields.Add("m_objMy", m_objMy);
    fields.Add("m_objOther", m_objOther);
}

void UIRankingItem::SetMyRank(bool bMyRank) {
    using engine::Color;
    constexpr Color kIvory = Color::FromRgb(0xF0E8CE), kGold = Color::FromRgb(0xF0CD7A),
                    kStone = Color::FromRgb(0xB0AA94);
    // Both objects and both colours are set in either case, so a row used again for another entry
    // does not keep its former look.
    RUITools::SetActive(m_objMy, bMyRank);
    RUITools::SetActive(m_objOther, !bMyRank);
    m_labelName->SetColor(bMyRank ? kIvory : kStone);
    m_labelPoint->SetColor(bMyRank ? kGold : kIvory);
}
