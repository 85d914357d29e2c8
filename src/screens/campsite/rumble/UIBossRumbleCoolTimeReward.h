#pragma once

#include <memory>
#include <string>

#include "engine/core/DateTime.h"
#include "foundation/CorvaneEventListener.h"
#include "player/PlayerTypes.h"
#include "ui/popups/UIPopUp.h"
#include "ui/popups/UI_ID.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine
class COpenCoolTimeItemInfo;
class UIBossRumbleResultList;
class UIButtonEffect;
class rtDataRandomBox;

/// How long a chest still waits, and what it costs not to.
struct ChestWait {
    static ChestWait Of(const COpenCoolTimeItemInfo& chest, const rtDataRandomBox& box);

    engine::Duration m_remainTime;
    bool m_bOpenAble = false;
    /// In gems.
    int m_nTimeCost = 0;
};

/// Offers what can be done with one chest: unlock it, shorten its wait by a video, open it for gems, or open it.
class UIBossRumbleCoolTimeRewardCheck : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;

    UI_ID GetPopUIID() const override { return UI_BOSSRUMBLECOOLTIMEREWARDCHECK; }
    void SetEvent(CorvaneEventListener unlockEvent, CorvaneEventListener openImmediatelyEvent,
                  CorvaneEventListener adsFinishEvent, CorvaneEventListener openEvent);
    /// `bAnotherOpened` says that some chest is being unlocked, which may be this one.
    void SetInfo(std::shared_ptr<COpenCoolTimeItemInfo> chest, const rtDataRandomBox* box, bool bAnotherOpened);
    void OnClickUnLock() { Answer(OnCoolTimeRewardUnlockEvent); }
    void OnClickOpen() { Answer(OnCoolTimeRewardOpenEvent); }
    void OnClickImmediately() { Answer(OnCoolTimeRewardOpenImmedialtyEvent); }
    void OnClickADS();

private:
    void OnFrame() override;
    void Answer(const CorvaneEventListener& listener);

    std::shared_ptr<COpenCoolTimeItemInfo> m_CoolTimeItemInfo;
    const rtDataRandomBox* m_dataRewardItem = nullptr;
    bool m_bAnotherOpened = false;
    engine::Handle<engine::Sprite> m_spriteIcon;
    engine::Handle<engine::Label> m_labelRemainTime, m_labelDescription, m_labelCostImmediately, m_labelCostADS;
    engine::Handle<engine::Node> m_objUnlock, m_objOpen, m_objOpenImmediately, m_objADS;
    engine::Handle<UIButtonEffect> m_btnADSEffect;
    CorvaneEventListener OnCoolTimeRewardUnlockEvent, OnCoolTimeRewardOpenImmedialtyEvent,
        OnCoolTimeRewardADSFinishEvent, OnCoolTimeRewardOpenEvent;
};

/// Lists what a chest gave.
class UIBossRumbleCoolTimeReward : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;

    UI_ID GetPopUIID() const override { return UI_BOSSRUMBLECOOLTIMEREWARD; }
    /// The description is a text key, which the label reads again in each language.
    void SetInfo(const ItemRecordList& listReward, std::string_view strDescriptionKey);

private:
    engine::Handle<UIBossRumbleResultList> m_RewardResultList;
    engine::Handle<engine::Label> m_labelDescription;
};
