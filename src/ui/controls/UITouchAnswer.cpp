/*
 * A press, not a release, sets off the answer; mark and sound are each optional.
 */
#include "ui/controls/UITouchAnswer.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Tween.h"
#include "ui/UISound.h"

QUORVI_COMPONENT(UITouchAnswer);

void UITouchAnswer::Describe(engine::Fields& fields) {
    fields.Add("m_objMark", m_objMark);
    fields.Add("m_strSound", m_strSound);
}

void UITouchAnswer::OnPress(bool bPressed) {
    if (!bPressed) return;
    if (m_objMark) {
        m_objMark->SetActive(true);
        for (engine::Tween* tween : m_objMark->GetAllBelow<engine::Tween>()) {
            // Rewinding first lets a second press restart a tween that is still running.
            tween->Rewind();
            tween->Play(true);
        }
    }
    if (!m_strSound.empty()) PlayUISound(m_strSound);
}
