#pragma once

#include "presentation/hud/HUD.h"

namespace engine {
class ClipPlayer;
}

/// The mark of a critical hit, which lasts as long as its clip.
class HUDCritical : public HUD {
public:
    void Describe(engine::Fields& fields) override;
    HUD_TYPE GetHUDType() const override { return HUD_Critical; }
    void SetInfo(PresentedUnit* unit, const engine::Vec3& vStartPos);
    void OnUpdate() override;

private:
    engine::Handle<engine::ClipPlayer> m_Ani;
};
