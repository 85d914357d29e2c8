#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/World.h"
#include "foundation/CorvaneEventListener.h"
#include "player/PlayerListeners.h"

/// The online services as the framework's screens see them. Unplugged, nobody can sign in and no video is ready.
class UIOnline {
public:
    static UIOnline& Get() { return engine::TheWorld().Get<UIOnline>(); }
    virtual ~UIOnline() = default;

    virtual bool IsSocialAuthenticated() { return false; }
    virtual void SocialLogin() {}
    virtual void SocialLogOut() {}
    virtual bool IsSignInProcessDone() { return true; }
    virtual void ShowLeaderBoardUI() {}
    virtual void ShowAchievementUI() {}

    virtual void OnGoogleLoginComplete() {}
    virtual bool GetCloudDataComplete() { return true; }
    virtual void OnCloudDataSyc() {}
    /// Empty when no cloud save is known.
    virtual std::string GetCloundLastSaveDateTime() { return {}; }

    virtual bool IsShowableAds() { return false; }
    /// The same, after asking the networks afresh.
    virtual bool ForceCheckAds() { return IsShowableAds(); }
    /// Raises exactly one of the three listeners.
    virtual void ShowAds(const rtDataShop* /*rewardItem*/, CorvaneEventListenerShopItemDataIntParam /*finished*/,
                         CorvaneEventListener /*skipped*/, CorvaneEventListener failed) {
        failed();
    }

    /// Of the first running league; the year 1 when there is none.
    virtual engine::DateTime GetLeagueStartDateTime() { return {}; }
    virtual engine::DateTime GetLeagueEndDateTime() { return {}; }
};
