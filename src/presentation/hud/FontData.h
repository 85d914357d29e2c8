#pragma once

#include <string>

#include "engine/core/Curve.h"
#include "engine/widgets/Label.h"

QUORVI_ENUM_CLASS(LabelEffect, None, Shadow, Outline);

/// A named style of floating text: its letters, and how it moves over the seconds that it is shown.
struct FontData {
    void Describe(engine::Fields& fields);
    void ApplyTo(engine::Label& label) const;

    std::string m_Key = "Unkown";
    /// None for the language's own font.
    engine::Handle<engine::Font> m_TrueFont;
    int m_FontSize = 16;
    engine::Color m_DefaultColor;
    engine::Vec2 m_Spacing;
    engine::FontStyle m_FontStyle = engine::FontStyle::Normal;
    bool m_ApplyGradient = false;
    engine::Color m_GradientTop, m_GradientBottom{0.5f, 0.5f, 0.5f, 1};
    LabelEffect m_EffectStyle = LabelEffect::None;
    engine::Color m_EffectColor = engine::kBlack;
    engine::Vec2 m_EffectDistance{1, 1};
    engine::Overflow m_OverFlowMethod = engine::Overflow::ResizeFreely;

    float m_Duration = 1;
    engine::Vec2 m_OffsetCurveScale{1, 1};
    float m_ScaleCurveScale = 1;
    engine::Curve m_OffsetCurve = engine::Curve::Linear({{1, 1}});
    engine::Curve m_ScaleCurve = m_OffsetCurve, m_AlphaCurve = m_OffsetCurve;
};
