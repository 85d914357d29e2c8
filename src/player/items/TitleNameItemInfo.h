#pragma once

#include "player/items/AbilityInfo.h"
#include "player/items/ItemInfo.h"

/// An owned title, whose bonuses always apply.
class TitleNameItemInfo : public ItemInfo {
public:
    void SetTitleNameData(const rtDataTitleName* itemData, std::shared_ptr<CItemBaseInfo> baseInfo);
    void SetAbility();
    /// A title is owned once: a second grant changes nothing.
    void AddCount(double dAddCount) override;

    const rtDataTitleName* GetTitleNameData() const { return m_TitleNameItemData; }
    const AbilityInfo& GetAbilityInfo() const { return m_AbilityInfo; }

private:
    const rtDataTitleName* m_TitleNameItemData = nullptr;
    AbilityInfo m_AbilityInfo;
};
