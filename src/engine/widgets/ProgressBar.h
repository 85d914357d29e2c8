#pragma once

#include "engine/scene/Component.h"

namespace engine {

class Sprite;

/// Shows a share by the fill of a sprite: `bar`, or else the last sprite among its children, or else its own.
class ProgressBar : public Component {
public:
    void Describe(Fields& fields) override;

    float GetValue() const { return m_value; }
    /// Clamped to 0..1.
    void SetValue(float value);
    Sprite* Bar();

private:
    void OnCreated() override { SetValue(m_value); }

    Handle<Sprite> m_bar;
    float m_value = 1;
};

}  // namespace engine
