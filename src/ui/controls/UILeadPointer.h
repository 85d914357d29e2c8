#pragma once

#include "engine/scene/Node.h"

/// An arrow that bobs towards the middle of its parent, from the first of above, below, right and left where it covers
/// no text and stays on screen; then the same nearer, over the ring, and nearer still, over the edge of what it points
/// at. Where each would cover text it is not shown; text in the shade of a lead counts as much as any. It chooses when
/// it is shown, and once more when what it points at has had time to settle.
class UILeadPointer : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

private:
    void OnEnabled() override;
    void OnFrame() override;
    void ChooseSide();
    void Place();
    void Show(bool bShown);

    /// In design units: from the parent's middle to the arrow's, far, near and inside, the length of a bob, and the
    /// arrow's side.
    float m_fDistance = 128, m_fNearDistance = 80, m_fInsideDistance = 48, m_fBounce = 28, m_fSide = 88,
          m_fPeriod = 0.8f;
    /// How far the sprite must turn to point down.
    float m_fTurn = 0;
    float m_fChosenDistance = m_fDistance;
    engine::Vec2 m_vWay{0, 1};
    float m_fTime = 0;
    bool m_bSettled = false;
};
