/*
 * Steps a value towards an end by elapsed time or by speed. Start arms a fader through Begin, and
 * each Update moves it through MoveTo, which also records the change, until the running flag
 * drops. An Update before Start or after the end does nothing.
 */
#include "foundation/math/Fader.h"

#include <algorithm>
#include <cmath>

void FaderValue::Begin(float fStartValue, float fEndValue) {
    m_fCurValue = fStartValue;
    m_fEndValue = fEndValue;
    m_fDeltaValue = 0;
    m_bDoing = true;
}

void FaderValue::MoveTo(float fValue) {
    // Taken before the current value is overwritten, since it is measured from there.
    m_fDeltaValue = fValue - m_fCurValue;
    m_fCurValue = fValue;
}

void FaderValue::Arrive() {
    m_fCurValue = m_fEndValue;
    m_bDoing = false;
}

void Fader::Start(float fStartValue, float fEndValue, float fTime, VelmorMath::EaseType eEaseType) {
    Begin(fStartValue, fEndValue);
    m_fStartValue = fStartValue;
    // Update divides by this time, so zero or less becomes a tiny fade that ends on the first step
    // of normal length.
    m_fFadeTime = fTime > 0 ? fTime : 0.0001f;
    m_fElapsedTime = 0;
    m_eEaseType = eEaseType;
}

void Fader::Update(float fDeltaTime) {
    if (!m_bDoing) return;
    m_fElapsedTime += fDeltaTime;
    // The cap makes a long step land on the curve's end instead of running past it.
    const float position = std::min(m_fElapsedTime / m_fFadeTime, 1.0f);
    MoveTo(VelmorMath::EasingCurves(m_fStartValue, m_fEndValue, position, m_eEaseType));
    m_bDoing = m_fElapsedTime < m_fFadeTime;
}

void FaderSpeed::Start(float fStartValue, float fEndValue, float fSpeed) {
    Begin(fStartValue, fEndValue);
    m_fFadeSpeed = fSpeed;
}

void FaderSpeed::Update(float fDeltaTime) {
    if (!m_bDoing) return;
    MoveTo(m_fCurValue + m_fFadeSpeed * fDeltaTime);
    // The test works downwards only, so a start at or below the end arrives on the first falling
    // step. From 10 to 0 at -4 and steps of one second the value goes 6, 2, then -2, which is set
    // to 0.
    if (m_fCurValue <= m_fEndValue) Arrive();
}

void FaderSpeed2::Start(float fStartValue, float fEndValue, float fMaxSpeed, float fSpeedDownRate,
                        VelmorMath::EaseType eEaseType) {
    Begin(fStartValue, fEndValue);
    // The direction carries the sign, so the top speed is given as a positive number.
    m_fMoveDir = fEndValue < fStartValue ? -1.0f : 1.0f;
    m_fDisValue = std::abs(fEndValue - fStartValue);
    m_fFadeSpeed = fMaxSpeed;
    m_fSpeedDownRate = fSpeedDownRate;
    m_eEaseType = eEaseType;
}

void FaderSpeed2::Update(float fDeltaTime) {
    constexpr float kCrawlingSpeed = 10;
    if (!m_bDoing) return;
    const float gap = std::abs(m_fEndValue - m_fCurValue);
    float speed = m_fFadeSpeed;
    // The first test keeps equal ends from dividing by zero.
    if (m_fDisValue > 0 && 1 - gap / m_fDisValue >= m_fSpeedDownRate)
        speed = VelmorMath::EasingCurves(speed, 0, 1 - gap / (m_fDisValue * m_fSpeedDownRate), m_eEaseType);
    MoveTo(m_fCurValue + speed * fDeltaTime * m_fMoveDir);
    // The sign lets one test serve both directions: falling to 0 and reaching -3 gives -3 * -1 =
    // 3, so it has arrived. The speed test ends a slow approach early, and a top speed under 10
    // arrives on the first step.
    if (speed < kCrawlingSpeed || (m_fCurValue - m_fEndValue) * m_fMoveDir >= 0) Arrive();
}
