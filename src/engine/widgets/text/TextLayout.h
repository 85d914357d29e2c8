#pragma once

#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/widgets/text/Markup.h"

namespace engine {

class Face;

/// A text shaped into glyphs and broken into lines. It needs no drawing, and setting it at another size shapes nothing
/// anew.
class TextLayout {
public:
    /// Text that shrinks to fit stops here, in design units: smaller reads badly at arm's length. A box that is set
    /// smaller keeps its own size.
    static constexpr int kSmallestFont = 20;

    /// In ems: the height of a line's row, and how far below its top the baseline lies.
    static constexpr float kRowHeight = 1.2f;
    static constexpr float kBaseline = 0.96f;

    /// What the text is set in. A side of 0 has no limit.
    struct Box {
        Vec2 size;
        int fontSize = 0, maxLines = 0;
        Vec2 spacing;
        bool shrink = false;

        bool operator==(const Box&) const = default;
    };

    struct Glyph {
        const Face* face;
        uint32_t id, character;
        /// In ems.
        float advance;
        Vec2 offset;
        /// From the start of its line, in UI units.
        float x = 0;
    };

    struct Line {
        size_t first, end;
        /// Without the blanks at its end.
        float width;
    };

    void Shape(std::string_view text, bool markup, std::string_view language, std::string_view family);
    /// Does nothing when neither text nor box has changed.
    void Arrange(const Box& box);

    const StyledText& Text() const { return m_text; }
    const std::vector<Glyph>& Glyphs() const { return m_glyphs; }
    const std::vector<Line>& Lines() const { return m_lines; }
    /// After shrinking.
    int FontSize() const { return m_fontSize; }
    float LineStep() const { return m_fontSize * kRowHeight + m_box.spacing.y; }
    Vec2 Extent() const;
    /// Whether some of the text was left out, or stands outside the box.
    bool IsCut() const { return m_cut || m_text.cut; }
    /// Where the caret stands before that character of the first line, from the line's start.
    float CaretAt(size_t character) const;
    /// Changes whenever the lines do.
    uint32_t Version() const { return m_version; }

private:
    char32_t CharacterOf(size_t glyph) const { return m_text.characters[m_glyphs[glyph].character]; }
    void Wrap(int fontSize);
    Line WrapLine(size_t first, size_t& next);
    void KeepLastLineCompany();
    /// Whether a line may start with this glyph.
    bool MayBreakAt(size_t glyph) const;
    float Step(const Glyph& glyph, float x) const;
    size_t RoomForLines() const;
    bool Fits(bool mayBreakWords) const;
    /// To the largest size at which it fits with no word or brackets broken, or else to the smallest.
    bool ShrinkToFit();

    StyledText m_text;
    std::vector<Glyph> m_glyphs;
    std::vector<Line> m_lines;
    /// By character: whether it stands after the opening of a pair of brackets that is not yet closed.
    std::vector<bool> m_inBrackets;
    Box m_box;
    int m_fontSize = 0;
    uint32_t m_version = 0;
    bool m_arranged = false, m_brokeWord = false, m_brokeBrackets = false, m_cut = false;
};

}  // namespace engine
