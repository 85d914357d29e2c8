#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Resources.h"

namespace engine {

class Surface;
class Texture;

/// Named sprites, packed on pages. The compiled file is an encoded `Value`:
///
///     name: Game
///     scale: 2                       # pixels to a UI unit
///     pages: [UI/Atlas/Game_0]       # textures (PNG, straight alpha), by resource path
///     sprites:
///       Btn_Green:
///         page: 0                    # may be left out when 0
///         rect: [4, 4, 128, 128]     # x, y, width, height in pixels, from the page's top left corner
///         border: [40, 40, 40, 48]   # left, top, right, bottom in pixels; only for nine-slice sprites
///
/// Pages are halved when the screen shows fewer than half their pixels, so sprites should lie 8 pixels apart, with
/// their edge pixels repeated outwards.
class Atlas {
public:
    static constexpr std::string_view kExtension = ".atlas";
    static constexpr std::string_view kFolder = "UI/Atlas";
    static Asset<Atlas> Load(ResourceFile file);

    struct Entry {
        int page = 0;
        Rect rect;
        Vec4 border;
    };

    const std::string& Name() const { return m_name; }
    float PixelsPerUnit() const { return m_scale; }
    /// None for an unknown name.
    const Entry* Find(std::string_view sprite) const;
    /// Loaded when it is first asked for, which only drawing does. None when the file is missing or damaged.
    const Texture* Page(int index);

    /// The first atlas of the atlas folder that has the sprite; none when none has.
    static Asset<Atlas> Holding(std::string_view sprite);

private:
    struct PageFile {
        std::string path;
        Asset<Texture> texture;
        bool missing = false;
    };

    /// How many times a page is halved for the screen it is drawn on; none while nothing is drawn.
    int Halvings(const Surface* surface) const;
    std::string m_name;
    float m_scale = 1;
    std::vector<PageFile> m_pages;
    TextMap<Entry> m_sprites;
};

}  // namespace engine
