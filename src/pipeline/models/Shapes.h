#pragma once

#include "engine/core/Value.h"
#include "pipeline/models/Facet.h"
#include "pipeline/models/Palette.h"
#include "pipeline/models/Skeleton.h"

namespace pipeline {

/// The facets of a list of shapes, each placed, repeated and mirrored as it asks, in the model's space.
Facets BuildShapes(const engine::Value& shapes, const Skeleton& skeleton, Palette& palette);

/// Keeps the facets' fronts outside even when the matrix mirrors them.
void Transform(Facets& facets, const engine::Mat4& matrix);

}  // namespace pipeline
