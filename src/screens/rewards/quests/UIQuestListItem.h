/*
 * Declares a quest's row and the achievement row built on it. The owning list gives a row its
 * listener through SetEvent and its quest through the virtual SetInfo, so the same calls serve
 * both kinds of row.
 */
#pragma once

#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "player/PlayerListeners.h"
#include "ui/lists/UIListItemBase.h"

class UIButtonEffect;

/// A quest with its progress and its reward button.
class UIQuestListItem : public UIListItemBase {
public:
    void Describe(engine::Fields& fields) override;
    void SetEvent(CorvaneEventListenertQuestInfoParam rewardEvent) { OnRewardEvent = std::move(rewardEvent); }
    virtual void SetInfo(std::shared_ptr<QuestInfo> questInfo);
    void OnClickReward();

    bool IsQuestDone() const;
    float IsQuestProcessRate() const;
    // 0 when the row has no quest yet.
    int GetAchievementListIndex() const;

protected:
    // Null until the first SetInfo; shared with the quest's other holders, and handed to the
    // listener on a claim.
    std::shared_ptr<QuestInfo> m_QuestInfo;
    // Protected because the achievement row replaces its picture.
    engine::Handle<engine::Sprite> m_spriteQuestIcon;

private:
    // Done, but the reward not yet taken.
    bool CanClaim() const;

    engine::Handle<engine::Sprite> m_spriteRewardIcon;
    engine::Handle<engine::Label> m_labelQuestName, m_labelQuestDescription, m_labelRewardCount, m_labelConditionCount,
        m_labelReward;
    engine::Handle<engine::ProgressBar> m_progressConditionCount;
    engine::Handle<UIButtonEffect> m_UIButtonEffect;
    engine::Handle<engine::Node> m_objRewarded;
    CorvaneEventListenertQuestInfoParam OnRewardEvent;
};

/// An achievement chain at its present step. A chain that is finished is not shown.
class UIAchievementListItem : public UIQuestListItem {
public:
    void Describe(engine::Fields& fields) override;
    void SetInfo(std::shared_ptr<QuestInfo> questInfo) override;

private:
    engine::Handle<engine::Label> m_labelAchievementTargetCount;
};
