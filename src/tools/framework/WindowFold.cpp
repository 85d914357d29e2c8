/*
 * Animates a background's height between a folded and an open size. Init sets the folded state
 * directly, Start sets up a fade, and Update must then run each frame to move it on and report the
 * end of an opening.
 */
#include "tools/framework/WindowFold.h"

#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace CorvaneTool {

void WindowFold::Describe(engine::Fields& fields) {
    fields.Add("m_spriteBG", m_spriteBG);
    fields.Add("m_spriteFolding", m_spriteFolding);
}

void WindowFold::Init() {
    m_spriteBG->SetHeight(m_foldedHeight);
    m_spriteFolding->GetNode().SetLocalRotation(engine::kNoRotation);
}

void WindowFold::Start(bool bFolding) {
    constexpr int kOpenHeight = 500;
    constexpr float kSeconds = 0.5f;
    m_bFolding = bFolding;
    // The folding sprite turns at once, while the height takes half a second.
    m_spriteFolding->GetNode().SetLocalAngles({0, 0, bFolding ? 0 : 180});
    // Starts from the present height, so reversing halfway goes on from there without a jump.
    m_faderFolding.Start(static_cast<float>(m_spriteBG->Height()),
                         static_cast<float>(bFolding ? m_foldedHeight : kOpenHeight), kSeconds,
                         VelmorMath::easeInOutQuart);
}

bool WindowFold::Update() {
    if (!m_faderFolding.IsDoing()) return false;
    m_faderFolding.Update(engine::DeltaTime());
    m_spriteBG->SetHeight(static_cast<int>(m_faderFolding.GetCurValue()));
    // The fade has just ended in this call; later calls leave at the first test, so true comes
    // once per opening and never for a folding.
    return !m_faderFolding.IsDoing() && !m_bFolding;
}

}  // namespace CorvaneTool
