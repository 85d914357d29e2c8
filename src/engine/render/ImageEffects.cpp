/*
 * Registers two camera effects as components and lists their settings as named fields; the drawing
 * itself is not done here.
 */
#include "engine/render/ImageEffects.h"

namespace engine {

QUORVI_COMPONENT(Bloom);
QUORVI_COMPONENT(Saturation);

void Bloom::Describe(Fields& fields) {
    fields.Add("intensity", m_intensity);
    fields.Add("threshold", m_threshold);
    fields.Add("iterations", m_iterations);
    fields.Add("spread", m_spread);
}

void Saturation::Describe(Fields& fields) { fields.Add("saturation", m_saturation); }

}  // namespace engine
