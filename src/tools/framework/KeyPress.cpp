/*
 * Sums up frame times while the key is held, so Update belongs in every frame.
 */
#include "tools/framework/KeyPress.h"

#include "engine/scene/World.h"

namespace CorvaneTool {

void KeyPress::Update() {
    if (engine::TheWorld().GetInput().IsHeld(m_eKey))
        m_PressTime += engine::DeltaTime();
    else
        m_PressTime = 0;
}

}  // namespace CorvaneTool
