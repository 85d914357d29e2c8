// A label's text with its colour markup, as names, chat and server texts reach the screen.

#include "engine/widgets/text/Markup.h"
#include "support/FuzzInput.h"

std::vector<engine::Bytes> fuzz::MadeSeeds() { return {}; }

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Input input(data, size);
    engine::StyledText text;
    for (const bool markup : {true, false}) {
        text.Read(input.Bytes(), markup);
        fuzz::Expect(text.styles.size() == text.characters.size(), "each character has a style");
        fuzz::Expect(text.characters.size() <= engine::StyledText::kLongest, "a text is cut to its longest");
    }
    return 0;
}
