#pragma once

#include <optional>
#include <string>

#include "engine/platform/Image.h"
#include "pipeline/build/Step.h"

namespace pipeline {

/// A picture as SVG, ready to be rendered on any thread.
struct Drawing {
    /// In UI units.
    engine::Vec2 size;
    std::string svg;
    engine::Origin origin;

    /// Throws when the SVG is not sound.
    engine::Image Render(float pixelsPerUnit) const;
};

/// Turns the `size` and `layers` of a sprite or picture (see docs/sprites.md) into a drawing.
class Draftsman {
public:
    explicit Draftsman(Job& job) : m_job(job) {}

    Drawing Draw(const engine::Value& description);

private:
    std::string Layer(const engine::Value& layer, engine::Vec2 canvas);
    std::string Shape(const engine::Value& layer, engine::Vec2 size);
    std::string Icon(const engine::Value& layer, engine::Vec2 size);
    /// An SVG paint for one colour, or for a list of them from top to bottom or from the middle outwards.
    std::string Paint(const engine::Value& colors, bool radial);

    Job& m_job;
    std::optional<engine::Value> m_icons;
    std::string m_definitions;
};

}  // namespace pipeline
