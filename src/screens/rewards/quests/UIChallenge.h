/*
 * Declares the challenge popup and the popup for its box rewards. The two share no state: the
 * first opens the second and hands it a list of items.
 */
#pragma once

#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "player/PlayerListeners.h"
#include "ui/popups/UIPopUp.h"

class PlayerGameInfo;
class UIChallengeList;

/// Lists the challenges, above the two boxes that open after five and after ten of them.
class UIChallenge : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_CHALLENGE; }
    using UIPopUp::Init;
    void Init(CorvaneEventListenertQuestInfoParam rewardEvent);
    // Has to come before a click on a box, since the click handlers read the player's state
    // directly.
    void SetInfo(PlayerGameInfo* gameInfo);
    void RefreshChallengeInfo();
    void OnClickReward5();
    void OnClickReward10();

private:
    // Needs the player to be set, which RefreshChallengeInfo checks before calling it.
    void UpdateGuardianBoxGage();
    // The argument is how many rewards to ask for, not which box: 1 for the small one and 5 for
    // the large one.
    void OpenBox(int nRewardCount);

    engine::Handle<PlayerGameInfo> m_getPlayerGameInfo;
    engine::Handle<UIChallengeList> m_ChallengeList;
    engine::Handle<engine::ProgressBar> m_progress5, m_progress10;
    engine::Handle<engine::Label> m_label5, m_label10;
};

/// Shows what one of those boxes gave.
class UIChallengeCountReward : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_CHALLENGE_COUNT_REWARD; }
    void SetInfo(const ItemList& listItem);

private:
    engine::Routine ShowRewards(ItemList listItem);
    // The slot is an index into m_RewardItemIcon, from 0 to 4.
    void ShowReward(size_t nSlot, const ItemInfo& itemInfo);

    engine::Handle<engine::Label> m_labelDescription;
    std::array<engine::Handle<engine::Sprite>, 5> m_RewardItemIcon;
};
