#pragma once

#include "presentation/hud/HUD.h"

namespace engine {
class ProgressBar;
}

/// The HP bar over a unit's head.
class HUDViewUnitGage : public HUD {
public:
    void Describe(engine::Fields& fields) override;
    HUD_TYPE GetHUDType() const override { return HUD_GAGE; }
    void SetHpGage(float fHpRate);

private:
    engine::Handle<engine::ProgressBar> m_HpProgress;
};

/// That of the hero's clones.
class HUDViewOneSelfUnitGage : public HUDViewUnitGage {
public:
    HUD_TYPE GetHUDType() const override { return HUD_ONESELF_GAGE; }
};

/// A wider one.
class HUDViewUnitGage2 : public HUDViewUnitGage {
public:
    HUD_TYPE GetHUDType() const override { return HUD_GAGE2; }
};
