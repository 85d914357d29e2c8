#pragma once

#include "foundation/math/Easing.h"

/// What all faders show to their owner, who steps them with the time of its choice.
class FaderValue {
public:
    float GetCurValue() const { return m_fCurValue; }
    /// The change in the last step.
    float GetDeltaValue() const { return m_fDeltaValue; }
    float GetEndValue() const { return m_fEndValue; }
    bool IsDoing() const { return m_bDoing; }

    /// Stops, and leaves the value at 1 rather than at the fade's end.
    void ForceEnd() { *this = {}; }
    void Init() { ForceEnd(); }

protected:
    void Begin(float fStartValue, float fEndValue);
    void MoveTo(float fValue);
    void Arrive();

    float m_fEndValue = 1, m_fCurValue = 1, m_fDeltaValue = 0;
    /// Only of the faders that run at a speed.
    float m_fFadeSpeed = 0;
    bool m_bDoing = false;
};

/// Moves a value from a start to an end in a given time, along an easing curve.
class Fader : public FaderValue {
public:
    void Start(float fStartValue, float fEndValue, float fTime, VelmorMath::EaseType eEaseType = VelmorMath::linear);
    void Update(float fDeltaTime);
    /// A running fade overwrites it at its next step.
    void SetCurValue(float fValue) { m_fCurValue = fValue; }

private:
    float m_fStartValue = 1, m_fFadeTime = 0, m_fElapsedTime = 0;
    VelmorMath::EaseType m_eEaseType = VelmorMath::linear;
};

/// Lowers a value, at a negative speed, until it reaches its end.
class FaderSpeed : public FaderValue {
public:
    void Start(float fStartValue, float fEndValue, float fSpeed);
    void Update(float fDeltaTime);
    void SetSpeed(float fSpeed) { m_fFadeSpeed = fSpeed; }
    float GetCurSpeed() const { return m_fFadeSpeed; }
    float GetValueGap() const { return m_fCurValue - m_fEndValue; }
};

/// Moves a value at a top speed, and slows down once it has covered a part of the way.
class FaderSpeed2 : public FaderValue {
public:
    void Start(float fStartValue, float fEndValue, float fMaxSpeed, float fSpeedDownRate,
               VelmorMath::EaseType eEaseType = VelmorMath::linear);
    void Update(float fDeltaTime);
    /// The top speed.
    void SetSpeed(float fSpeed) { m_fFadeSpeed = fSpeed; }
    float GetCurSpeed() const { return m_fFadeSpeed; }

private:
    float m_fDisValue = 0, m_fMoveDir = 1, m_fSpeedDownRate = 0;
    VelmorMath::EaseType m_eEaseType = VelmorMath::linear;
};
