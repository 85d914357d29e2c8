/*
 * Keeps a value from 0 to 1 and passes it to a sprite's fill, looking the sprite up once and
 * remembering it.
 */
#include "engine/widgets/ProgressBar.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Sprite.h"

namespace engine {

QUORVI_COMPONENT(ProgressBar);

void ProgressBar::Describe(Fields& fields) {
    fields.Add("bar", m_bar);
    fields.Add("value", m_value);
    fields.Operation("SetValue", &ProgressBar::SetValue);
}

Sprite* ProgressBar::Bar() {
    if (m_bar) return m_bar;
    m_bar = GetNode().Get<Sprite>();
    for (const Node* child : GetNode().Children())
        if (auto* sprite = child->Get<Sprite>()) m_bar = sprite;
    return m_bar;
}

void ProgressBar::SetValue(float value) {
    // Not a number, as from 0 divided by 0, counts as empty.
    m_value = std::isnan(value) ? 0 : Clamp01(value);
    Sprite* bar = Bar();
    if (!bar) return;
    // A fill mode that was already chosen is kept.
    if (bar->GetFill() == Fill::None) bar->SetFill(Fill::Stretch);
    bar->SetFillAmount(m_value);
}

}  // namespace engine
