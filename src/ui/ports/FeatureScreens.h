#pragma once

#include "engine/scene/World.h"
#include "foundation/CorvaneEventListener.h"
#include "player/PlayerListeners.h"

class PlayerGameInfo;

/// The popups of higher layers that the UI root and the mode screens open.
class FeatureScreens {
public:
    static FeatureScreens& Get() { return engine::TheWorld().Get<FeatureScreens>(); }
    virtual ~FeatureScreens() = default;

    virtual void OpenShop(PlayerGameInfo*, CorvaneEventListenerShopItemDataIntParam /*buyEvent*/) {}
    virtual void OpenChallenge(PlayerGameInfo*, CorvaneEventListenertQuestInfoParam /*rewardEvent*/) {}
    virtual void OpenAchievement(PlayerGameInfo*, CorvaneEventListenertQuestInfoParam /*rewardEvent*/) {}
    virtual void OpenAdsDetailInfo(const rtDataShop* /*rewardItem*/, CorvaneEventListener /*playEvent*/) {}
};
