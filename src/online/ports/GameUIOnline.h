/*
 * Implements the UIOnline interface, so that screens depend on it and not on the managers behind
 * it. The class has no fields, so one object can serve every screen.
 */
#pragma once

#include "ui/ports/UIOnline.h"

/// Leads the screens' calls to the managers of this layer.
class GameUIOnline : public UIOnline {
public:
    bool IsSocialAuthenticated() override;
    void SocialLogin() override;
    void SocialLogOut() override;
    bool IsSignInProcessDone() override;
    void ShowLeaderBoardUI() override;
    void ShowAchievementUI() override;

    void OnGoogleLoginComplete() override;
    bool GetCloudDataComplete() override;
    void OnCloudDataSyc() override;
    std::string GetCloundLastSaveDateTime() override;

    bool IsShowableAds() override;
    bool ForceCheckAds() override;
    // The listeners are taken by value because they are moved on to the ad manager.
    void ShowAds(const rtDataShop* rewardItem, CorvaneEventListenerShopItemDataIntParam finished,
                 CorvaneEventListener skipped, CorvaneEventListener failed) override;

    engine::DateTime GetLeagueStartDateTime() override;
    engine::DateTime GetLeagueEndDateTime() override;
};
