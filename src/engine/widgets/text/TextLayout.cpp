#include "engine/widgets/text/TextLayout.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "engine/widgets/text/FontLibrary.h"

namespace engine {

namespace {

constexpr float kTabStopEms = 2;
/// Sizes are whole units, and a text must fit the box that was measured from it.
constexpr float kTolerance = 0.01f;

bool IsBlank(char32_t c) { return c <= U' ' || c == 0x3000; }

/// Chinese and Japanese are written without spaces. Korean has them, and breaks only there.
bool IsIdeographic(char32_t c) {
    return (c >= 0x2E80 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFF60);
}

/// Pairs that a line is not broken between while another way is left: a player reads what they enclose as one.
constexpr std::pair<char32_t, char32_t> kBrackets[] = {
    {U'(', U')'},           {U'[', U']'},           {U'{', U'}'},           {U'\u00AB', U'\u00BB'},
    {U'\u2039', U'\u203A'}, {U'\uFF08', U'\uFF09'}, {U'\uFF3B', U'\uFF3D'}, {U'\u3010', U'\u3011'},
    {U'\u300C', U'\u300D'}, {U'\u300E', U'\u300F'}, {U'\u300A', U'\u300B'}, {U'\u3008', U'\u3009'}};

/// A character that stands for a word or a syllable on its own, so that one alone on the last line looks left behind.
bool StandsAlone(char32_t c) {
    return (c >= 0x3040 && c <= 0x30FF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) ||
           (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF);
}

/// Blanks, and marks that ride with the character before them.
bool IsMark(char32_t c) {
    constexpr std::u32string_view kMarks = U".,:;!?'\"-)]}\u2026\u00BB";
    return IsBlank(c) || kMarks.find(c) != kMarks.npos || (c >= 0x3000 && c <= 0x303F) ||
           (c >= 0xFF01 && c <= 0xFF0F) || (c >= 0xFF1A && c <= 0xFF20);
}

bool MayBreakBetween(char32_t before, char32_t after) {
    constexpr std::u32string_view kNeverFirst = U"，。、！？：；）」』》】”’…％,.!?:;)%";
    constexpr std::u32string_view kNeverLast = U"（「『《【“‘(";
    if (IsBlank(before)) return true;
    if (before == U'-') return after > U'9';
    return (IsIdeographic(before) || IsIdeographic(after)) && kNeverFirst.find(after) == kNeverFirst.npos &&
           kNeverLast.find(before) == kNeverLast.npos;
}

}  // namespace

void TextLayout::Shape(std::string_view text, bool markup, std::string_view language, std::string_view family) {
    m_text.Read(text, markup);
    // Chinese sets its question mark full width: an ASCII one among the characters looks dropped in from elsewhere.
    if (language.starts_with("Chinese")) std::ranges::replace(m_text.characters, U'?', U'\uFF1F');
    m_glyphs.clear();
    m_arranged = false;
    const std::u32string_view characters = m_text.characters;
    m_inBrackets.assign(characters.size(), false);
    for (const auto& [open, close] : kBrackets) {
        int depth = 0;
        for (size_t i = 0; i < characters.size(); ++i) {
            if (depth > 0) m_inBrackets[i] = true;
            depth += characters[i] == open ? 1 : characters[i] == close && depth > 0 ? -1 : 0;
        }
    }
    if (characters.empty()) return;

    FontLibrary& fonts = TheWorld().Get<FontLibrary>();
    Face& usual = fonts.FaceForText(characters, language, family);
    const auto faceAt = [&](size_t i) { return &fonts.FaceForCharacter(characters[i], usual, language); };
    for (size_t first = 0, end = 1; first < characters.size(); first = end++) {
        Face* face = faceAt(first);
        while (end < characters.size() && faceAt(end) == face) ++end;
        for (const ShapedGlyph& glyph : face->Shape(characters.substr(first, end - first)))
            m_glyphs.push_back(
                {face, glyph.id, static_cast<uint32_t>(first + glyph.character), glyph.advance, glyph.offset});
    }
}

void TextLayout::Arrange(const Box& box) {
    if (m_arranged && box == m_box) return;
    m_box = box;
    m_arranged = true;
    ++m_version;

    Wrap(box.fontSize);
    // A word is broken only as the last resort, where it cannot fit alone even at the smallest size: the text shrinks
    // first, and breaks at that size. A text that grows downwards shrinks only for such a word.
    const bool shrink = box.shrink || (m_brokeWord && box.size.y <= 0);
    if (shrink && !Fits(false)) ShrinkToFit();
    m_cut = !Fits(true);
    m_lines.resize(std::min(m_lines.size(), std::max<size_t>(RoomForLines(), 1)));
}

bool TextLayout::ShrinkToFit() {
    const int smallest = std::min(kSmallestFont, m_box.fontSize);
    int low = smallest, high = m_box.fontSize;
    while (low < high) {
        const int middle = (low + high + 1) / 2;
        Wrap(middle);
        if (Fits(false)) {
            low = middle;
        } else {
            high = middle - 1;
        }
    }
    Wrap(low);
    return Fits(false);
}

size_t TextLayout::RoomForLines() const {
    size_t room = m_box.maxLines > 0 ? m_box.maxLines : StyledText::kLongest + 1;
    // The ink of a line is an em high: the rest of its row may stand out of the box.
    if (m_box.size.y > 0 && LineStep() > 0) {
        const float more = std::floor((m_box.size.y - m_fontSize + kTolerance) / LineStep());
        room = std::min(room, static_cast<size_t>(std::max(0.0f, more + 1)));
    }
    return room;
}

bool TextLayout::Fits(bool mayBreakWords) const {
    return (mayBreakWords || (!m_brokeWord && !m_brokeBrackets)) && m_lines.size() <= RoomForLines() &&
           (m_box.size.x <= 0 || Extent().x <= m_box.size.x + kTolerance);
}

void TextLayout::Wrap(int fontSize) {
    m_fontSize = fontSize;
    m_brokeWord = m_brokeBrackets = false;
    m_lines.clear();
    for (size_t next = 0; next < m_glyphs.size();) m_lines.push_back(WrapLine(next, next));
    KeepLastLineCompany();
}

// A last line of one Chinese, Japanese or Korean character takes the one before it along, when the two fit.
void TextLayout::KeepLastLineCompany() {
    if (m_lines.size() < 2 || m_box.size.x <= 0) return;
    Line &before = m_lines[m_lines.size() - 2], &last = m_lines.back();
    if (before.end != last.first) return;  // a line break of the text's own
    std::u32string words;
    for (size_t i = last.first; i < last.end; ++i)
        if (!IsMark(CharacterOf(i))) words += CharacterOf(i);
    if (words.size() != 1 || !StandsAlone(words[0])) return;

    size_t from = last.first - 1;
    while (from > before.first && !MayBreakAt(from)) --from;
    if (from <= before.first) return;
    size_t end = from;
    while (end > before.first && IsBlank(CharacterOf(end - 1))) --end;
    // The line before would keep nothing but blanks.
    if (end <= before.first) return;
    const size_t wasFirst = last.first;
    size_t next = 0;
    const Line moved = WrapLine(from, next);
    if (next < m_glyphs.size()) {
        WrapLine(wasFirst, next);  // puts the last line's glyphs back where they were
        return;
    }
    const Glyph& lastKept = m_glyphs[end - 1];
    before.end = from;
    before.width = lastKept.x + Step(lastKept, lastKept.x) - m_box.spacing.x;
    last = moved;
}

bool TextLayout::MayBreakAt(size_t glyph) const {
    return glyph > 0 && !IsBlank(CharacterOf(glyph)) && MayBreakBetween(CharacterOf(glyph - 1), CharacterOf(glyph)) &&
           !m_inBrackets[m_glyphs[glyph].character];
}

float TextLayout::Step(const Glyph& glyph, float x) const {
    const char32_t character = m_text.characters[glyph.character];
    const float stop = kTabStopEms * m_fontSize;
    if (character == U'\t' && stop > 0) return stop - std::fmod(x, stop);
    return character < U' ' ? 0 : glyph.advance * m_fontSize + m_box.spacing.x;
}

TextLayout::Line TextLayout::WrapLine(size_t first, size_t& next) {
    // The last place to break, and the last one inside brackets, which serves before a word is broken.
    Line line{first, first, 0}, atLastBreak = line, atLastBracketBreak = line;
    float x = 0;
    for (size_t i = first; i < m_glyphs.size(); ++i) {
        const char32_t character = CharacterOf(i);
        if (character == U'\n') {
            next = i + 1;
            return line;
        }
        m_glyphs[i].x = x;
        x += Step(m_glyphs[i], x);
        if (!IsBlank(character)) {
            if (line.width > 0 && MayBreakBetween(CharacterOf(i - 1), character))
                (m_inBrackets[m_glyphs[i].character] ? atLastBracketBreak : atLastBreak) = line;
            const float width = x - m_box.spacing.x;
            if (m_box.size.x > 0 && width > m_box.size.x + kTolerance && i > first) {
                if (atLastBreak.end > first) {
                    line = atLastBreak;
                } else if (atLastBracketBreak.end > first) {
                    line = atLastBracketBreak;
                    m_brokeBrackets = true;
                } else {
                    m_brokeWord = true;
                }
                break;
            }
            line.width = width;
        }
        line.end = i + 1;
    }
    next = line.end;
    return line;
}

Vec2 TextLayout::Extent() const {
    if (m_lines.empty()) return {};
    return {std::ranges::max(m_lines, {}, &Line::width).width, m_lines.size() * LineStep() - m_box.spacing.y};
}

float TextLayout::CaretAt(size_t character) const {
    float x = 0;
    for (size_t i = 0; !m_lines.empty() && i < m_lines.front().end && m_glyphs[i].character < character; ++i)
        x = m_glyphs[i].x + Step(m_glyphs[i], m_glyphs[i].x);
    return x;
}

}  // namespace engine
