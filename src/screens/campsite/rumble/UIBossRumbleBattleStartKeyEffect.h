#pragma once

#include "engine/scene/Component.h"
#include "foundation/math/Fader.h"

/// Swells and fades its widget, as the key is spent.
class UIBossRumbleBattleStartKeyEffect : public engine::Component {
public:
    void StartEffect() { m_fader.Start(0, 1, 0.6f, VelmorMath::easeOutQuad); }
    bool IsDone() const { return !m_fader.IsDoing(); }

private:
    void OnFrame() override;

    Fader m_fader;
};
