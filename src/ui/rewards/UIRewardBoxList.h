#pragma once

#include <memory>

#include "data/records/CommDefine.h"
#include "foundation/CorvaneEventListener.h"
#include "ui/lists/GradeStars.h"
#include "ui/lists/UIListBase.h"

class CItemBaseInfo;

/// A reward that has come out of the chest.
class UIRewardBoxItem : public UIListItemBase {
public:
    void Describe(engine::Fields& fields) override;

    /// A reward whose row has left the tables shows without an icon.
    void SetInfo(const CItemBaseInfo& itemInfo);
    void SetEquipGrade(EQUIP_GRADE eGrade);
    /// Celebrates its arrival.
    void SetOpen();
    void SetWarning(std::string_view strWarning);

private:
    GradeStars m_stars;
    engine::Handle<engine::Sprite> m_spriteItemIcon, m_spriteEquipItemBack;
    engine::Handle<engine::Label> m_labelCount, m_labelWarning;
    engine::Handle<engine::Node> m_objWarning;
};

/// The strip of opened rewards, newest first.
class UIRewardBoxList : public UIListBase {
public:
    void InitData();
    void SetInfo(const CItemBaseInfo& addItemBaseInfo);
    /// Raised with true whenever the strip is refilled, which tells that the player is looking at it.
    void SetEvent(CorvaneEventListenerBoolParam pressEvent) { OnPressEvent = std::move(pressEvent); }

private:
    void UpdateList();
    void UpdateDragList(int nStartIndex) override;

    /// Copies, since granting a reward may change its record.
    std::vector<std::shared_ptr<const CItemBaseInfo>> m_listRewardItem;
    CorvaneEventListenerBoolParam OnPressEvent;
};
