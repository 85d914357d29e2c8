#pragma once

#include "presentation/hud/FontData.h"
#include "presentation/hud/HUD.h"

/// A floating label.
class HUDText : public HUD {
public:
    void Describe(engine::Fields& fields) override;
    HUD_TYPE GetHUDType() const override { return HUD_TEXT; }
    /// The text may be a key. The preset must outlive the text.
    virtual void SetInfo(PresentedUnit* unit, std::string_view strText, const FontData& fontData,
                         const engine::Vec3& vStartPos, const engine::Color& color, bool bFollow);
    void OnLanguageChangeMode() override;

protected:
    const FontData* m_FontData = nullptr;
    engine::Handle<engine::Label> m_UILabel;
    /// The preset's font size, which the scale curve multiplies.
    float m_fOrgFontSize = 1;

private:
    std::string m_strOrgText;
};

/// A number that waits its turn, then moves, grows and fades along its preset's curves.
class HUDTextDamage : public HUDText {
public:
    HUD_TYPE GetHUDType() const override { return HUD_DAMAGE; }
    void SetInfo(PresentedUnit* unit, std::string_view strText, const FontData& fontData, const engine::Vec3& vStartPos,
                 const engine::Color& color, bool bFollow) override;
    void OnUpdate() override;
    /// Seconds since it appeared.
    float GetElapsedTime() const { return m_fElapsedTime; }

private:
    float m_fElapsedTime = 0;
};

/// The number of the gold that a unit dropped.
class HUDTextGold : public HUDTextDamage {
public:
    HUD_TYPE GetHUDType() const override { return HUD_GOLD; }
};

/// A unit's name, above its gauge.
class HUDTextViewUnitName : public HUDText {
public:
    HUD_TYPE GetHUDType() const override { return HUD_NAME; }
    void OnUpdate() override;
};
