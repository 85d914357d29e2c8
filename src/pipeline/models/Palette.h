#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Value.h"
#include "engine/platform/Image.h"

namespace pipeline {

/// A model's named colours and the ramps between them that its facets use. A model with skins keeps the ramps in a
/// tiny texture, one to a row, so that another texture recolours it part by part.
class Palette {
public:
    /// The ramp of facets whose colour is all in their tint.
    static constexpr int kWhite = 0;

    explicit Palette(engine::Value colors);

    /// The ramp for one colour or for `[from, to]`; each is a name or "RRGGBB".
    int Ramp(const engine::Value& paint);
    engine::Vec3 ColorAt(int ramp, float along) const;
    /// The place of that colour in the texture. Ask only once all ramps are known.
    engine::Vec2 SwatchAt(int ramp, float along) const;
    /// The texture, with the colours that the skin names replaced.
    engine::Image Paint(const engine::Value& skin) const;

private:
    struct Ends {
        std::string from, to;
        engine::Vec3 fromColor, toColor;
    };
    engine::Vec3 Resolve(const engine::Value& color) const;

    engine::Value m_colors;
    std::vector<Ends> m_ramps;
};

}  // namespace pipeline
