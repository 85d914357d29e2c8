#pragma once

#include <memory>

#include "data/records/CommDefine.h"
#include "ui/lists/UIItem.h"
#include "ui/lists/UIListBase.h"

namespace engine {
class Label;
class Node;
class ProgressBar;
class Sprite;
}  // namespace engine
class ItemInfo;
class PlayerGameInfo;
class UIListItemBase;

using CorvaneEventListenerUIItemParam = engine::Listener<void(UIItem*)>;

/// A piece that can be melted down, with a badge for how many of its copies lie in the slots.
class UIEquipComposeItem : public UIItem {
public:
    void Describe(engine::Fields& fields) override;

    void SetInfo(std::shared_ptr<ItemInfo> itemInfo) override;
    void SetItemCount(double dCount, bool bMeasure = false, bool bPlus = false) override;
    void InitSelectCount() { UpdateSelectCount(0); }
    void AddSelectCount() { UpdateSelectCount(m_nSelectCount + 1); }
    void DelSelectCount() { UpdateSelectCount(m_nSelectCount - 1); }
    int GetSelectCount() const { return m_nSelectCount; }

private:
    void UpdateSelectCount(int nCount);

    engine::Handle<engine::ProgressBar> m_progressCount;
    engine::Handle<engine::Sprite> m_spriteSelectCount;
    engine::Handle<engine::Label> m_labelSelectCount;
    int m_nItemTargetCount = 0, m_nSelectCount = 0;
};

/// The owned pieces of one grade that have copies to spare.
class UIEquipComposeList : public UIListBase {
public:
    void Describe(engine::Fields& fields) override;

    void SetEvent(CorvaneEventListenerUIItemParam selectItemEvent) { OnSelectItemEvent = std::move(selectItemEvent); }
    void UpdateList(const PlayerGameInfo& gameInfo, EQUIP_GRADE eSortType, int nMinLevel);
    /// A copy of the item has left its slot.
    void SubSelectItem(const std::shared_ptr<ItemInfo>& item);
    UIListItemBase* SelectItemByIndex(int nIndex) override;

private:
    engine::Handle<engine::Node> m_objEmpty;
    CorvaneEventListenerUIItemParam OnSelectItemEvent;
};
