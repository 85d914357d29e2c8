/*
 * Declares the card for one attendance day and the reward entry that the card refers to through
 * its lists of handles. Data comes in through the two SetInfo methods: the card takes the day's
 * row with its number and two flags, an entry takes an item row with its count and the same two
 * flags. What a random box gave comes in separately, through SetRewardedItem on the card and
 * SetItemInfo on an entry.
 */
#pragma once

#include "engine/animation/ClipPlayer.h"
#include "ui/lists/GradeStars.h"
#include "ui/lists/UIListItemBase.h"

class CAttendanceInfo;
class rtDataAttendance;
class rtDataItem;

/// One of a day's rewards.
class UIAttendanceRewardItem : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void SetInfo(const rtDataItem* itemData, int nCount, bool bToday, bool bRewarded);
    /// Shows what its random box gave.
    void SetItemInfo(int nItemIndex);
    void SetOpen();
    bool IsClosedRandomBox() const;

    // A plain pointer that the entry neither owns nor frees. It starts as null, so test it before
    // use.
    const rtDataItem* m_rewardItemData = nullptr;
    int m_nRewardItemCount = 0;

private:
    void ShowItem(const rtDataItem* itemData, int nSize);

    engine::Handle<engine::Sprite> m_spriteActive, m_spriteItemIcon, m_spriteEquipItemBack;
    engine::Handle<engine::Label> m_labelCount;
    GradeStars m_stars;
    bool m_bSetRandomBoxRewardInfo = false;
};

/// The card of one day.
class UIAttendanceItem : public UIListItemBase {
public:
    void Describe(engine::Fields& fields) override;
    void SetInfo(const rtDataAttendance& dayData, int nDay, bool bToday, bool bRewarded);
    /// Shows what the day's random boxes gave, once it is collected.
    void SetRewardedItem(const CAttendanceInfo& attendanceInfo);
    /// Stamps it.
    void SetOpen();

    bool m_bToday = false;
    std::vector<engine::Handle<UIAttendanceRewardItem>> m_listUseRewardItem;

private:
    void SetRewardItems(const rtDataAttendance& dayData);

    engine::Handle<engine::Node> m_tranRewardItemList, m_objToday, m_objClear;
    engine::Handle<engine::Sprite> m_spriteDeActive;
    engine::Handle<engine::ClipPlayer> m_aniClear;
    engine::Handle<engine::Label> m_labelDAY, m_labelDAYCount;
    int m_nDay = 0;
    bool m_bRewarded = false;
    std::vector<engine::Handle<UIAttendanceRewardItem>> m_listRewardItem;
};
