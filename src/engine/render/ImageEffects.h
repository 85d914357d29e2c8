#pragma once

#include "engine/scene/Fields.h"

namespace engine {

/// Makes what is bright in the picture of its node's camera glow. The glow is screened over the picture.
class Bloom : public Component {
public:
    void Describe(Fields& fields) override;

    float m_intensity = 0.8f;
    /// The brightness, 0..1, above which things glow.
    float m_threshold = 0.75f;
    int m_iterations = 1;
    /// How far each round of blurring reaches; 1 is about a hundredth of the picture's height.
    float m_spread = 1.5f;
};

/// While enabled, drains the colour from the picture of its node's camera.
class Saturation : public Component {
public:
    void Describe(Fields& fields) override;

    /// 0 is grey and 1 leaves the picture as it is.
    float m_saturation = 1;
};

}  // namespace engine
