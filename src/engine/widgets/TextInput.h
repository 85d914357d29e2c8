#pragma once

#include <string>

#include "engine/widgets/Touch.h"

namespace engine {

class Label;
class Widget;
struct InputEvent;

/// One line of text that the player edits. A touch gives it the focus, and one elsewhere takes it away.
class TextInput : public TouchArea {
public:
    void Describe(Fields& fields) override;

    std::string GetValue() const;
    /// Cut to the limit, without control characters. Raises `change` when it differs.
    void SetValue(std::string_view value);
    /// `label`, or else the first below. What the template has it show is the hint for an empty field.
    Label* GetLabel() const;
    /// Replaces the hint.
    void SetHint(std::string_view hint);

    bool HasFocus() const { return m_focused; }
    void SetFocus(bool focused);
    /// Gives up the focus and raises `submit`, as the Enter key does.
    void Submit();

    void OnPress(bool pressed) override;

    /// Raised after what the template bound.
    Listener<void()> OnChanged, OnSubmitted;

private:
    void OnCreated() override;
    void OnDisabled() override { SetFocus(false); }
    void OnFrame() override;
    void Take(const InputEvent& event);
    void TakeKey(const InputEvent& event);
    void Replace(size_t first, size_t count, std::string_view text);
    void Show();

    Handle<Label> m_label;
    Handle<Widget> m_caretMark;
    std::string m_initial, m_hint;
    std::u32string m_value, m_composition;
    size_t m_caret = 0;
    int m_limit = 64;
    float m_blink = 0;
    bool m_focused = false;
    Binding m_change, m_submit;
};

}  // namespace engine
