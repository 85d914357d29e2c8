#include "engine/widgets/text/Markup.h"

#include <algorithm>
#include <array>

#include "engine/core/Text.h"

namespace engine {

namespace {

/// The tags that are open.
class OpenTags {
public:
    StyledText::Style Current() const { return {m_colors[m_depth], m_tinted}; }

    /// Takes in the tag that the text starts with, and answers its length; 0 when it starts with none.
    size_t Take(std::string_view text) {
        if (text.starts_with("[-]")) {
            if (m_depth > 0) --m_depth;
            return 3;
        }
        if (text.starts_with("[c]") || text.starts_with("[/c]")) {
            m_tinted = text[1] == '/';
            return m_tinted ? 4 : 3;
        }
        const auto color = text.size() >= 8 && text[7] == ']' ? Color::Parse(text.substr(1, 6)) : std::nullopt;
        if (!color) return 0;
        m_depth = std::min(m_depth + 1, m_colors.size() - 1);
        m_colors[m_depth] = *color;
        return 8;
    }

private:
    std::array<Color, 16> m_colors;
    size_t m_depth = 0;
    bool m_tinted = true;
};

void AppendDecoded(std::u32string& characters, std::string_view text) {
    // Numbers change in every frame, and plain ASCII needs no memory of its own.
    if (std::ranges::all_of(text, [](unsigned char c) { return c < 0x80; })) {
        for (const char c : text) characters.push_back(c);
    } else {
        characters += DecodeUtf8(text);
    }
}

}  // namespace

void StyledText::Read(std::string_view text, bool markup) {
    characters.clear();
    styles.clear();
    OpenTags tags;
    while (!text.empty() && characters.size() < kLongest) {
        size_t length = markup && text.front() == '[' ? tags.Take(text) : 0;
        if (length == 0) {
            length = std::min({text.find('[', 1), text.size(), 4 * kLongest});
            AppendDecoded(characters, text.substr(0, length));
            styles.resize(characters.size(), tags.Current());
        }
        text.remove_prefix(length);
    }
    cut = !text.empty() || characters.size() > kLongest;
    characters.resize(std::min(characters.size(), kLongest));
    styles.resize(characters.size());
}

}  // namespace engine
