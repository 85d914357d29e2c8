#pragma once

#include "online/leagues/LeagueData.h"
#include "ui/lists/UIListItemBase.h"

struct ServiceProfile;
struct ServiceScore;
struct stLeaderBoardInfo;

/// A row of a ranking: place, name and score.
class UIRankingBaseItem : public UIListItemBase {
public:
    void Describe(engine::Fields& fields) override;
    void SetLocalize() override;

    /// Shows that nobody holds this place.
    void SetInit();
    void SetRank(int nRank);
    void SetRank(std::string_view strRank);
    void SetInfo(const stLeaderBoardInfo& row);
    /// `strScore` is the unit that follows the score.
    void SetInfo(const ServiceProfile* profile, const ServiceScore* score, std::string_view strScore);
    void SetInfo(const stRankScore& entry, std::string_view strScore);
    /// Shows when the player reached the goal.
    void SetGoalInfo(const stRankScore& entry);

protected:
    engine::Handle<engine::Label> m_labelRanking, m_labelName, m_labelPoint;

private:
    void Show(std::string_view strName, std::string_view strPoint);
};

/// A row of a ranking's list, which stands out when it is the player's.
class UIRankingItem : public UIRankingBaseItem {
public:
    void Describe(engine::Fields& fields) override;
    void SetMyRank(bool bMyRank);

private:
    engine::Handle<engine::Node> m_objMy, m_objOther;
};
