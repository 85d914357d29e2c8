/*
 * Draws a glyph the first time it is asked for, turns its ink into a distance field and packs that
 * into a texture page. FreeType renders at twice the field's resolution, two sweeps measure the
 * distances to ink and to paper, and the field goes on the current shelf of the newest page.
 * Nothing is ever dropped, so entries and pages keep their addresses as long as the cache lives.
 * Faces are known by address and must not be replaced meanwhile.
 */
#include "engine/widgets/text/GlyphCache.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "engine/render/Texture.h"
#include "engine/widgets/Rects.h"
#include "engine/widgets/text/FontLibrary.h"

namespace engine {

namespace {

/// The rows that a page is sent with at first. A screen's texts seldom fill more than a shelf or two.
constexpr int kFirstRows = 128;
/// Distances are measured on a finer raster than they are kept on.
constexpr int kFineness = 2;
// Marks a cell that is no seed. It must exceed any squared distance that can occur within a
// glyph's raster.
constexpr float kFar = 1e9f;

/// Turns squared distances to the nearest seed along one axis into those along both, by the lower envelope of the
/// parabolas that stand on each cell.
class DistanceSweep {
public:
    // After the columns, a cell holds the squared distance to the nearest seed in its own column,
    // or kFar if there is none; the rows then add the sideways part.
    void Run(std::vector<float>& cells, Size size) {
        for (int x = 0; x < size.x; ++x) Line(&cells[x], size.y, size.x);
        for (int y = 0; y < size.y; ++y) Line(&cells[static_cast<size_t>(y) * size.x], size.x, 1);
    }

private:
    struct Parabola {
        float at, height, from;
    };

    void Line(float* cells, ptrdiff_t count, ptrdiff_t stride) {
        m_envelope.clear();
        for (ptrdiff_t i = 0; i < count; ++i) {
            Parabola added{static_cast<float>(i), cells[i * stride], -kFar};
            if (added.height >= kFar) continue;
            for (; !m_envelope.empty(); m_envelope.pop_back()) {
                const Parabola& last = m_envelope.back();
                // Where the added parabola dips below the last one. Seeds of height 0 at 0 and 4
                // meet at 2, which gives 0, 1, 4, 1, 0. A last parabola that would be overtaken
                // before its own start is nowhere lowest, and goes.
                added.from = ((added.height - last.height) / (added.at - last.at) + added.at + last.at) / 2;
                if (added.from > last.from) break;
            }
            m_envelope.push_back(added);
        }
        size_t lowest = 0;
        for (ptrdiff_t i = 0; i < count && !m_envelope.empty(); ++i) {
            while (lowest + 1 < m_envelope.size() && m_envelope[lowest + 1].from < i) ++lowest;
            const Parabola& parabola = m_envelope[lowest];
            // Writing in place is possible because the envelope holds copies of the heights. A
            // line without seeds is left at kFar.
            cells[i * stride] = parabola.height + (i - parabola.at) * (i - parabola.at);
        }
    }

    std::vector<Parabola> m_envelope;
};

Image DistanceField(const FT_Bitmap& ink) {
    const Size inkSize(ink.width, ink.rows);
    // Rounds up, then adds the reach on both sides: ink 45 wide gives 23 + 24 = 47 texels, or 94
    // fine cells.
    const Size size = (inkSize + kFineness - 1) / kFineness + 2 * GlyphCache::kReach, fine = size * kFineness;
    const int margin = GlyphCache::kReach * kFineness;

    std::vector<float> toInk(static_cast<size_t>(fine.x) * fine.y, kFar), toPaper(toInk.size(), 0);
    for (int y = 0; y < inkSize.y; ++y) {
        for (int x = 0; x < inkSize.x; ++x) {
            const int cover = ink.buffer[y * ink.pitch + x];
            if (cover == 0) continue;
            // A partly covered pixel tells how far from its middle the outline passes.
            const float inside = cover / 255.0f - 0.5f;
            const int cell = (y + margin) * fine.x + x + margin;
            // Cover 64 lies about 0.25 outside: 0.06 to ink, 0 to paper. Cover 191 is the reverse.
            toInk[cell] = inside < 0 ? inside * inside : 0;
            toPaper[cell] = cover == 255 ? kFar : inside > 0 ? inside * inside : 0;
        }
    }
    DistanceSweep sweep;
    sweep.Run(toInk, fine);
    sweep.Run(toPaper, fine);

    Image field(size.x, size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            float depth = 0;
            for (int i = 0; i < kFineness * kFineness; ++i) {
                const int cell = (y * kFineness + i / kFineness) * fine.x + x * kFineness + i % kFineness;
                depth += (std::sqrt(toPaper[cell]) - std::sqrt(toInk[cell])) / (kFineness * kFineness);
            }
            // Depth is in fine cells, positive inside: 0 is stored as 128, 12 as 191, and 24 or
            // more as 255.
            field.At(x, y)[3] = static_cast<uint8_t>(std::lround(255 * Clamp01(0.5f + depth / (2 * margin))));
        }
    }
    return field;
}

}  // namespace

struct GlyphCache::Rasteriser {
    Rasteriser() { FT_Init_FreeType(&library); }
    ~Rasteriser() { FT_Done_FreeType(library); }

    /// None when the font cannot be read.
    FT_GlyphSlot Render(const Face& face, uint32_t glyph) {
        // A new entry starts as null and stays so if the font cannot be opened, so it is not tried
        // again.
        const auto [entry, isNew] = faces.try_emplace(&face);
        FT_Face& native = entry->second;
        if (isNew && FT_New_Face(library, face.File().c_str(), face.Index(), &native) == 0)
            FT_Set_Pixel_Sizes(native, 0, kTexelsPerEm * kFineness);
        const bool done =
            native && FT_Load_Glyph(native, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) == 0;
        // FreeType reuses the slot: it must be read before the face's next glyph is loaded.
        return done ? native->glyph : nullptr;
    }

    FT_Library library = nullptr;
    std::map<const Face*, FT_Face> faces;
};

GlyphCache::GlyphCache() : m_rasteriser(new Rasteriser) {}
GlyphCache::~GlyphCache() = default;

Vec4 GlyphCache::ShaderParameters(const Texture& page) {
    // With 128 rows, z is 8 and w 7, so v from 0.875 to 1 spans the texture. Ask again once a page
    // has grown.
    const float spans = 2.0f * kReach, rows = static_cast<float>(kPageHeight) / static_cast<float>(page.Height());
    return {kPageWidth / spans, kPageHeight / spans, rows, rows - 1};
}

const GlyphCache::Entry& GlyphCache::Get(const Face& face, uint32_t glyph) {
    const auto [entry, isNew] = m_entries.try_emplace({&face, glyph});
    if (isNew) entry->second = Make(face, glyph);
    return entry->second;
}

GlyphCache::Entry GlyphCache::Make(const Face& face, uint32_t glyph) {
    const FT_GlyphSlot slot = m_rasteriser->Render(face, glyph);
    if (!slot || slot->bitmap.width == 0 || slot->bitmap.rows == 0) return {};
    const Image field = DistanceField(slot->bitmap);

    const Vec2 topLeft = Vec2(slot->bitmap_left, slot->bitmap_top) / float{kFineness} + Vec2(-kReach, kReach);
    Entry entry;
    entry.place = Between((topLeft - Vec2(0, field.height)) / float{kTexelsPerEm},
                          (topLeft + Vec2(field.width, 0)) / float{kTexelsPerEm});
    Store(field, entry);
    return entry;
}

void GlyphCache::Store(const Image& field, Entry& entry) {
    // A field that does not fit beside the last starts a shelf below the tallest one of this
    // shelf.
    if (m_pen.x + field.width > kPageWidth) m_pen = {0, m_pen.y + std::exchange(m_shelfHeight, 0)};
    if (m_pages.empty() || m_pen.y + field.height > kPageHeight) {
        const TextureOptions options{.repeat = false, .mipmaps = false, .premultiply = false, .alphaOnly = true};
        m_pages.push_back(std::make_unique<Texture>("Glyphs", Size(kPageWidth, kFirstRows), options));
        m_pen = {};
        m_shelfHeight = 0;
    }
    Texture& page = *m_pages.back();
    int rows = page.Height();
    while (m_pen.y + field.height > rows) rows *= 2;
    page.GrowDown(rows);
    page.Paste(field, m_pen.x, m_pen.y);
    entry.page = &page;
    // V counts from the bottom of the full page, not of the rows held so far, so entries stay
    // right when the texture grows.
    const Vec2 pageSize(kPageWidth, kPageHeight), low(m_pen.x, kPageHeight - m_pen.y - field.height);
    entry.source = Between(low / pageSize, (low + Vec2(field.width, field.height)) / pageSize);
    m_pen.x += field.width;
    m_shelfHeight = std::max(m_shelfHeight, field.height);
}

}  // namespace engine
