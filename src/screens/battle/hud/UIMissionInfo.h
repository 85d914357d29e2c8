#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "foundation/math/Fader.h"
#include "player/PlayerListeners.h"

namespace engine {
class ClipPlayer;
class Label;
class Sprite;
}  // namespace engine

class QuestInfo;

/// The scroll that shows the current mission. When that is done, it is stamped, shows the reward and rolls up.
class UIMissionInfo : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// The listener is raised once the scroll has rolled up.
    void SetEvent(CorvaneEventListenertQuestInfoParam missionRewardEvent) {
        OnMissionRewardEvent = std::move(missionRewardEvent);
    }
    void SetInfo(std::shared_ptr<QuestInfo> missionInfo);
    void UpdateMissionInfo();

private:
    void OnFrame() override;
    engine::Routine Unroll();
    engine::Routine ShowReward();
    /// Eases a value in real time, and hands each step to `apply`.
    engine::Routine Ease(float fFrom, float fTo, void (UIMissionInfo::*apply)(float));
    void SetOpening(float fOpening);
    void LiftRewardCount(float fLift);
    void HideReward();

    engine::Handle<engine::Node> m_tranL, m_tranR, m_objClear, m_objReward, m_objRewardCount;
    engine::Handle<engine::Sprite> m_spriteBG, m_spriteReward;
    engine::Handle<engine::Label> m_labelMissionInfo, m_labelRewardCount;
    engine::Handle<engine::ClipPlayer> m_aniClear, m_aniReward;
    std::shared_ptr<QuestInfo> m_MissionInfo;
    double m_dShownCount = 0;
    Fader m_Fader;
    bool m_bShowReward = false;
    CorvaneEventListenertQuestInfoParam OnMissionRewardEvent;
};
