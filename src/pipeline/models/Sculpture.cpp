/*
 * Works a whole recipe out while constructing: settings, joints and stance first, then the facets
 * of pieces, companions and land, and the clips last. All facets draw on the one palette, so its
 * ramps are complete once the constructor is done, as texture coordinates and skins need.
 */
#include "pipeline/models/Sculpture.h"

#include "pipeline/models/Land.h"
#include "pipeline/models/Shapes.h"

namespace pipeline {

using namespace engine;

// The initializers run in the order of the struct's fields, which matters here: `material` falls
// back on `name`, and `stance` needs the joints of `skeleton`.
Sculpture::Sculpture(std::string modelName, const Value& recipe)
    : name(std::move(modelName)),
      material(recipe.Get("material", name).AsText()),
      shader(recipe.Get("shader", "").AsText()),
      scale(recipe.Get("scale", 1).AsFloat()),
      glow(recipe.Get("glow", 0).AsFloat()),
      textured(recipe.Find("skins") != nullptr),
      palette(recipe.Get("colors", Value::Map{})),
      skeleton(recipe.Get("joints", Value::Map{})),
      stance(ReadStance(recipe.Get("stance", Value::Map{}), skeleton)) {
    recipe.AllowOnly({"name", "material", "shader", "scale", "glow", "colors", "skins", "joints", "stance", "shapes",
                      "pieces", "companions", "land", "clips"});
    // The default of 1 passes, so a failing scale was written in the recipe and `At` finds it.
    if (scale <= 0) recipe.At("scale").Refuse("more than 0");
    const auto add = [&](std::vector<Piece>& list, const Value& named) {
        for (const auto& [pieceName, shapes] : named.AsMap()) {
            list.push_back({pieceName, BuildShapes(shapes, skeleton, palette)});
            if (list.back().facets.empty()) shapes.Refuse("at least one shape that has a surface");
        }
    };
    if (const Value* shapes = recipe.Find("shapes")) add(pieces, Value::Map{{"Mesh", *shapes}});
    add(pieces, recipe.Get("pieces", Value::Map{}));
    add(companions, recipe.Get("companions", Value::Map{}));
    if (const Value* description = recipe.Find("land")) {
        Land land = BuildLand(*description, palette);
        if (land.floor.empty()) description->At("areas").Refuse("a field that lies on the ground");
        pieces.push_back({"Land", std::move(land.scenery)});
        companions.push_back({"Floor", std::move(land.floor)});
    }
    // Companions alone don't make a model, since the main file would have nothing in it.
    if (pieces.empty()) recipe.Refuse("shapes, pieces or land");
    if (const Value* clips = recipe.Find("clips")) {
        if (skeleton.Joints().empty()) clips->Refuse("no clips in a model without joints");
        for (const auto& [clipName, clip] : clips->AsMap())
            motions.push_back(ReadMotion(clipName, clip, stance, skeleton));
    }
}

}  // namespace pipeline
