/*
 * Collects the colour ramps that a model asks for and looks colours up in them, either directly or
 * as a place in a small texture. `Ramp` hands out row numbers in the order of first use, and
 * `SwatchAt` and `Paint` must agree on the number of rows, so both come after the last new ramp.
 */
#include "pipeline/models/Palette.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace pipeline {

using namespace engine;

namespace {

constexpr int kColumns = 8;

Vec3 Rgb(const Color& color) { return {color.r, color.g, color.b}; }

}  // namespace

Palette::Palette(Value colors) : m_colors(std::move(colors)), m_ramps{{"", "", Vec3(1), Vec3(1)}} {}

Vec3 Palette::Resolve(const Value& color) const {
    // The model's own names win over a reading as RRGGBB.
    if (const Value* named = m_colors.Find(color.ToText())) return Rgb(named->AsColor());
    if (const auto parsed = Color::Parse(color.ToText())) return Rgb(*parsed);
    color.Refuse("RRGGBB or a name from the model's colors");
}

int Palette::Ramp(const Value& paint) {
    if (paint.IsList() && paint.AsList().size() != 2) paint.Refuse("a colour, or two of them");
    const Value& from = paint.IsList() ? paint.AsList()[0] : paint;
    const Value& to = paint.IsList() ? paint.AsList()[1] : paint;
    Ends ends{from.ToText(), to.ToText(), Resolve(from), Resolve(to)};
    // Ramps are matched by their text, not their colour, so a name and an equal RRGGBB keep
    // separate rows and a skin can change one without the other.
    const auto known =
        std::ranges::find_if(m_ramps, [&](const Ends& ramp) { return ramp.from == ends.from && ramp.to == ends.to; });
    if (known != m_ramps.end()) return static_cast<int>(known - m_ramps.begin());
    m_ramps.push_back(std::move(ends));
    return static_cast<int>(m_ramps.size()) - 1;
}

Vec3 Palette::ColorAt(int ramp, float along) const {
    return Lerp(m_ramps[ramp].fromColor, m_ramps[ramp].toColor, along);
}

Vec2 Palette::SwatchAt(int ramp, float along) const {
    // Aims at the middle of a texel. `along` runs from 0.0625 to 0.9375, and ramp 2 of 5 lies at
    // 2.5 / 8, as five ramps take eight rows.
    return {(0.5f + along * (kColumns - 1)) / kColumns, (0.5f + ramp) / std::bit_ceil(m_ramps.size())};
}

Image Palette::Paint(const Value& skin) const {
    for (const auto& [name, color] : skin.AsMap()) {
        if (!m_colors.Find(name)) color.Refuse("to stand under a name from the model's colors, not under " + name);
    }
    const auto recolored = [&](const std::string& name, const Vec3& color) {
        return skin.Find(name) ? Rgb(skin.At(name).AsColor()) : color;
    };
    Image image(kColumns, static_cast<int>(std::bit_ceil(m_ramps.size())));
    for (int y = 0; y < image.height; ++y) {
        // Rows past the last ramp, there to fill up the power of two, repeat it.
        const Ends& ramp = m_ramps[std::min<size_t>(y, m_ramps.size() - 1)];
        const Vec3 from = recolored(ramp.from, ramp.fromColor), to = recolored(ramp.to, ramp.toColor);
        for (int x = 0; x < kColumns; ++x) {
            const Vec3 color = Lerp(from, to, x / (kColumns - 1.0f));
            const uint32_t packed = Color{color.r, color.g, color.b}.Packed();
            std::memcpy(image.At(x, y), &packed, sizeof packed);
        }
    }
    return image;
}

}  // namespace pipeline
