#pragma once

#include <array>
#include <optional>

#include "engine/animation/Easing.h"
#include "engine/scene/Fields.h"

namespace engine {

QUORVI_ENUM_CLASS(TweenLoop, Once, Repeat, PingPong);

/// While enabled, moves its node's alpha, colour, position, turn or scale between two values, on unscaled time. One
/// that runs once disables itself at the end.
class Tween : public Component {
public:
    void Describe(Fields& fields) override;

    /// Enables it and goes on from where it is; from the far end when it has nowhere left to go.
    void Play(bool forward = true);
    void Stop() { SetEnabled(false); }
    /// Goes back to the first values and shows them.
    void Rewind();

private:
    void OnEnabled() override;
    void OnFrame() override;
    void Apply();

    template <class T>
    using Span = std::optional<std::array<T, 2>>;
    Span<float> m_alpha, m_turn, m_scale;
    Span<Vec3> m_position;
    Span<Color> m_color;
    float m_seconds = 1, m_delay = 0;
    TweenLoop m_loop = TweenLoop::Once;
    Ease m_ease = Ease::smooth;
    Binding m_finished;

    float m_progress = 0, m_waited = 0;
    bool m_forward = true;
};

}  // namespace engine
