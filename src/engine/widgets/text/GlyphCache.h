#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Face;
class Texture;
struct Image;

/// The glyphs that have been drawn, each once, as distance fields: these stay sharp at any size, and an outline is
/// only another threshold.
class GlyphCache {
public:
    static constexpr int kTexelsPerEm = 56;
    /// How many texels the field reaches to either side of the outline, which has the value 0.5.
    static constexpr int kReach = 12;
    /// A page's texture coordinates are of this size. Its texture holds only its top rows until more are filled, as
    /// many as a power of two of the page's height: see `ShaderParameters`.
    static constexpr int kPageWidth = 2048, kPageHeight = 1024;

    /// For the glyphs' shader: x and y turn texture coordinates into spans of the field, and v times z less w is the
    /// place in the rows that the page's texture holds. Those rows are its top, and z a power of two, so the texel
    /// read is the same to the bit as in a whole page.
    static Vec4 ShaderParameters(const Texture& page);

    struct Entry {
        /// None for a glyph without ink.
        const Texture* page = nullptr;
        /// In ems from the pen, and in texture coordinates. Both include the reach.
        Rect place, source;
    };

    GlyphCache();
    ~GlyphCache();

    const Entry& Get(const Face& face, uint32_t glyph);

private:
    Entry Make(const Face& face, uint32_t glyph);
    void Store(const Image& field, Entry& entry);

    struct Rasteriser;
    std::unique_ptr<Rasteriser> m_rasteriser;
    std::map<std::pair<const Face*, uint32_t>, Entry> m_entries;
    std::vector<std::unique_ptr<Texture>> m_pages;
    Size m_pen;
    int m_shelfHeight = 0;
};

}  // namespace engine
