/*
 * Registers the step that turns a `.model` recipe into a GLB, a PNG for each skin and a further
 * GLB for each companion, and the one that hands `.glb` sources to `CopySource`.
 */
#include <filesystem>

#include "engine/core/Format.h"
#include "pipeline/build/Step.h"
#include "pipeline/models/GlbWriter.h"

namespace pipeline {

namespace {

void CompileModel(Job& job) {
    const engine::Value recipe = job.ReadYaml(job.Source());
    Sculpture sculpture(std::filesystem::path(job.Source()).stem().string(), recipe);
    const std::string stem = job.SourceAs("");
    job.Write(stem + ".glb", WriteGlb(sculpture));
    if (sculpture.textured) {
        for (const auto& [name, skin] : recipe.At("skins").AsMap()) {
            job.Write(engine::Format("{0}_{1}.png", stem, name), sculpture.palette.Paint(skin).EncodePng());
        }
    }
    for (const auto& companion : sculpture.companions) {
        // This replaces the model's own pieces, so the main GLB has to be written before the loop.
        sculpture.pieces = {companion};
        job.Write(stem + "_" + companion.name + ".glb", WriteGlb(sculpture));
    }
}

}  // namespace

QUORVI_CONTENT_STEP(ModelRecipes, {".model", &CompileModel, {"pipeline/models"}});
QUORVI_CONTENT_STEP(Models, {".glb", &CopySource});

}  // namespace pipeline
