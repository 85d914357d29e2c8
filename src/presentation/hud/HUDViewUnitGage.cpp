/*
 * Passes the HP rate unchanged to the progress bar that Describe exposes; the three gauges
 * registered here share that code.
 */
#include "presentation/hud/HUDViewUnitGage.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/ProgressBar.h"

QUORVI_COMPONENT(HUDViewUnitGage);
QUORVI_COMPONENT(HUDViewOneSelfUnitGage);
QUORVI_COMPONENT(HUDViewUnitGage2);

void HUDViewUnitGage::Describe(engine::Fields& fields) { fields.Add("m_HpProgress", m_HpProgress); }

void HUDViewUnitGage::SetHpGage(float fHpRate) { m_HpProgress->SetValue(fHpRate); }
