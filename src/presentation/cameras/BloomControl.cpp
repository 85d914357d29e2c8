/*
 * Copies four values set in the scene to the bloom on the same node, once, on the first frame;
 * later changes to the fields do not reach it.
 */
#include "presentation/cameras/BloomControl.h"

#include "engine/render/ImageEffects.h"

QUORVI_COMPONENT(BloomControl);

void BloomControl::Describe(engine::Fields& fields) {
    fields.Add("m_AOSIntensity", m_AOSIntensity);
    fields.Add("m_AOSThreshold", m_AOSThreshold);
    fields.Add("m_AOSBlurIterations", m_AOSBlurIterations);
    fields.Add("m_AOSSampleDistance", m_AOSSampleDistance);
}

void BloomControl::OnFirstFrame() {
    auto* bloom = GetNode().Get<engine::Bloom>();
    // A node without bloom is left as it is.
    if (!bloom) return;
    bloom->m_intensity = m_AOSIntensity;
    bloom->m_threshold = m_AOSThreshold;
    bloom->m_iterations = m_AOSBlurIterations;
    bloom->m_spread = m_AOSSampleDistance;
}
