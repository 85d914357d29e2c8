#pragma once

#include "foundation/singletons/SceneSingleton.h"
#include "player/PlayerTypes.h"

struct stTitleNameInfo {
    TitleNameStateType m_eTitleNameStateType = TNST_ALL;
    const rtDataTitleName* m_TitleNameData = nullptr;
};

/// Sorts every title into owned, shown and hidden, for the title screen.
class TitleNameManager : public SceneSingleton<TitleNameManager> {
public:
    /// By title index, in the order filed.
    using Titles = engine::OrderedMap<int, stTitleNameInfo>;

    /// Files the titles anew, one each frame.
    void Init(const PlayerGameInfo* gameInfo);
    void AddTitleNameItem(int nIndex);
    static bool IsHaveTitleName(const PlayerGameInfo* gameInfo, int nIndex);

    const Titles& GetTitleNameDataList() const { return m_dicTitleNameData; }
    const Titles& GetTitleNameGetList() const { return m_dicTitleNameGet; }
    const Titles& GetTitleNameConfirmList() const { return m_dicTitleNameConfirm; }
    const Titles& GetTitleNameUnConfirmList() const { return m_dicTitleNameUnConfirm; }

private:
    engine::Routine SetTitleNameList(const PlayerGameInfo* gameInfo);
    void File(const PlayerGameInfo* gameInfo, const rtDataTitleName& title);

    Titles m_dicTitleNameData, m_dicTitleNameGet, m_dicTitleNameConfirm, m_dicTitleNameUnConfirm;
};
