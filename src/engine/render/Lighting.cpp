/*
 * Registers lights with the render system while they are enabled, and works out how strongly a
 * point light shines at the moment. The lists hold plain pointers, so disabling must take them out
 * again.
 */
#include "engine/render/Lighting.h"

#include "engine/render/RenderSystem.h"

namespace engine {

QUORVI_COMPONENT(Lighting);
QUORVI_COMPONENT(PointLight);

void Lighting::Describe(Fields& fields) {
    fields.Add("sunDirection", m_daylight.sunDirection);
    fields.Add("sun", m_daylight.sun);
    fields.Add("sunStrength", m_daylight.sunStrength);
    fields.Add("sky", m_daylight.sky);
    fields.Add("ground", m_daylight.ground);
    fields.Add("fog", m_daylight.fog);
    fields.Add("fogStart", m_daylight.fogStart);
    fields.Add("fogEnd", m_daylight.fogEnd);
}

// Added at the end, so the list keeps the order in which they were enabled.
void Lighting::OnEnabled() { TheWorld().Get<RenderSystem>().m_lightings.push_back(this); }
void Lighting::OnDisabled() { std::erase(TheWorld().Get<RenderSystem>().m_lightings, this); }

void PointLight::Describe(Fields& fields) {
    fields.Add("color", m_color);
    fields.Add("strength", m_strength);
    fields.Add("range", m_range);
    fields.Add("flicker", m_flicker);
    fields.Add("overTime", m_overTime);
}

Color PointLight::CurrentColor() const {
    const double age = TheWorld().GetClock().Time() - m_enabledAt;
    // The weights add up to 1, so the waver stays within -1 and 1. A flicker of 0.3 thus moves the
    // strength between 0.7 and 1.3 times its value.
    const auto waver = static_cast<float>(0.6 * std::sin(age * 9.1) + 0.4 * std::sin(age * 17.3 + 1));
    const float envelope = m_overTime ? m_overTime->Evaluate(static_cast<float>(age)) : 1;
    return m_color * (m_strength * envelope * (1 + m_flicker * waver));
}

void PointLight::OnEnabled() {
    // Enabling it again starts both the flicker and the curve over.
    m_enabledAt = TheWorld().GetClock().Time();
    TheWorld().Get<RenderSystem>().m_pointLights.push_back(this);
}

void PointLight::OnDisabled() { std::erase(TheWorld().Get<RenderSystem>().m_pointLights, this); }

}  // namespace engine
