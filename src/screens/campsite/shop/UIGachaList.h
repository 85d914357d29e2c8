#pragma once

#include <vector>

#include "player/economy/ContentsManager.h"
#include "ui/lists/UIListBase.h"
#include "ui/rewards/UICardItem.h"

class UIListItemBase;

using GachaResults = std::vector<ContentsManager::stGachaItemInfo>;

/// One drawn item, face down until it is turned.
class UIGachaListItem : public UICardItem {
public:
    using UICardItem::SetInfo;
    void SetInfo(const ContentsManager::stGachaItemInfo& result);
};

/// The cards of one purchase. They arrive as a deck and are dealt in lines of three, the last card first.
class UIGachaList : public UIListBase {
public:
    engine::Routine SetInfo(GachaResults results);
    engine::Routine GachaStart();
    /// Turns every card that is still face down.
    engine::Routine OpenAll();
    void SelectBlock(bool bBlock) { m_bSelectBlock = bBlock; }
    /// Whether every card has begun to turn, and whether every card has finished.
    bool IsAllOpen() const;
    bool IsAllOpened() const;
    void CalNextItemPosition(int& x, int&, int nWidth, int, int) override { x += nWidth; }
    UIListItemBase* SelectItemByIndex(int nIndex) override;

private:
    /// In the order in which they are dealt.
    std::vector<engine::Handle<UIGachaListItem>> m_listCard;
    bool m_bSelectBlock = true;
};
