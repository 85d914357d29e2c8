#include "engine/widgets/Atlas.h"

#include "engine/render/Texture.h"
#include "engine/scene/World.h"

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
    if (!(atlas->m_scale > 0)) value.At("scale").Refuse("a scale above 0");
    for (const Value& page : value.At("pages").AsList()) atlas->m_pages.push_back({page.AsText(), nullptr});

    for (const auto& [name, sprite] : value.At("sprites").AsMap()) {
        const int page = sprite.Get("page", 0).AsInt();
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
    if (!page.texture) page.texture = TheWorld().GetResources().Load<Texture>(page.path);
    return page.texture.get();
}

Asset<Atlas> Atlas::Holding(std::string_view sprite) {
    for (const Asset<Atlas>& atlas : TheWorld().Get<AtlasShelf>().atlases)
        if (atlas->Find(sprite)) return atlas;
    return nullptr;
}

}  // namespace engine
