/*
 * Decodes atlas files into named sprite entries and loads their page textures only on demand.
 * `Load` keeps just the path of each page; `Page` turns it into a texture at the first request and
 * holds it for later ones. `Holding` searches the shelf, a service of the world that loads the
 * whole atlas folder once, when it is first asked for.
 */
#include "engine/widgets/Atlas.h"

#include "engine/core/Log.h"
#include "engine/platform/Surface.h"
#include "engine/render/Texture.h"
#include "engine/scene/World.h"
#include "engine/widgets/WidgetRoot.h"

namespace engine {

QUORVI_RESOURCE(Atlas);

namespace {

/// Every atlas of the atlas folder.
struct AtlasShelf {
    AtlasShelf() {
        Resources& resources = TheWorld().GetResources();
        for (const std::string& path : resources.List(Atlas::kFolder, Atlas::kExtension))
            if (auto atlas = resources.Load<Atlas>(path)) atlases.push_back(std::move(atlas));
    }

    std::vector<Asset<Atlas>> atlases;
};

}  // namespace

Asset<Atlas> Atlas::Load(ResourceFile file) {
    const Value value = file.Decode();
    auto atlas = std::make_shared<Atlas>();
    atlas->m_name = value.Get("name", file.Name()).AsText();
    atlas->m_scale = value.At("scale").AsFloat();
    // Written as a negation so that NaN is refused along with zero and negative scales.
    if (!(atlas->m_scale > 0)) value.At("scale").Refuse("a scale above 0");
    for (const Value& page : value.At("pages").AsList()) atlas->m_pages.push_back({page.AsText(), nullptr});

    for (const auto& [name, sprite] : value.At("sprites").AsMap()) {
        const int page = sprite.Get("page", 0).AsInt();
        // `Page` indexes the list without a check of its own, so the range is settled here: with
        // one page only 0 passes.
        if (page < 0 || page >= std::ssize(atlas->m_pages)) sprite.Refuse("a sprite on one of the pages");
        const Vec4 rect = sprite.At("rect").AsVec4();
        atlas->m_sprites[name] = {page, {rect.x, rect.y, rect.z, rect.w}, sprite.Get("border", 0).AsVec4()};
    }
    return atlas;
}

const Atlas::Entry* Atlas::Find(std::string_view sprite) const {
    const auto found = m_sprites.find(sprite);
    return found == m_sprites.end() ? nullptr : &found->second;
}

const Texture* Atlas::Page(int index) {
    PageFile& page = m_pages[index];
    // A failed page is remembered too, so that drawing does not read the file again each time.
    if (page.texture || page.missing) return page.texture.get();
    std::optional<Bytes> file = TheWorld().GetResources().Read(page.path + std::string(Texture::kExtension));
    std::optional<Image> shape = file ? Image::ReadShape(*file) : std::nullopt;
    if (!shape) {
        if (file) LogError("[Resources] {0} cannot be loaded: the image is damaged", page.path);
        page.missing = true;
        return nullptr;
    }
    // Sprites are drawn near the size of a screen pixel, so smaller copies would never be read, and pixels finer than
    // the screen's are averaged away before they take memory.
    const TextureOptions options{.mipmaps = false, .halvings = Halvings(TheWorld().GetSurface())};
    page.texture =
        std::make_shared<Texture>(std::string(BareName(page.path)), std::move(*file), std::move(*shape), options);
    return page.texture.get();
}

int Atlas::Halvings(const Surface* surface) const {
    if (!surface || surface->ViewSize().y <= 0) return 0;
    int halvings = 0;
    // With a design height of 1280, scale 2 on a view 640 high starts at 4 texels per pixel: 4,
    // then 2, then 1, so two halvings.
    for (float texels = m_scale * WidgetRoot::kDesignHeight / surface->ViewSize().y; texels >= 2; texels /= 2)
        ++halvings;
    return halvings;
}

Asset<Atlas> Atlas::Holding(std::string_view sprite) {
    // When two atlases share a sprite name, the one listed earlier wins.
    for (const Asset<Atlas>& atlas : TheWorld().Get<AtlasShelf>().atlases)
        if (atlas->Find(sprite)) return atlas;
    return nullptr;
}

}  // namespace engine
