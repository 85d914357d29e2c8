/*
 * Loads a text style and puts its fixed part on a label. Colour, duration and curves are left out
 * of ApplyTo, because the text element that owns the label handles those itself.
 */
#include "presentation/hud/FontData.h"

#include "engine/scene/Fields.h"

void FontData::Describe(engine::Fields& fields) {
    fields.Add("m_Key", m_Key);
    fields.Add("m_TrueFont", m_TrueFont);
    fields.Add("m_FontSize", m_FontSize);
    fields.Add("m_DefaultColor", m_DefaultColor);
    fields.Add("m_Spacing", m_Spacing);
    fields.Add("m_FontStyle", m_FontStyle);
    fields.Add("m_ApplyGradient", m_ApplyGradient);
    fields.Add("m_GradientTop", m_GradientTop);
    fields.Add("m_GradientBottom", m_GradientBottom);
    fields.Add("m_EffectStyle", m_EffectStyle);
    fields.Add("m_EffectColor", m_EffectColor);
    fields.Add("m_EffectDistance", m_EffectDistance);
    fields.Add("m_OverFlowMethod", m_OverFlowMethod);
    fields.Add("m_Duration", m_Duration);
    fields.Add("m_OffsetCurveScale", m_OffsetCurveScale);
    fields.Add("m_OffsetCurve", m_OffsetCurve);
    fields.Add("m_ScaleCurveScale", m_ScaleCurveScale);
    fields.Add("m_ScaleCurve", m_ScaleCurve);
    fields.Add("m_AlphaCurve", m_AlphaCurve);
}

void FontData::ApplyTo(engine::Label& label) const {
    label.SetFont(m_TrueFont);
    label.SetFontSize(m_FontSize);
    label.SetSpacing(m_Spacing);
    label.SetFontStyle(m_FontStyle);
    // Labels are reused with other styles, so a style without a gradient has to set plain white to
    // clear the last one.
    label.SetGradient(m_ApplyGradient ? m_GradientTop : engine::kWhite,
                      m_ApplyGradient ? m_GradientBottom : engine::kWhite);
    // Both effects are set every time, and the one not chosen gets zero. An outline with distance
    // (2, 3) gives a stroke of 2, from x alone, and no shadow.
    label.SetStroke(m_EffectStyle == LabelEffect::Outline ? m_EffectDistance.x : 0, m_EffectColor);
    label.SetShadow(m_EffectStyle == LabelEffect::Shadow ? m_EffectDistance : engine::Vec2(0), m_EffectColor);
    label.SetOverflow(m_OverFlowMethod);
}
