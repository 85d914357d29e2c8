/*
 * Draws the sprites of a folder into shared atlas pages, and single pictures into PNG files of
 * their own. For an atlas, ReadSprites prepares the drawings of one source file, Packer gives them
 * a page and a corner, RenderPage rasterises the pages in parallel, and Describe lists where each
 * sprite lies. Packing works from sizes alone, so nothing is rasterised until every sprite has its
 * place.
 */
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <future>

#include "engine/core/Format.h"
#include "engine/platform/Files.h"
#include "engine/widgets/Atlas.h"
#include "pipeline/sprites/Drawing.h"

namespace pipeline {
namespace {

using engine::Value;

constexpr int kPageSide = 2048, kMargin = 4;
constexpr float kPixelsPerUnit = 2;

// ReadSprites fills everything but `corner` and `page`, which Packer::Place sets. Border, size and
// corner are in pixels, not units. Describe and ReadSprites rely on the order of the members.
struct PlacedSprite {
    std::string name;
    Drawing drawing;
    engine::Vec4 border;
    engine::Size pixels, corner;
    int page = 0;
};

std::vector<PlacedSprite> ReadSprites(Job& job, Draftsman& draftsman, const Value& file) {
    file.AllowOnly({"atlas", "sprites"});
    const Value atlas = file.Get("atlas", "Game");
    // The atlas name is checked before the file is skipped, so a misspelt one is refused instead
    // of leaving its sprites in no atlas.
    if (job.Find(atlas.AsText() + ".atlas").empty()) atlas.Refuse("the name of an atlas");
    std::vector<PlacedSprite> sprites;
    if (atlas.AsText() != engine::BareName(job.Source())) return sprites;
    for (const Value& sprite : file.At("sprites").AsList()) {
        sprite.AllowOnly({"name", "size", "border", "layers"});
        const Drawing drawing = draftsman.Draw(sprite);
        // Drawing::Render rounds the same product in the same way, so the image has exactly the
        // size reserved here.
        const engine::Size pixels(glm::round(drawing.size * kPixelsPerUnit));
        // 512 units at 2 pixels each are 1024 pixels, half a page. With its margins such a sprite
        // still fits an empty page, which is what lets the loop in Packer::Place come to an end.
        if (std::max(pixels.x, pixels.y) > kPageSide / 2)
            sprite.At("size").Refuse("sides of at most 512; what is larger is a picture");
        sprites.push_back(
            {sprite.At("name").ToText(), drawing, sprite.Get("border", 0).AsVec4() * kPixelsPerUnit, pixels});
    }
    return sprites;
}

/// Fills one page after another, so that the sprites of one file, which are seen together, lie together.
class Packer {
public:
    // One page is open from the start, so an atlas without sprites still gets a page, 8 pixels
    // high.
    Packer() { BeginPage(); }

    // Packs what it can on the current page and takes the rest to a new one until nothing is left.
    // Earlier pages are not filled up later.
    void Place(std::vector<PlacedSprite>& sprites) {
        std::vector<stbrp_rect> left;
        for (size_t i = 0; i < sprites.size(); ++i) {
            // Each side is rounded up to a multiple of 4 and gets a margin at both ends: 30 pixels
            // take 32 + 8 = 40.
            const engine::Size room = (sprites[i].pixels + 3) / 4 * 4 + 2 * kMargin;
            left.push_back({static_cast<int>(i), static_cast<stbrp_coord>(room.x), static_cast<stbrp_coord>(room.y)});
        }
        while (!left.empty()) {
            stbrp_pack_rects(&m_context, left.data(), static_cast<int>(left.size()));
            for (const stbrp_rect& rect : left) {
                // `id` leads back to the sprite. One that did not fit gets a meaningless corner
                // here, which a later round overwrites.
                sprites[rect.id].corner = engine::Size(rect.x, rect.y) + (rect.was_packed ? kMargin : 0);
                sprites[rect.id].page = m_pages - 1;
            }
            std::erase_if(left, [](const stbrp_rect& rect) { return rect.was_packed; });
            if (!left.empty()) BeginPage();
        }
    }

    int Pages() const { return m_pages; }

private:
    void BeginPage() {
        // One node per pixel of width is what stb needs to pack without running out of nodes.
        // Starting anew forgets the rectangles of the page before.
        stbrp_init_target(&m_context, kPageSide, kPageSide, m_nodes.data(), kPageSide);
        ++m_pages;
    }

    stbrp_context m_context{};
    std::vector<stbrp_node> m_nodes = std::vector<stbrp_node>(kPageSide);
    int m_pages = 0;
};

// Runs on several threads at once, and only reads the shared sprites. The page is cut below its
// lowest sprite and rounded up to a multiple of 8, so 1001 rows become 1008.
engine::Bytes RenderPage(const std::vector<PlacedSprite>& sprites, int index) {
    int height = 2 * kMargin;
    for (const PlacedSprite& sprite : sprites)
        if (sprite.page == index) height = std::max(height, sprite.corner.y + sprite.pixels.y + kMargin);
    engine::Image page(kPageSide, (height + 7) / 8 * 8);

    for (const PlacedSprite& sprite : sprites) {
        if (sprite.page != index) continue;
        const engine::Image image = sprite.drawing.Render(kPixelsPerUnit);
        // The edge is repeated into the margin, so that filtering never reaches a neighbour.
        for (int y = -kMargin; y < image.height + kMargin; ++y)
            for (int x = -kMargin; x < image.width + kMargin; ++x)
                std::copy_n(image.At(std::clamp(x, 0, image.width - 1), std::clamp(y, 0, image.height - 1)), 4,
                            page.At(sprite.corner.x + x, sprite.corner.y + y));
    }
    return page.EncodePng();
}

Value Describe(const std::vector<PlacedSprite>& sprites) {
    Value entries = Value::Map{};
    for (const auto& [name, drawing, border, pixels, corner, page] : sprites) {
        if (entries.Find(name))
            throw engine::DataError(
                engine::Format("{0}there is a sprite named {1} already", drawing.origin.Prefix(), name));
        // The rect is x, y, width and height without the margin. A border of zero is left out.
        Value& entry = entries.Set(
            name, Value::Map{{"page", page}, {"rect", Value::List{corner.x, corner.y, pixels.x, pixels.y}}});
        if (border != engine::Vec4(0)) entry.Set("border", Value::List{border.x, border.y, border.z, border.w});
    }
    return entries;
}

void CompileAtlas(Job& job) {
    const Value atlas = job.ReadYaml(job.Source());
    atlas.AllowOnly({"folder"});
    Draftsman draftsman(job);
    Packer packer;
    std::vector<PlacedSprite> sprites;
    for (const std::string& path : job.List(atlas.At("folder").AsText(), ".sprites")) {
        std::vector<PlacedSprite> ofFile = ReadSprites(job, draftsman, job.ReadYaml(path));
        // Packed file by file, and before the move, as the corners and pages are written into
        // `ofFile`.
        packer.Place(ofFile);
        std::move(ofFile.begin(), ofFile.end(), std::back_inserter(sprites));
    }

    // The tasks hold a reference to `sprites`, which must not change until they are done. The
    // futures are declared after it and so are destroyed first, and those of std::async wait for
    // their task, even when an exception leaves this function.
    std::vector<std::future<engine::Bytes>> rendering;
    rendering.reserve(packer.Pages());
    for (int page = 0; page < packer.Pages(); ++page)
        rendering.push_back(std::async(std::launch::async, &RenderPage, std::cref(sprites), page));
    Value pages;
    // `get` rethrows here what a page threw while it was drawn. The job is used by this thread
    // alone.
    for (size_t page = 0; page < rendering.size(); ++page)
        job.Write(pages.Append(job.SourceAs(engine::Format("_{0}", page))).AsText() + ".png", rendering[page].get());
    job.Write(job.Source(), engine::EncodeValue(Value::Map{{"name", engine::BareName(job.Source())},
                                                           {"scale", kPixelsPerUnit},
                                                           {"pages", pages},
                                                           {"sprites", Describe(sprites)}}));
}

// Each picture is written next to its source under its own name. `scale` is in pixels per unit.
void CompilePictures(Job& job) {
    Draftsman draftsman(job);
    const std::string folder = job.Source().substr(0, job.Source().rfind('/') + 1);
    const Value file = job.ReadYaml(job.Source());
    file.AllowOnly({"pictures"});
    for (const Value& picture : file.At("pictures").AsList()) {
        picture.AllowOnly({"name", "size", "scale", "layers"});
        job.Write(folder + picture.At("name").ToText() + ".png",
                  draftsman.Draw(picture).Render(picture.Get("scale", kPixelsPerUnit).AsFloat()).EncodePng());
    }
}

QUORVI_CONTENT_STEP(Atlases, {engine::Atlas::kExtension, &CompileAtlas, {"pipeline/sprites"}});
QUORVI_CONTENT_STEP(Pictures, {".pictures", &CompilePictures, {"pipeline/sprites"}});

}  // namespace
}  // namespace pipeline
