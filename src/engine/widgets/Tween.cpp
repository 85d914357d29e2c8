/*
 * Moves a progress between 0 and 1 by each frame's unscaled time and writes the eased mix of those
 * spans that are set to the node. Playing picks the direction and enables the component; the frame
 * step then waits out the delay, advances, and treats the end according to the loop.
 */
#include "engine/widgets/Tween.h"

#include "engine/scene/World.h"
#include "engine/widgets/Widget.h"

namespace engine {

QUORVI_COMPONENT(Tween);

void Tween::Describe(Fields& fields) {
    fields.Add("alpha", m_alpha);
    fields.Add("color", m_color);
    fields.Add("at", m_position);
    fields.Add("turn", m_turn);
    fields.Add("scale", m_scale);
    fields.Add("seconds", m_seconds);
    fields.Add("delay", m_delay);
    fields.Add("loop", m_loop);
    fields.Add("ease", m_ease);
    fields.Add("finished", m_finished);
}

void Tween::Play(bool forward) {
    m_forward = forward;
    SetEnabled(true);
    // Called directly so that a tween which is already enabled starts over as well. A second call
    // changes nothing, as progress has by then left the end.
    OnEnabled();
}

void Tween::Rewind() {
    m_progress = m_waited = 0;
    m_forward = true;
    Apply();
}

void Tween::OnEnabled() {
    // Only a tween at its end jumps back and waits again; one stopped midway goes on without a new
    // delay.
    if (m_progress == (m_forward ? 1 : 0)) {
        m_progress = 1 - m_progress;
        m_waited = 0;
    }
    Apply();
}

void Tween::OnFrame() {
    m_waited += UnscaledDeltaTime();
    if (m_waited <= m_delay) return;
    // The frame in which the delay runs out counts only the time beyond it: with a delay of 0.5
    // and 0.52 waited, 0.02 seconds. A duration of zero finishes in one step.
    const float step = m_seconds > 0 ? std::min(UnscaledDeltaTime(), m_waited - m_delay) / m_seconds : 1;
    m_progress += m_forward ? step : -step;

    const bool atEnd = m_forward ? m_progress >= 1 : m_progress <= 0;
    if (atEnd && m_loop == TweenLoop::Repeat) m_progress = Wrap(m_progress, 1);
    if (atEnd && m_loop == TweenLoop::PingPong) {
        // Reflects the overshoot, so 1.1 becomes 0.9 and -0.1 becomes 0.1, and no time is lost at
        // the turn.
        m_progress = m_forward ? 2 - m_progress : -m_progress;
        m_forward = !m_forward;
    }
    m_progress = Clamp01(m_progress);
    Apply();
    if (!atEnd || m_loop != TweenLoop::Once) return;
    // Disabled before the callback, so that a callback may play the tween again and have it stay
    // enabled.
    SetEnabled(false);
    m_finished();
}

void Tween::Apply() {
    // Not `Lerp`, which would cut off an ease that swings past its end.
    const auto now = [t = Eased(m_ease, m_progress)](const auto& span) { return span[0] * (1 - t) + span[1] * t; };
    Node& node = GetNode();
    if (m_position) node.SetLocalPosition(now(*m_position));
    if (m_turn) node.SetLocalAngles({0, 0, now(*m_turn)});
    if (m_scale) node.SetLocalScale(Vec3(now(*m_scale)));
    if (auto* widget = m_color ? node.Get<Widget>() : nullptr) widget->SetColor(now(*m_color));
    if (auto* element = m_alpha ? node.Get<Element>() : nullptr) element->SetAlpha(now(*m_alpha));
}

}  // namespace engine
