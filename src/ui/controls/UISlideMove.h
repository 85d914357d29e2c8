#pragma once

#include "engine/scene/Node.h"
#include "foundation/math/Fader.h"

/// Slides its node sideways, in to x = 0 or away from there, whatever the game speed.
class UISlideMove : public engine::Component {
public:
    /// `bRight` is the way that it moves.
    void StartSlideMove(bool bAppear, bool bRight, int MoveValue, float fMoveTime, VelmorMath::EaseType eEaseType);
    void Stop() { m_faderMove.ForceEnd(); }
    bool IsMoving() const { return m_faderMove.IsDoing(); }

    /// A tag kept for the owner.
    void SetType(int nType) { m_nType = nType; }
    int GetType() const { return m_nType; }

private:
    void OnFrame() override;
    void Place();

    Fader m_faderMove;
    int m_nType = 0;
};
