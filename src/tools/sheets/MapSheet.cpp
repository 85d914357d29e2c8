/*
 * Renders one row of pictures of a level, each showing the units of one spawn group in the level's
 * scenery. The step loads the level and its scene, sets up one camera, and then for each view
 * places the units, takes the picture and removes them. The scenery and the camera last through
 * all views, so only the units change between pictures. A missing level, scene or template ends
 * the step with a DriverError before the sheet is saved.
 */
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/TreeBuilder.h"
#include "player/levels/LevelInfoManager.h"
#include "tools/sheets/ContactSheet.h"

using namespace engine;

namespace {

const Size kCell{450, 800};
constexpr int kViews = 4;

/// The scene as a template, so that it does not bring in the rest of the battle.
Node& ShowScenery(const std::string& scene) {
    Resources& resources = TheWorld().GetResources();
    const auto path = resources.FindByName(scene, Scenes::kExtension, Scenes::kFolder);
    if (!path) throw DriverError("There is no scene " + scene);
    return Instantiate(
        TreeBuilder::BuildTemplate(DecodeValue(*resources.Read(*path + std::string(Scenes::kExtension)))));
}

void Stand(const std::string& name, const Vec3& position, const Vec3& facing, Node& parent) {
    Resources& resources = TheWorld().GetResources();
    const Node* source =
        resources.LoadTemplate(resources.FindByName(name, Resources::kTemplateExtension).value_or(name));
    // A name that the search does not find is tried as it stands, so a full template path works
    // too.
    if (!source) throw DriverError("There is no template " + name);
    Instantiate(*source, position, Facing(facing)).SetParent(&parent, Keep::WorldPose);
}

/// `map-sheet FILE LEVEL [HERO MONSTER...]`: the battle camera's view of a level's first groups, with units standing
/// there.
void SaveMapSheet(Driver& driver, const ScriptWords& words) {
    LevelInfoManager::Instance()->ChangeLevelInfo(words[1]);
    const auto level = LevelInfoManager::Instance()->GetLevelInfo();
    if (!level) throw DriverError("There is no level " + words[1]);
    Node& scenery = ShowScenery(level->m_strSceneName);
    Camera& camera = CreateSheetCamera(kCell);
    camera.m_fieldOfView = 40;
    Node& eye = camera.GetNode();
    eye.SetLocalAngles({40, -140, 0});

    Image sheet(kCell.x * kViews, kCell.y);
    for (int view = 0; view < kViews; ++view) {
        // The views spread evenly over the whole list: with 10 groups they take 0, 2, 5 and 7.
        // With fewer than four, groups repeat, as 3 groups give 0, 0, 1 and 2.
        const auto& points = level->m_listSpawnGroup[view * level->GetSpawnGroupCount() / kViews]->m_listSpawn;
        const Vec3 center = points[0]->m_vPos;
        Node& units = CreateNode("Units");
        if (words.size() > 2) Stand(words[2], center, FromEuler({0, 70.0f + 90 * view, 0}) * kForward, units);
        for (size_t i = 1; i < points.size() && words.size() > 3; ++i) {
            const Vec3& place = points[i]->m_vPos;
            // Point 0 belongs to the hero, so monsters start at 1 and face the centre. Adding the
            // view shifts the order: with two monsters, point 1 gets the second in view 0 and the
            // first in view 1.
            Stand(words[3 + (i + view) % (words.size() - 3)], place, center - place, units);
        }
        eye.SetPosition(center + kUp * 0.5f - eye.Forward() * 23.0f);
        sheet.Paste(TakeSheetPicture(driver, kCell), view * kCell.x, 0);
        // Units left until later would still stand in the next picture.
        units.DestroyNow();
    }
    eye.DestroyNow();
    scenery.DestroyNow();
    SaveSheet(sheet, words[0]);
}

}  // namespace

QUORVI_SCRIPT_STEP(MapSheet, "map-sheet", 2, &SaveMapSheet);
