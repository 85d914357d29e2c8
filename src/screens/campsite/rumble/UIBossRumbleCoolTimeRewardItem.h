#pragma once

#include <memory>

#include "engine/core/Listener.h"
#include "engine/scene/Component.h"

namespace engine {
class Label;
class Node;
class Sprite;
}  // namespace engine
class COpenCoolTimeItemInfo;
class rtDataRandomBox;

class UIBossRumbleCoolTimeRewardItem;
using CorvaneEventListenerUIBossRumbleCoolTimeRewardItemParam = engine::Listener<void(UIBossRumbleCoolTimeRewardItem*)>;

/// One of the lobby's four places for a chest.
class UIBossRumbleCoolTimeRewardItem : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// None, or a chest whose box the tables do not hold, leaves it empty.
    void SetInfo(std::shared_ptr<COpenCoolTimeItemInfo> chest);
    const std::shared_ptr<COpenCoolTimeItemInfo>& GetChest() const { return m_CoolTimeItemInfo; }
    void ShowUnlockEffect();
    void OnClickReward();

    /// Some chest is being unlocked.
    bool m_bAnotherOpened = false;
    /// What opening it now costs.
    int m_nTimeCost = 0;
    /// None of these is raised without a chest.
    CorvaneEventListenerUIBossRumbleCoolTimeRewardItemParam OnCoolTimeRewardUnlockEvent,
        OnCoolTimeRewardOpenImmedialtyEvent, OnCoolTimeRewardEvent;

private:
    void OnFrame() override;
    void OnCoolTimeRewardUnlock();
    void OnCoolTimeRewardOpenImmediately();
    void OnCoolTimeRewardADSFinish();
    void OnRewardOpend();

    std::shared_ptr<COpenCoolTimeItemInfo> m_CoolTimeItemInfo;
    const rtDataRandomBox* m_dataRewardItem = nullptr;
    engine::Handle<engine::Sprite> m_spriteIcon;
    engine::Handle<engine::Label> m_labelCoolTime, m_labelStopWatch, m_labelBottom, m_labelCostImmediately;
    engine::Handle<engine::Node> m_objOpen, m_objLock, m_objOpenImmediately;
    bool m_bOpenAble = false;
};
