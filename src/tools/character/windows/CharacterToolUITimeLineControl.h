#pragma once

#include "engine/animation/Animator.h"
#include "engine/widgets/Label.h"
#include "foundation/CorvaneEventListener.h"

namespace CorvaneTool {

/// Shows how far the animation has played, with a bar that can be dragged.
class CharacterToolUITimeLineControl : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void SetAnimationData(const engine::AnimatorStateInfo& state) { m_fAnimationFullTime = state.length; }
    /// False when there is no state, or it has played to its end.
    bool OnUpdate(const engine::AnimatorStateInfo& state);
    void SetTimeBar(float fNorValue);
    float GetCurNorValue() const { return m_fCurNorValue; }
    float CalPositionX(float fNorValue) const;
    /// Kept within 0..1, since a model info with an event outside that would not compile.
    float CalTimeScale(float fX) const;

    CorvaneEventListenerfloatParam OnTimeEventBarMove;

private:
    void Move(engine::Vec2 delta);

    engine::Handle<engine::Node> m_tnStart, m_tnEnd, m_TimeBar;
    engine::Handle<engine::Label> m_labelCurTime, m_labelTotalTime;
    float m_fAnimationFullTime = 0, m_fCurNorValue = 0;
};

}  // namespace CorvaneTool
