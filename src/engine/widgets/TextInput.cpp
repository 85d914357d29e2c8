/*
 * Edits a string from the input events of each frame, which are taken only while the field has the
 * focus. One slot in the world names the holder of the focus, so a new holder first makes the old
 * one give it up. Typing, deleting and setting the value all go through one replacing step, which
 * cuts to the limit, stores, shows and then raises the listeners. The caret and the scroll count
 * characters, not bytes.
 */
#include "engine/widgets/TextInput.h"

#include "engine/platform/Input.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localizer.h"
#include "engine/widgets/TouchDispatcher.h"
#include "engine/widgets/text/TextLayout.h"

namespace engine {

QUORVI_COMPONENT(TextInput);

namespace {

constexpr float kHintAlpha = 0.5f, kBlinkSeconds = 1, kSelectionAlpha = 0.35f;
/// Kept free at the end of a field for the caret.
constexpr float kCaretRoom = 3;

struct Focus {
    Handle<TextInput> holder;
};

// Tabs and line breaks go too, which keeps the value on one line.
std::u32string Printable(std::string_view text) {
    std::u32string characters = DecodeUtf8(text);
    std::erase_if(characters, [](char32_t c) { return c < U' ' || c == 0x7F; });
    return characters;
}

}  // namespace

void TextInput::Describe(Fields& fields) {
    TouchArea::Describe(fields);
    fields.Add("label", m_label);
    fields.Add("value", m_value);
    fields.Add("hint", m_hint);
    fields.Add("limit", m_limit);
    fields.Add("change", m_change);
    fields.Add("submit", m_submit);
    fields.Operation("Submit", &TextInput::Submit);
}

void TextInput::OnCreated() {
    TouchArea::OnCreated();
    Show();
}

Label* TextInput::GetLabel() const {
    return m_label ? m_label.Get() : GetNode().GetBelow<Label>(Search::IncludeHidden);
}

void TextInput::SetValue(std::string_view value) { Replace(0, std::u32string::npos, value); }

void TextInput::SetHint(std::string_view hint) {
    m_hint = hint;
    Show();
}

// `first` must not lie beyond the end, or the erase throws; a `count` that reaches past the end is
// cut there.
void TextInput::Replace(size_t first, size_t count, std::string_view text) {
    std::u32string characters = DecodeUtf8(m_value);
    characters.erase(first, count);
    // Signed, so that a value already over the limit leaves no room instead of a huge one. With a
    // limit of 64 and 60 characters left, 4 of the new ones fit.
    const size_t room = std::max<ptrdiff_t>(m_limit - std::ssize(characters), 0);
    const std::u32string added = Printable(text).substr(0, room);
    m_caret = first + added.size();

    const std::string before = std::exchange(m_value, EncodeUtf8(characters.insert(first, added)));
    Show();
    // Shown before this test, since the caret may have moved though the text is the same.
    if (m_value == before) return;
    m_change(m_value);
    OnChanged();
}

void TextInput::SetFocus(bool focused) {
    // Only a live field may take the focus, but giving it up always works, as it must when the
    // field is disabled.
    if (focused == m_focused || (focused && !IsLive())) return;
    Handle<TextInput>& holder = TheWorld().Get<Focus>().holder;
    // Must come before the slot is written and typing is switched on, because the old holder
    // clears the slot and switches typing off.
    if (focused && holder) holder->SetFocus(false);
    holder = focused ? this : nullptr;
    m_focused = focused;
    m_caret = CharacterCount(m_value);
    m_scroll = 0;
    m_allSelected = false;
    m_composition.clear();
    TheWorld().GetInput().SetTyping(focused);
    // While the world quits, the state is still cleared, but neither the label nor a listener is
    // reached.
    if (TheWorld().IsQuitting()) return;
    Show();
    if (!focused) OnFocusLost();
}

void TextInput::Submit() {
    SetFocus(false);
    m_submit(m_value);
    OnSubmitted();
}

void TextInput::OnPress(bool pressed) {
    if (pressed) SetFocus(true);
    TouchArea::OnPress(pressed);
}

void TextInput::OnFrame() {
    // The focus is tested for each event, as one may end it: after Enter, the rest of the frame's
    // events are ignored.
    for (const InputEvent& event : TheWorld().GetInput().Events())
        if (m_focused) Take(event);
    if (!m_focused || !m_caretMark) return;
    // The caret shows for the first half of each second. Placing it restarts the count, so it
    // stays visible while the player types.
    m_blink = Wrap(m_blink + UnscaledDeltaTime(), kBlinkSeconds);
    m_caretMark->SetEnabled(m_blink < kBlinkSeconds / 2);
}

void TextInput::Take(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    if (event.kind == Kind::Text) {
        m_composition.clear();
        if (std::exchange(m_allSelected, false)) return Replace(0, std::u32string::npos, event.text);
        Replace(m_caret, 0, event.text);
    } else if (event.kind == Kind::Composition) {
        // Kept apart from the value and only shown at the caret, so it raises no change and does
        // not count against the limit.
        m_composition = EncodeUtf8(Printable(event.text));
        Show();
    } else if (event.kind == Kind::Down && event.key == Key::MouseLeft) {
        // The topmost hit decides, so a press on something that covers the field ends the focus as
        // well.
        if (TheWorld().Get<TouchDispatcher>().HitAt(event.position).node != &GetNode()) return SetFocus(false);
        m_allSelected = false;
        Show();
    } else if ((event.kind == Kind::Down || event.kind == Kind::Repeat) && m_composition.empty()) {
        // Not reached during a composition, so that Backspace, Enter and the arrows do not edit or
        // submit the value beneath it.
        TakeKey(event.key);
    }
}

// The keys of letters come with the text they type, and leave a selection for that text to replace.
void TextInput::TakeKey(Key key) {
    const size_t length = CharacterCount(m_value);
    if (key == Key::A && TheWorld().GetInput().IsHeld(Key::Control)) {
        // An empty value has nothing to select.
        m_allSelected = length > 0;
        m_caret = length;
        return Show();
    }
    if (key == Key::Enter) return Submit();
    // Remembered before it is cleared, because deleting and Left act differently on a selection.
    const bool selected = m_allSelected;
    if (key == Key::Backspace || key == Key::Delete || key == Key::Left || key == Key::Right || key == Key::Home ||
        key == Key::End)
        m_allSelected = false;
    if ((key == Key::Backspace || key == Key::Delete) && selected) return Replace(0, std::u32string::npos, {});
    if (key == Key::Backspace && m_caret > 0) return Replace(m_caret - 1, 1, {});
    // At the end this erases nothing, so no change is raised.
    if (key == Key::Delete) return Replace(m_caret, 1, {});
    // Selecting all put the caret at the end, so Left jumps to the start, while Right just drops
    // the selection and stays.
    if (key == Key::Left && m_caret > 0) m_caret = selected ? 0 : m_caret - 1;
    if (key == Key::Right && m_caret < length) ++m_caret;
    if (key == Key::Home) m_caret = 0;
    if (key == Key::End) m_caret = length;
    Show();
}

void TextInput::Show() {
    Label* label = GetLabel();
    if (!label) return;
    const bool hinting = m_value.empty() && !m_focused;
    // What the player types is shown as it stands, not read as markup.
    label->SetMarkup(false);
    label->SetAlpha(hinting ? kHintAlpha : 1);
    if (hinting && m_hint.starts_with(Localizer::kKeyPrefix)) {
        label->SetKey(m_hint);
    } else if (hinting) {
        label->SetText(m_hint);
    } else {
        const std::string shown = Characters(m_value, 0, m_caret) + m_composition + Characters(m_value, m_caret);
        label->SetText(m_focused ? InView(*label, shown) : shown);
    }
    if (m_caretMark) m_caretMark->SetEnabled(m_focused);
    if (m_selectionMark) m_selectionMark->SetEnabled(m_allSelected);
    // Only after the text is set, since the caret is placed by the label's layout.
    if (m_focused) PlaceCaret(*label);
}

// The part shown starts at `m_scroll`, which moves only as far as the caret needs, and goes on as far as there is room.
std::string TextInput::InView(const Label& label, const std::string& shown) {
    const TextLayout line = label.LayOutLine(shown);
    const size_t count = CharacterCount(shown), caret = m_caret + CharacterCount(m_composition);
    const float room = static_cast<float>(label.Width()) - kCaretRoom;
    const auto width = [&line](size_t first, size_t end) { return line.CaretAt(end) - line.CaretAt(first); };
    // A caret left of the view pulls the start back to itself. With room for 10 equal characters,
    // a caret at 15 moves the start from 0 to 5.
    m_scroll = std::min(m_scroll, caret);
    while (m_scroll < caret && width(m_scroll, caret) > room) ++m_scroll;
    // After a deletion, what was scrolled past comes back while the rest still fits.
    while (m_scroll > 0 && width(m_scroll - 1, count) <= room) --m_scroll;
    // Starts at the caret, so the caret is inside the part shown even when nothing after it fits.
    size_t end = caret;
    while (end < count && width(m_scroll, end + 1) <= room) ++end;
    return Characters(shown, m_scroll, end - m_scroll);
}

void TextInput::PlaceCaret(Label& label) {
    // Made at the first focus, below the label's node, so that it moves along with the label.
    if (!m_caretMark) m_caretMark = &CreateNode("Caret", &label.GetNode()).Add<ColorBlock>();
    const TextLayout& layout = label.Layout();
    const float left = label.TextRect().x, middle = Middle(label.LocalRect()).y;
    // The layout holds only the part in view: a caret at 15 with a scroll of 5 is its position 10.
    const float x = left + layout.CaretAt(m_caret + CharacterCount(m_composition) - m_scroll);
    m_caretMark->GetNode().SetLocalPosition({x + 1, middle, 0});
    m_caretMark->SetSize({2, layout.FontSize()});
    m_caretMark->SetColor(label.GetColor());
    m_blink = 0;
    if (!m_allSelected) return;

    // The whole value is selected, so the band covers all that is shown.
    if (!m_selectionMark) m_selectionMark = &CreateNode("Selection", &label.GetNode()).Add<ColorBlock>();
    const float right = left + layout.CaretAt(std::u32string::npos);
    m_selectionMark->GetNode().SetLocalPosition({(left + right) / 2, middle, 0});
    m_selectionMark->SetSize({static_cast<int>(std::ceil(right - left)), layout.FontSize()});
    m_selectionMark->SetColor(label.GetColor().WithAlpha(label.GetColor().a * kSelectionAlpha));
    m_selectionMark->SetEnabled(true);
}

}  // namespace engine
