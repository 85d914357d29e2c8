#pragma once

#include <string>

#include "engine/platform/Input.h"
#include "engine/widgets/Touch.h"

namespace engine {

class Label;
class Widget;

/// One line of text that the player edits. A touch gives it the focus, and one elsewhere takes it away. Control and A
/// select the whole value, which what is typed next replaces. While it has the focus, a value wider than its label
/// shows the part around the caret.
class TextInput : public TouchArea {
public:
    void Describe(Fields& fields) override;

    const std::string& GetValue() const { return m_value; }
    /// Cut to the limit, without control characters. Raises `change` when it differs.
    void SetValue(std::string_view value);
    /// `label`, or else the first below.
    Label* GetLabel() const;
    /// What it shows, faintly, while it is empty: a text or a key.
    void SetHint(std::string_view hint);

    bool HasFocus() const { return m_focused; }
    void SetFocus(bool focused);
    /// Gives up the focus and raises `submit`, as the Enter key does.
    void Submit();

    void OnPress(bool pressed) override;

    /// Raised after what the template bound.
    Listener<void()> OnChanged, OnSubmitted;
    /// Raised when it gives up the focus, before `submit`.
    Listener<void()> OnFocusLost;

private:
    void OnCreated() override;
    void OnDisabled() override { SetFocus(false); }
    void OnFrame() override;
    void Take(const InputEvent& event);
    void TakeKey(Key key);
    void Replace(size_t first, size_t count, std::string_view text);
    void Show();
    std::string InView(const Label& label, const std::string& shown);
    void PlaceCaret(Label& label);

    Handle<Label> m_label;
    Handle<Widget> m_caretMark, m_selectionMark;
    std::string m_value, m_hint, m_composition;
    /// In characters; the first character shown.
    size_t m_caret = 0, m_scroll = 0;
    int m_limit = 64;
    float m_blink = 0;
    bool m_focused = false, m_allSelected = false;
    Binding m_change, m_submit;
};

}  // namespace engine
