#pragma once

#include "online/ads/AdNetwork.h"
#include "ui/popups/UIPopUp.h"

/// Takes the place of a rewarded video: it says so, counts down and closes. Closing it sooner is a skip.
class UIVideoCard : public UIPopUp {
public:
    static constexpr float kSeconds = 5;

    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_VIDEO_CARD; }
    void CloseWindow() override;

    void Play(AdNetwork::ResultListener done);

private:
    void OnFrame() override;
    void OnDestroyed() override;
    void ShowRemainTime();

    engine::Handle<engine::Label> m_labelSeconds;
    engine::Handle<engine::ProgressBar> m_barProgress;
    float m_fRemainTime = 0;
    AdNetwork::ResultListener OnResultEvent;
};

/// The embedded network, whose one video is the card.
class VideoCardNetwork : public AdNetwork {
public:
    bool IsReady() const override { return true; }
    bool Show(ResultListener done) override;
};
