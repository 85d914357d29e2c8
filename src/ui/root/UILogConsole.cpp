/*
 * Gathers every text into one growing string shown by the scene's label, and drops the text when
 * the scene has no console.
 */
#include "ui/root/UILogConsole.h"

#include "engine/scene/Fields.h"

QUORVI_COMPONENT(UILogConsole);

void UILogConsole::Describe(engine::Fields& fields) {
    fields.Add("m_label", m_label);
    fields.Add("m_boxCollider", m_boxCollider);
}

void UILogConsole::SetText(std::string_view text) {
    if (UILogConsole* console = Instance()) console->AddText(text);
}

void UILogConsole::AddText(std::string_view text) {
    // The break goes before each later line, so "a" and then "b" give two lines with no empty one
    // at either end.
    m_string.append(m_string.empty() ? "" : "\n").append(text);
    m_label->SetText(m_string);
    if (m_boxCollider) m_label->Fit(*m_boxCollider);
}
