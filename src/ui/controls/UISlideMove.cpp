/*
 * Runs a fader over x on unscaled time and copies its value to the node, leaving y and z as they
 * are.
 */
#include "ui/controls/UISlideMove.h"

#include "engine/scene/World.h"

QUORVI_COMPONENT(UISlideMove);

void UISlideMove::StartSlideMove(bool bAppear, bool bRight, int MoveValue, float fMoveTime,
                                 VelmorMath::EaseType eEaseType) {
    // Moving right by 300, it appears from -300 to 0 and leaves from 0 to 300.
    const auto fFrom = static_cast<float>(bRight ? -MoveValue : MoveValue);
    m_faderMove.Start(bAppear ? fFrom : 0, bAppear ? 0 : -fFrom, fMoveTime, eEaseType);
    Place();
}

void UISlideMove::OnFrame() {
    if (!IsMoving()) return;
    m_faderMove.Update(engine::UnscaledDeltaTime());
    Place();
}

void UISlideMove::Place() {
    const engine::Vec3 position = GetNode().LocalPosition();
    GetNode().SetLocalPosition({m_faderMove.GetCurValue(), position.y, position.z});
}
