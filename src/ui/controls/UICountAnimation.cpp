/*
 * Animates a number on a label from a base towards a target. The shown value is the base plus the
 * part of the addition that the fader has reached, and each frame moves the fader on. When it
 * ends, the target becomes the new base and the addition returns to 0. Setting a value directly
 * takes the same path, so it also ends a running count.
 */
#include "ui/controls/UICountAnimation.h"

#include <cmath>

#include "engine/scene/World.h"
#include "foundation/helpers/ValueTexts.h"
#include "player/economy/GoodsText.h"

QUORVI_COMPONENT(UICountAnimation);

namespace {

constexpr float kCountSeconds = 0.3f;

}  // namespace

void UICountAnimation::Describe(engine::Fields& fields) {
    fields.Add("m_labelCount", m_labelCount);
    fields.Add("m_animationCount", m_animationCount);
    fields.Add("m_colorChange", m_colorChange);
    fields.Add("m_bMeasureString", m_bMeasureString);
}

void UICountAnimation::OnEnabled() { Show(m_dCount); }

void UICountAnimation::Show(double dCount) {
    if (!m_bMeasureString) return RUITools::SetLabelText(m_labelCount, VelmorFuntion::PositionalNumber(dCount));
    // Only an endless amount stops at the largest figure that fits.
    RUITools::SetLabelText(m_labelCount, std::isfinite(dCount) ? UIFuntion::GetMeasureString(dCount)
                                                               : UIFuntion::GetCounterString(dCount));
}

void UICountAnimation::RestoreColor() {
    // The exchange empties the store, so a second call leaves the label's colour alone.
    if (const auto color = std::exchange(m_colorOrg, std::nullopt)) RUITools::SetColor(m_labelCount, *color);
}

void UICountAnimation::SetInfo(double dCount) {
    m_dCount = m_dTargetCount = dCount;
    m_dAddCount = 0;
    m_FaderCount.ForceEnd();
    RestoreColor();
    Show(dCount);
}

void UICountAnimation::SetMaxCount(double dCount) {
    if (dCount == m_dTargetCount) return;
    if (m_dCount == 0 || m_dCount >= dCount) return SetInfo(dCount);
    // What has been counted so far moves into the base, so a new target does not make the label
    // jump back. Halfway from 100 to 200, a new target of 300 gives a base of 150 and an addition
    // of 150.
    m_dCount += std::trunc(m_dAddCount * m_FaderCount.GetCurValue());
    m_dAddCount = dCount - m_dCount;
    m_dTargetCount = dCount;
    // Taken only when nothing is stored; otherwise a second rise during a count would save the
    // changed colour as the label's own.
    if (!m_colorOrg) m_colorOrg = RUITools::GetColor(m_labelCount);
    RUITools::SetColor(m_labelCount, m_colorChange);
    StartCounting();
}

void UICountAnimation::SetAddCount(double dAddCount) {
    // Additions pile up on the same base: 20 and then 30 on 100 aim at 150.
    m_dAddCount += dAddCount;
    m_dTargetCount = m_dCount + m_dAddCount;
    StartCounting();
}

void UICountAnimation::StartCounting() {
    if (m_animationCount) m_animationCount->Play();
    m_FaderCount.Start(0, 1, kCountSeconds);
}

void UICountAnimation::OnFrame() {
    if (!m_FaderCount.IsDoing()) return;
    m_FaderCount.Update(engine::DeltaTime());
    if (!m_FaderCount.IsDoing()) return SetInfo(m_dTargetCount);
    Show(std::trunc(m_dCount + m_dAddCount * m_FaderCount.GetCurValue()));
}
