/*
 * Counts models, maps and effects among the world's resources and records the numbers as figures
 * in the findings. CountWorld is registered as a content check.
 */
#include <algorithm>

#include "engine/render/Model.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "pipeline/build/Step.h"

namespace pipeline {

using namespace engine;

namespace {

void CountWorld(Findings& findings) {
    // The prefix is compared with the bare name, not the whole path, so folders below the listed
    // one do not hide a file.
    const auto count = [](std::string_view folder, std::string_view extension, std::string_view prefix) {
        return std::ranges::count_if(TheWorld().GetResources().List(folder, extension),
                                     [&](const std::string& path) { return BareName(path).starts_with(prefix); });
    };
    findings.figures["monster_models"] = count("Character", Model::kExtension, "Mon_");
    findings.figures["boss_models"] = count("Character", Model::kExtension, "Boss_");
    findings.figures["maps"] = count(Scenes::kFolder, Scenes::kExtension, "Map_");
    findings.figures["effects"] = count("Effect", Resources::kTemplateExtension, "");
}

}  // namespace

QUORVI_CONTENT_CHECK(CountWorld);

}  // namespace pipeline
