/*
 * Describes the unit marker's text label to the engine.
 */
#include "tools/map/markers/ToolObjectUnit.h"

#include "engine/scene/Fields.h"

QUORVI_COMPONENT(ToolObjectUnit);

void ToolObjectUnit::Describe(engine::Fields& fields) { fields.Add("m_Text", m_Text); }
