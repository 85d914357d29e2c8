/*
 * Aims the editor's camera at the character on show and plays its shake clips. Following a unit
 * sets the starting view and hands its node to ToolCamera; from then on the aim height is renewed
 * on each frame.
 */
#include "tools/character/CharacterToolCameraManager.h"

#include "engine/scene/Fields.h"
#include "tools/framework/CheckerKeyState.h"

namespace CorvaneTool {

QUORVI_COMPONENT(CharacterToolCameraManager);

void CharacterToolCameraManager::Describe(engine::Fields& fields) {
    ToolCamera::Describe(fields);
    fields.Add("m_AniCameraEffect", m_AniCameraEffect);
}

void CharacterToolCameraManager::OnFirstFrame() {
    SetZoomSpeed(50);
    SetMoveSpeed(10);
    ToolCamera::OnFirstFrame();
}

void CharacterToolCameraManager::OnFrame() {
    CheckerKeyState::Instance()->UpdateKeyMouseControl();
    ToolCamera::OnFrame();
    // Aims at the middle of the body: a collider 1.8 high gives an offset of 0.9.
    if (m_unitTarget) m_vCameraTargetPosOffset.y = m_unitTarget->GetColHeight() / 2;
}

void CharacterToolCameraManager::EnableFollowTarget(CharacterToolUnit& unit) {
    m_unitTarget = &unit;
    m_vCameraDir = -unit.GetDirection();
    m_fRadiansRotX = 0;
    m_fRadiansRotY = engine::kPi / 2;
    m_fCameraDis = 2;
    // Picks the ToolCamera overload that takes a node, so this does not call itself.
    EnableFollowTarget(&unit.GetNode());
}

bool CharacterToolCameraManager::OnEvent_PlayCameraEffect(const AniEventInfo& eventInfo) {
    const auto* shake = eventInfo.As<AniEvent_String>();
    if (shake) PlayCameraEffect(shake->m_strValue);
    // Tells the sender whether the event was of the string kind. An event with an empty name still
    // counts as handled, though nothing plays.
    return shake != nullptr;
}

void CharacterToolCameraManager::PlayCameraEffect(const std::string& strAni) {
    if (!strAni.empty()) m_AniCameraEffect->Play(strAni);
}

}  // namespace CorvaneTool
