/*
 * Keeps a mark at its starting point until its clip ends or its unit is hidden; the unit's death
 * alone does not end it.
 */
#include "presentation/hud/HUDCritical.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Fields.h"

QUORVI_COMPONENT(HUDCritical);

void HUDCritical::Describe(engine::Fields& fields) { fields.Add("m_Ani", m_Ani); }

void HUDCritical::SetInfo(PresentedUnit* unit, const engine::Vec3& vStartPos) {
    // Restarted first, because HUD::SetInfo runs OnUpdate, which asks whether the clip is playing.
    m_Ani->Restart();
    HUD::SetInfo(unit, vStartPos, false);
}

void HUDCritical::OnUpdate() {
    if (!IsUnitShown()) m_Ani->Stop();
    m_bActive = m_Ani->IsPlaying();
}
