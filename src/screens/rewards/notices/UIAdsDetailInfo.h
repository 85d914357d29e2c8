/*
 * Declares a popup that leaves the playing of the video to its owner: SetEvent stores a listener,
 * SetInfo fills the view, and the play button runs the listener.
 */
#pragma once

#include "engine/widgets/Sprite.h"
#include "foundation/CorvaneEventListener.h"
#include "ui/popups/UIPopUp.h"

class rtDataShop;

/// Offers a video, and shows what watching it gives.
class UIAdsDetailInfo : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_ADS_REWARD_ITEM_INFO; }
    void SetEvent(CorvaneEventListener playADSEvent) { OnPlayADSEvent = std::move(playADSEvent); }
    void SetInfo(const rtDataShop* rewardItemData);
    // Does not close the popup. SetEvent has to come before the first click.
    void OnClickPlay() { OnPlayADSEvent(); }

private:
    const rtDataShop* m_rewardItemData = nullptr;
    engine::Handle<engine::Sprite> m_spriteRewardItem;
    engine::Handle<engine::Label> m_labelRewardItemDescription, m_labelRewardCount;
    CorvaneEventListener OnPlayADSEvent;
};
