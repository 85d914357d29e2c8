#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/widgets/Widget.h"

namespace engine {

class TextLayout;

/// `Auto` follows the pivot.
QUORVI_ENUM_CLASS(Align, Auto, Left, Center, Right);
QUORVI_ENUM_CLASS(VerticalAlign, Auto, Top, Middle, Bottom);

/// What gives way when a text and its box differ. `Shrink` wraps the text and makes it smaller until it fits; `Clamp`
/// wraps and drops what is over; `ResizeHeight` wraps and sets the box's height; `ResizeFreely` sets both its sides;
/// `Widen` keeps the box's height and widens it, about its pivot, to a text that is wider, in whichever face is chosen.
/// `Auto` is `ResizeFreely` without a width, `ResizeHeight` without a height, and otherwise `Shrink`.
QUORVI_ENUM_CLASS(Overflow, Auto, Shrink, Clamp, ResizeHeight, ResizeFreely, Widen);
QUORVI_ENUM_CLASS(FontStyle, Normal, Bold, Italic);

/// Names an installed font family, for labels to try before the game's own.
class Font : public Component {
public:
    void Describe(Fields& fields) override;
    const std::string& Family() const { return m_family; }

private:
    std::string m_family;
};

/// Text. "[RRGGBB]" colours what follows up to "[-]", and between "[c]" and "[/c]" the label's colour does not tint.
/// Other brackets print as they are.
class Label : public Widget {
public:
    Label();
    ~Label() override;
    void Describe(Fields& fields) override;

    /// With its markup; the translation when the label shows a key.
    const std::string& Text() const;
    /// Shows the text as it is, from now on.
    void SetText(std::string_view text);
    /// Shows the key's text, in whichever language is chosen. A template's text is a key when it looks like one.
    void SetKey(std::string_view key);
    /// What a player reads: the text without its markup.
    std::string PlainText() const;
    /// Turn it off for text from outside, such as a player's name.
    void SetMarkup(bool markup);
    bool Markup() const { return m_markup; }

    /// Right as soon as the text is set.
    Size GetSize() const override;
    /// The room that the lines take.
    Vec2 TextSize() const;

    int FontSize() const { return m_fontSize; }
    /// Cheap enough for every frame. 0 draws nothing.
    void SetFontSize(int size);
    void SetFont(const Font* font);
    void SetFontStyle(FontStyle style);
    /// Extra room between letters and between lines.
    void SetSpacing(const Vec2& spacing);
    void SetAlign(Align align);
    void SetOverflow(Overflow overflow);
    /// An outline of that width, up to a sixth of the font size; 0 for none.
    void SetStroke(float width, const Color& color);
    /// A shadow that far to the right and down; zero for none.
    void SetShadow(const Vec2& offset, const Color& color);

    /// The lines as they are set now.
    const TextLayout& Layout() const;
    /// A text set as this label would set it, at its full size on one line without a limit, to measure it by.
    TextLayout LayOutLine(std::string_view text) const;
    /// Where the lines lie, in the label's space.
    Rect TextRect() const;

private:
    void OnFieldsSet() override;
    void Prepare() override;
    void Build(std::vector<Quad>& quads) override;
    void BuildPass(std::vector<Quad>& quads, const Vec2& offset, float growth, const Color* color) const;
    Vec2 AlignShare() const;
    Overflow EffectiveOverflow() const;
    void FollowLanguage() const;

    mutable std::string m_text;
    std::string m_key;
    Handle<const Font> m_font;
    int m_fontSize = 28, m_maxLines = 0;
    FontStyle m_style = FontStyle::Normal;
    Align m_align = Align::Auto;
    VerticalAlign m_verticalAlign = VerticalAlign::Auto;
    Overflow m_overflow = Overflow::Auto;
    Vec2 m_spacing, m_shadow;
    float m_stroke = 0;
    Color m_strokeColor = kBlack, m_shadowColor = kBlack;
    bool m_markup = true;

    mutable std::unique_ptr<TextLayout> m_layout;
    mutable int m_languageVersion = -1;
    mutable bool m_shaped = false;
    uint32_t m_builtLayout = 0;
};

}  // namespace engine
