#pragma once

#include "player/items/ItemInfo.h"

/// A battle consumable. In the boss rumble only a part of the stock may be used, which is then the count it answers.
class GameItemInfo : public ItemInfo {
public:
    void SetGameItemData(const rtDataGameItem* itemData, std::shared_ptr<CItemBaseInfo> baseInfo);
    void AddCount(double dAddCount) override;
    double GetItemCount() const override;

    void SetUsableItemCountToBossRumble(double dCount);
    void SetBossRumbleDone();

    GAMEITEM_TYPE GetGameItemType() const;
    /// The share of HP that a potion heals, or the time scale of the game-speed item.
    float GetItemValue() const;
    /// Null when the row links no skill.
    const std::shared_ptr<SkillInfo>& GetSkillInfo() const { return m_SkillInfo; }

private:
    const rtDataGameItem* m_GameItemData = nullptr;
    std::shared_ptr<SkillInfo> m_SkillInfo;
    double m_dUsableItemCount = 0;
    bool m_bBossRumble = false;
};
