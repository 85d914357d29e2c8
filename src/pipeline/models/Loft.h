#pragma once

#include <vector>

#include "pipeline/models/Facet.h"

namespace pipeline {

/// A surface stretched over a row of rings with equally many points. Every solid of a recipe is one.
struct Loft {
    struct Ring {
        /// Ordered so that the ring's front looks at the next ring.
        std::vector<engine::Vec3> points;
        int joint = 0;
        /// The colour ramp from here to the next ring.
        int ramp = 0;
    };

    std::vector<Ring> rings;
    /// The ends are closed.
    bool capped = true;
    /// The rings are arcs, so that the surface is a sheet which shows from both sides.
    bool sheet = false;
    /// Ramps run from the first ring to the last rather than from the bottom to the top.
    bool rampsFollowRings = false;
    /// The ramp of every other side; -1 for none.
    int stripes = -1;
    /// The ramp of the ends; -1 for that of their rings.
    int capRamp = -1;

    /// Moves each point by up to that much; points that coincide stay together.
    void Jitter(float reach, int seed);
    Facets Triangulate() const;
};

}  // namespace pipeline
