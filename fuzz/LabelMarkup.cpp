// A label's text with its colour markup, as names, chat and server texts reach the screen: read, shaped in the
// label's language and broken into the lines of a box.

#include "engine/widgets/text/Markup.h"
#include "engine/widgets/text/TextLayout.h"
#include "support/FuzzInput.h"

namespace {

/// A name's box that shrinks its text, and a message's box that grows downwards.
constexpr engine::TextLayout::Box kBoxes[] = {{{240, 40}, 30, 1, {}, true}, {{600, 0}, 28, 0, {2, 4}, false}};

void Check(const engine::TextLayout& layout, const engine::TextLayout::Box& box) {
    for (const engine::TextLayout::Glyph& glyph : layout.Glyphs())
        fuzz::Expect(glyph.character < layout.Text().characters.size(), "each glyph stands for a character");
    size_t end = 0;
    for (const engine::TextLayout::Line& line : layout.Lines()) {
        fuzz::Expect(end <= line.first && line.first <= line.end && line.end <= layout.Glyphs().size(),
                     "the lines follow each other over the glyphs");
        end = line.end;
    }
    fuzz::Expect(box.maxLines == 0 || layout.Lines().size() <= static_cast<size_t>(box.maxLines),
                 "a text keeps to its lines");
    fuzz::Expect(layout.FontSize() > 0 && layout.FontSize() <= box.fontSize, "a text only shrinks");
}

}  // namespace

std::vector<engine::Bytes> fuzz::MadeSeeds() { return {}; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Input input(data, size);
    engine::StyledText text;
    for (const bool markup : {true, false}) {
        text.Read(input.Bytes(), markup);
        fuzz::Expect(text.styles.size() == text.characters.size(), "each character has a style");
        fuzz::Expect(text.characters.size() <= engine::StyledText::kLongest, "a text is cut to its longest");
    }
    for (const char* language : {"English", "Japanese"}) {
        engine::TextLayout layout;
        layout.Shape(input.Bytes(), true, language, "");
        for (const engine::TextLayout::Box& box : kBoxes) {
            layout.Arrange(box);
            Check(layout, box);
        }
    }
    return 0;
}
