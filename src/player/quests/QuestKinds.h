#pragma once

#include <set>

#include "player/quests/QuestInfo.h"

/// Gives a family of quests its type.
template <QuestType kType, class Family = QuestInfo>
class QuestOfType : public Family {
public:
    QuestType GetQuestType() const override { return kType; }
};

/// Counts items by their index or their groups.
class ItemQuest : public QuestInfo {
protected:
    bool AddIndexConditionCount(const ItemInfo& item, double dCount) override;
    bool AddGroupIDConditionCount(const ItemInfo& item, double dCount) override;
};

/// The same, with numbers so large that they are shown in short form.
class BulkItemQuest : public ItemQuest {
protected:
    std::string FormatCount(double dCount) const override;
};

/// Is told a standing rather than an increase, and the standing may fall.
class StandingQuest : public QuestInfo {
public:
    bool AddConditionCount(double dCount, int nConditionParam) override;
};

class QuestRevival final : public QuestOfType<QT_Revival> {};
class QuestSkillUse final : public QuestOfType<QT_SkillUse> {};
class QuestADSPlay final : public QuestOfType<QT_ADSPlay> {};
class QuestItemUse final : public QuestOfType<QT_ItemUse, BulkItemQuest> {};
class QuestStageGoal final : public QuestOfType<QT_StageGoal, StandingQuest> {};
/// Whatever their names suggest, the first goes by one run and the second adds the runs up.
class QuestBossRumbleKillCount final : public QuestOfType<QT_BossRumbleKillCount, StandingQuest> {};
class QuestBossRumbleMaxKillCount final : public QuestOfType<QT_BossRumbleMaxKillCount> {};

/// The platform hears of levels through `QuestManager::SetLevelUpAchievement` instead.
class QuestUserLevelUp final : public QuestOfType<QT_UserLevel> {
    bool AddConditionCount(double dCount, int nConditionParam) override;
    void SendSocialAchievement() const override {}
    void OpenSocialAchievement(const rtDataAchievement&) const override {}
};

/// On the platform the first rebirth is unlocked, not counted.
class QuestRebirth final : public QuestOfType<QT_Rebirth> {
    void SendSocialAchievement() const override;
};

class QuestStageClear final : public QuestOfType<QT_StageClear> {
    bool AddConditionCount(double dCount, const std::vector<int>& arrayConditionParam) override;
};

/// The one kind whose steps each start from 0.
class QuestShopUse final : public QuestOfType<QT_ShopUse, ItemQuest> {
    void NextQeust() override;
};

/// Its grades are 1 for a monster and 2 for a boss.
class QuestMonsterKill final : public QuestOfType<QT_MonsterKill> {
    bool AddIndexConditionCount(const QuestUnit& unit, int nCount) override;
    bool AddGroupIDConditionCount(const QuestUnit& unit, int nCount) override;
    bool AddGradeConditionCount(const QuestUnit& unit, int nCount) override;
};

class QuestItemAccrue final : public QuestOfType<QT_ItemAccrue, ItemQuest> {
    std::string GetQuestDescription() const override;
};

/// Goes by what is held, so spending lowers it.
class QuestItemGet final : public QuestOfType<QT_ItemGet, BulkItemQuest> {
    void AddConditionCount(double dCount) override { SetFallingProgress(GetQuestConditonCount() + dCount); }
};

class QuestItemEnchant final : public QuestOfType<QT_ItemEnchant, ItemQuest> {
    bool AddGradeConditionCount(const ItemInfo& item, double dCount) override;
};

/// Counts the different items of some groups that are owned, each as one.
class QuestItemCollection final : public QuestOfType<QT_ItemCollection, BulkItemQuest> {
public:
    /// Recounts from the player's items, as which of them were counted is not saved.
    void InitItemCollection(const ItemList& listItemInfo);

private:
    bool AddIndexConditionCount(const ItemInfo&, double) override { return false; }
    bool AddGroupIDConditionCount(const ItemInfo& item, double dCount) override;
    /// Whether the item belongs to the collection and was not in it yet.
    bool Collect(const ItemInfo& item);

    std::set<int> m_listCollectionIndex;
};
