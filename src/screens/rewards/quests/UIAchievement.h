#pragma once

#include "player/PlayerListeners.h"
#include "ui/popups/UIPopUp.h"

class UIAchievementList;

/// Lists the achievement chains.
class UIAchievement : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_ACHIEVEMENT; }
    using UIPopUp::Init;
    void Init(CorvaneEventListenertQuestInfoParam rewardEvent);
    void SetInfo(const QuestList& listQuest);
    /// Lists the player's chains again, in their new order.
    void RefreshQuestInfo();

private:
    engine::Handle<UIAchievementList> m_AchievementList;
};
