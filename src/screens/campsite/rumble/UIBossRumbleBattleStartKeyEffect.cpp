/*
 * Grows the node up to double its size while fading it out, both from one fader value on unscaled
 * time, so a changed game speed does not alter it.
 */
#include "screens/campsite/rumble/UIBossRumbleBattleStartKeyEffect.h"

#include "engine/scene/World.h"
#include "ui/RUITools.h"

using namespace RUITools;

QUORVI_COMPONENT(UIBossRumbleBattleStartKeyEffect);

void UIBossRumbleBattleStartKeyEffect::OnFrame() {
    if (IsDone()) return;
    m_fader.Update(engine::UnscaledDeltaTime());
    GetNode().SetLocalScale(engine::Vec3(1 + m_fader.GetCurValue()));
    SetAlpha(&GetNode(), 1 - m_fader.GetCurValue());
}
