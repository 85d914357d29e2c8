#pragma once

#include "engine/scene/Component.h"

/// Gives the bloom on its node the scene's values.
class BloomControl : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnFirstFrame() override;

    float m_AOSIntensity = 0.8f, m_AOSThreshold = 0.75f, m_AOSSampleDistance = 1.5f;
    int m_AOSBlurIterations = 1;
};
