/*
 * Turns a text, or the translation of a key, into quads in three steps: shaping, arranging and
 * building. Each setter redoes only what depends on it. Text, markup and font clear m_shaped;
 * style, alignment, stroke and shadow invalidate the quads; size, spacing and overflow are merely
 * stored, since Layout() arranges anew at each call and Prepare() rebuilds when the layout's
 * version has changed. A new language is noticed by comparing version numbers whenever the text or
 * layout is read, which is why const methods change mutable fields.
 */
#include "engine/widgets/Label.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/widgets/Localizer.h"
#include "engine/widgets/Rects.h"
#include "engine/widgets/text/GlyphCache.h"
#include "engine/widgets/text/TextLayout.h"

namespace engine {

QUORVI_COMPONENT(Font);
QUORVI_COMPONENT(Label);

namespace {

constexpr float kBoldEms = 0.015f, kItalicSlant = 0.2f;
/// The texels beyond the edge of the ink in which it fades out.
constexpr float kFringe = 2.5f;

/// The glyph with its ink grown by that many ems, and no larger than that needs: pixels are what drawing costs.
Quad GlyphQuad(const GlyphCache::Entry& glyph, float growth) {
    const float texels = std::min(growth * GlyphCache::kTexelsPerEm, GlyphCache::kReach - kFringe);
    // The share of the glyph's rectangle to trim from each side. Ink grown to the limit leaves 0,
    // so the whole rectangle is drawn.
    const Vec2 spare = (GlyphCache::kReach - kFringe - texels) / GlyphCache::kTexelsPerEm / Extent(glyph.place);
    const auto trimmed = [&](const Rect& rect) { return Between(PointIn(rect, spare), PointIn(rect, 1.0f - spare)); };
    Quad quad = Quad::Of(trimmed(glyph.place), trimmed(glyph.source), kWhite, kWhite);
    quad.paint = {glyph.page, true};
    // Ink that has not grown ends at 0.5; growth lowers that threshold in proportion to kReach.
    quad.edge = 0.5f - texels / (2 * GlyphCache::kReach);
    return quad;
}

}  // namespace

void Font::Describe(Fields& fields) { fields.Add("family", m_family); }

Label::Label() = default;
Label::~Label() = default;

void Label::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("text", m_text);
    fields.Add("key", m_key);
    fields.Add("markup", m_markup);
    fields.Add("font", m_font);
    fields.Add("fontSize", m_fontSize);
    fields.Add("fontStyle", m_style);
    fields.Add("align", m_align);
    fields.Add("verticalAlign", m_verticalAlign);
    fields.Add("overflow", m_overflow);
    fields.Add("lines", m_maxLines);
    fields.Add("spacing", m_spacing);
    fields.Add("stroke", m_stroke);
    fields.Add("strokeColor", m_strokeColor);
    fields.Add("shadow", m_shadow);
    fields.Add("shadowColor", m_shadowColor);
}

void Label::OnFieldsSet() {
    Widget::OnFieldsSet();
    if (m_text.starts_with(Localizer::kKeyPrefix)) m_key = m_text;
    // The localizer counts up from 0, so -1 matches no version and forces the next read to
    // translate and shape again.
    m_languageVersion = -1;
}

void Label::FollowLanguage() const {
    const Localizer& localizer = TheWorld().Get<Localizer>();
    // Stores the new version while comparing the old, so the rest runs once per change. Labels
    // without a key go on as well, because shaping depends on the language.
    if (std::exchange(m_languageVersion, localizer.Version()) == localizer.Version()) return;
    // Translations write a line break as a backslash and an n.
    if (!m_key.empty()) m_text = ReplaceAll(localizer.Translate(m_key), "\\n", "\n");
    m_shaped = false;
}

const std::string& Label::Text() const {
    FollowLanguage();
    return m_text;
}

void Label::SetText(std::string_view text) {
    if (text != m_text) {
        m_text = text;
        m_shaped = false;
    }
    // Cleared even when the text is the same, or the next change of language would put the
    // translation back.
    m_key.clear();
}

void Label::SetKey(std::string_view key) {
    if (key.empty()) return SetText({});
    if (key == m_key) return;
    m_key = key;
    // The translation waits until the text is next read.
    m_languageVersion = -1;
}

std::string Label::PlainText() const {
    StyledText styled;
    styled.Read(Text(), m_markup);
    return EncodeUtf8(styled.characters);
}

// The flag can only be cleared here: an equal value leaves a pending reshape pending.
void Label::SetMarkup(bool markup) { m_shaped &= std::exchange(m_markup, markup) == markup; }

void Label::SetFont(const Font* font) {
    m_shaped &= font == m_font;
    m_font = font;
}

void Label::SetFontSize(int size) { m_fontSize = std::max(size, 0); }
void Label::SetSpacing(const Vec2& spacing) { m_spacing = spacing; }
void Label::SetOverflow(Overflow overflow) { m_overflow = overflow; }

void Label::SetFontStyle(FontStyle style) {
    m_style = style;
    // Bold and italic are made in BuildPass() by growing and slanting the glyphs, so the shaped
    // text stays valid.
    Invalidate();
}

void Label::SetAlign(Align align) {
    m_align = align;
    Invalidate();
}

void Label::SetStroke(float width, const Color& color) {
    m_stroke = width;
    m_strokeColor = color;
    Invalidate();
}

void Label::SetShadow(const Vec2& offset, const Color& color) {
    m_shadow = offset;
    m_shadowColor = color;
    Invalidate();
}

Overflow Label::EffectiveOverflow() const {
    if (m_overflow != Overflow::Auto) return m_overflow;
    return m_size.x == 0 ? Overflow::ResizeFreely : m_size.y == 0 ? Overflow::ResizeHeight : Overflow::Shrink;
}

const TextLayout& Label::Layout() const {
    FollowLanguage();
    if (!m_layout) m_layout = std::make_unique<TextLayout>();
    if (!std::exchange(m_shaped, true)) {
        const std::string_view family = m_font ? m_font->Family() : std::string_view();
        m_layout->Shape(m_text, m_markup, TheWorld().Get<Localizer>().Language(), family);
    }
    const Overflow overflow = EffectiveOverflow();
    // A side of 0 has no limit. A box of 200 by 50 gives (200, 50) to Shrink, (200, 0) to
    // ResizeHeight and (0, 0) to Widen.
    const Vec2 limit(overflow == Overflow::ResizeFreely || overflow == Overflow::Widen ? 0 : m_size.x,
                     overflow == Overflow::Shrink || overflow == Overflow::Clamp ? m_size.y : 0);
    const bool shrink = overflow == Overflow::Shrink || (overflow == Overflow::ResizeHeight && m_maxLines > 0);
    m_layout->Arrange({limit, m_fontSize, m_maxLines, m_spacing, shrink});
    return *m_layout;
}

// Uses a layout of its own, so measuring leaves the label's lines alone. The text is taken as
// given, and a key is not translated.
TextLayout Label::LayOutLine(std::string_view text) const {
    TextLayout layout;
    layout.Shape(text, m_markup, TheWorld().Get<Localizer>().Language(), m_font ? m_font->Family() : "");
    layout.Arrange({{}, m_fontSize, 1, m_spacing, false});
    return layout;
}

Vec2 Label::TextSize() const { return Layout().Extent(); }

Size Label::GetSize() const {
    const Overflow overflow = EffectiveOverflow();
    if (overflow == Overflow::Shrink || overflow == Overflow::Clamp) return m_size;
    // The small deduction keeps a rounding error from adding a unit: 40.0004 becomes 40, not 41.
    const Size needed(glm::ceil(TextSize() - 0.001f));
    if (overflow == Overflow::Widen) return {std::max(m_size.x, needed.x), m_size.y};
    return {overflow == Overflow::ResizeFreely ? needed.x : m_size.x, needed.y};
}

Vec2 Label::AlignShare() const {
    const Vec2 pivot = PivotShare();
    // Relies on the order of the enums: Left, Center, Right give 0, 0.5, 1, while Top, Middle,
    // Bottom give 1, 0.5, 0, as y points up.
    return {m_align == Align::Auto ? pivot.x : (static_cast<int>(m_align) - 1) * 0.5f,
            m_verticalAlign == VerticalAlign::Auto ? pivot.y : (3 - static_cast<int>(m_verticalAlign)) * 0.5f};
}

Rect Label::TextRect() const {
    // Lays the same share of the text and of the box on one point. In a box from -100 to 100, a
    // centred text 60 wide starts at -30.
    const Vec2 size = TextSize(), low = PointIn(LocalRect(), AlignShare()) - size * AlignShare();
    return Between(low, low + size);
}

void Label::Prepare() {
    const uint32_t version = Layout().Version();
    if (std::exchange(m_builtLayout, version) != version) Invalidate();
}

void Label::Build(std::vector<Quad>& quads) {
    if (m_layout->FontSize() <= 0) return;
    // In ems of the chosen size, so the outline thins with a shrunken text: 2 at size 40 is 0.05,
    // which at size 20 draws 1 unit.
    const float stroke = m_stroke / m_fontSize;
    // The offset counts downwards, hence the sign. The shadow grows by the stroke too, to match
    // the outlined letters.
    if (m_shadow != Vec2(0)) BuildPass(quads, {m_shadow.x, -m_shadow.y}, stroke, &m_shadowColor);
    // All outlines go first, so that none covers the letter before it.
    if (stroke > 0) BuildPass(quads, {}, stroke, &m_strokeColor);
    BuildPass(quads, {}, 0, nullptr);
}

void Label::BuildPass(std::vector<Quad>& quads, const Vec2& offset, float growth, const Color* color) const {
    GlyphCache& cache = TheWorld().Get<GlyphCache>();
    const TextLayout& layout = *m_layout;
    const Rect block = TextRect();
    const auto em = static_cast<float>(layout.FontSize());
    const float slant = m_style == FontStyle::Italic ? kItalicSlant : 0;
    // Added in every pass, so that outline and shadow still reach beyond bold letters.
    if (m_style == FontStyle::Bold) growth += kBoldEms;

    float baseline = Highest(block).y - TextLayout::kBaseline * em;
    for (const TextLayout::Line& line : layout.Lines()) {
        // Each line is aligned by itself within the block: 40 wide in a block of 100, centred, it
        // starts 30 in.
        const Vec2 start = offset + Vec2(block.x + (block.width - line.width) * AlignShare().x, baseline);
        for (size_t i = line.first; i < line.end; ++i) {
            const TextLayout::Glyph& glyph = layout.Glyphs()[i];
            // Spaces and control characters have no ink, and are skipped before they reach the
            // cache.
            if (layout.Text().characters[glyph.character] <= U' ') continue;
            const GlyphCache::Entry& entry = cache.Get(*glyph.face, glyph.id);
            if (!entry.page) continue;

            const StyledText::Style& style = layout.Text().styles[glyph.character];
            Quad& quad = quads.emplace_back(GlyphQuad(entry, growth));
            quad.tinted = !color && style.tinted;
            for (Quad::Corner& corner : quad.corners) {
                const Vec2 ems = corner.position + glyph.offset;
                // The slant shifts a corner by its height over the baseline: half an em up at size
                // 40, it moves 4 units right. Below the baseline it moves left.
                corner.position = start + Vec2(glyph.x + ems.y * slant * em, 0) + ems * em;
                // The gradient's share is 0 at the baseline and 1 at three quarters of an em above
                // it.
                corner.color = color ? *color : style.tinted ? style.color * GradientAt(ems.y / 0.75f) : style.color;
            }
        }
        baseline -= layout.LineStep();
    }
}

}  // namespace engine
