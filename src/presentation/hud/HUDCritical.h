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
    /// The number that it bursts behind, and moves with when that number is pushed aside; none for none.
    void Accompany(const HUD* number) { m_Number = number; }
    const HUD* GetAccompanied() const {
        return m_Number && m_Number->GetUnit() == GetUnit() ? m_Number.Get() : nullptr;
    }

private:
    engine::Handle<engine::ClipPlayer> m_Ani;
    engine::Handle<const HUD> m_Number;
};
