/*
 * Turns an animator's progress into a bar position and two time labels, and a drag of the bar back
 * into progress. Both ways meet in SetTimeBar, which stores the progress as a fraction of the
 * animation in m_fCurNorValue. SetAnimationData must supply the length first, or the labels are
 * worked out from a length of 0.
 */
#include "tools/character/windows/CharacterToolUITimeLineControl.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "foundation/helpers/VelmorFuntion.h"

namespace CorvaneTool {

QUORVI_COMPONENT(CharacterToolUITimeLineControl);

void CharacterToolUITimeLineControl::Describe(engine::Fields& fields) {
    fields.Add("m_tnStart", m_tnStart);
    fields.Add("m_tnEnd", m_tnEnd);
    fields.Add("m_TimeBar", m_TimeBar);
    fields.Add("m_labelCurTime", m_labelCurTime);
    fields.Add("m_labelTotalTime", m_labelTotalTime);
    fields.Operation("Move", &CharacterToolUITimeLineControl::Move);
}

bool CharacterToolUITimeLineControl::OnUpdate(const engine::AnimatorStateInfo& state) {
    // The whole part counts finished passes and the rest is the place within the current one: 2.25
    // gives 0.25.
    const float passes = state.normalizedTime, moment = passes - std::trunc(passes);
    if (state.hash == 0 || (!state.loops && passes > 1)) return false;
    // An exact end such as 1.0 has no remainder, and would throw the bar back to the start; it is
    // shown at the end instead.
    SetTimeBar(passes >= 1 && moment == 0 ? 1 : moment);
    return true;
}

void CharacterToolUITimeLineControl::SetTimeBar(float fNorValue) {
    constexpr VelmorFuntion::RemainTimeView kView{
        .bViewMinutes = true, .bViewSeconds = true, .bViewMilliseconds = true, .bForceViewChecked = true};
    m_labelCurTime->SetText(VelmorFuntion::FormatRemainTime(m_fAnimationFullTime * fNorValue, kView));
    m_labelTotalTime->SetText(VelmorFuntion::FormatRemainTime(m_fAnimationFullTime, kView));
    m_fCurNorValue = engine::Clamp01(fNorValue);
    m_TimeBar->SetLocalPosition({CalPositionX(m_fCurNorValue), 0, 0});
}

float CharacterToolUITimeLineControl::CalPositionX(float fNorValue) const {
    return engine::Lerp(m_tnStart->LocalPosition().x, m_tnEnd->LocalPosition().x, fNorValue);
}

// The inverse of CalPositionX: with ends at 0 and 400, an x of 240 gives 0.6. The ends must differ
// in x, as their distance is the divisor.
float CharacterToolUITimeLineControl::CalTimeScale(float fX) const {
    return engine::Clamp01((fX - CalPositionX(0)) / (CalPositionX(1) - CalPositionX(0)));
}

// The drag is added to the bar's present position, so 40 units from 0.5 on a 400 wide line gives
// 0.6. Listeners are told last and get the clamped value.
void CharacterToolUITimeLineControl::Move(engine::Vec2 delta) {
    engine::LogInfo("({0}, {1})", delta.x, delta.y);
    SetTimeBar(CalTimeScale(CalPositionX(m_fCurNorValue) + delta.x));
    OnTimeEventBarMove(m_fCurNorValue);
}

}  // namespace CorvaneTool
