#pragma once

#include "ui/lists/UIListBase.h"
#include "ui/lists/UIListItemBase.h"
#include "ui/popups/UIPopUp.h"

class UIItem;
class rtDataAccountInfo;
class rtDataItem;

class UILevelupRewardInfoItem : public UIListItemBase {
public:
    void Describe(engine::Fields& fields) override;

    engine::Handle<UIItem> m_UIItem;
};

/// A strip of the items that a level unlocks.
class UILevelupRewardItemList : public UIListBase {
public:
    void SetInfo(const std::vector<const rtDataItem*>& listItem);
};

/// Tells what a new account level unlocks, and closes by itself.
class UILevelupRewardInfo : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_LEVELUP_REWARD_INFO; }
    void SetInfo(const rtDataAccountInfo* accountData, int nLevel);

private:
    void OnFrame() override;
    engine::Routine ShowShopNotice(std::string strNameKey);

    engine::Handle<engine::Label> m_labelDescription;
    engine::Handle<UILevelupRewardItemList> m_UIShopGetItemList, m_UIBossGetItemList;
    float m_fAutoClose = 0;
};
