/*
 * Exposes the shared fields; `alpha` is the colour's own fourth component, not a separate factor.
 */
#include "engine/widgets/Element.h"

#include "engine/scene/Fields.h"

namespace engine {

void Element::Describe(Fields& fields) {
    fields.Add("color", m_color);
    fields.Add("alpha", m_color.a);
    fields.Add("depth", m_depth);
    fields.Operation("SetAlpha", &Element::SetAlpha);
}

}  // namespace engine
