#pragma once

#include <memory>
#include <optional>

#include "data/records/CommDefine.h"
#include "ui/lists/GradeStars.h"
#include "ui/lists/UIListItemBase.h"

class ItemInfo;
class rtDataItem;

/// An item's slot: icon, name, level, count, grade frame and stars. A template may leave out any of them.
class UIItem : public UIListItemBase {
public:
    void Describe(engine::Fields& fields) override;

    virtual void Init() { m_ItemInfo = nullptr; }
    /// Shows an item that the player holds; none empties the slot.
    virtual void SetInfo(std::shared_ptr<ItemInfo> itemInfo);
    /// Shows a table row, without level or count; none empties the slot.
    virtual void SetData(const rtDataItem* itemData);
    virtual void EmptySlot();
    virtual void SetEquipGrade(EQUIP_GRADE eGrade);
    /// `bMeasure` abbreviates the number, and `bPlus` puts a plus sign before it.
    virtual void SetItemCount(double dCount, bool bMeasure = false, bool bPlus = false);
    /// What the player does not own is grey.
    virtual void ShowExist(bool bExist);

    void UpdateLevelInfo();
    void SetEquipGradeStar(EQUIP_GRADE eGrade) { m_stars.Show(eGrade); }
    const std::shared_ptr<ItemInfo>& GetItemInfo() const { return m_ItemInfo; }

    std::shared_ptr<ItemInfo> m_ItemInfo;
    engine::Handle<engine::Sprite> m_Icon, m_IconBG;
    engine::Handle<engine::Label> m_labelLevel;
    engine::Handle<engine::Sprite> m_spriteEquipGrade;
    engine::Handle<engine::Label> m_labelItemName, m_labelItemCount;
    GradeStars m_stars;

private:
    /// The room kept between a level and a count on one line.
    static constexpr float kCountGap = 8;
    /// Lifts the count above the level where the two would meet on the tile's foot, and puts it back where not.
    void KeepCountClear();
    /// Where the template puts the count; known once a level or count has been shown.
    std::optional<engine::Vec3> m_countFoot;
};
