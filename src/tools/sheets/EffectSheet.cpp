/*
 * Films particle effects at four moments each and puts the strips together in one sheet, two
 * effects to a row. For each template, FilmEffect builds a camera and an instance on the distant
 * stage, steps the world and copies a cell at each moment. It destroys both before the next
 * effect, as all of them use the same stage and the same corner of the view. The file is written
 * only after the last effect has been filmed.
 */
#include <algorithm>
#include <iostream>

#include "engine/driver/Script.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffects.h"
#include "tools/sheets/ContactSheet.h"

using namespace engine;

namespace {

constexpr int kCell = 220, kEffectsAcross = 2;
/// The moments shown, as parts of an effect's length.
constexpr float kMoments[] = {0.1f, 0.25f, 0.45f, 0.7f};
constexpr int kStripWidth = kCell * std::size(kMoments);

/// Sees the stage as the battle or the interface would, in a square at the top left of the view.
Node& CreateCamera(bool forInterface) {
    Camera& camera = CreateSheetCamera(Size(kCell));
    Node& node = camera.GetNode();
    camera.m_orthographic = forInterface;
    camera.m_size = 0.4f;
    camera.m_fieldOfView = 24;
    camera.m_background = Color::FromRgb(forInterface ? 0x352B58 : 0x4E8C46);
    // The battle camera stands 14.2 up and 13 back and looks down at 45 degrees, so its line of
    // sight passes 1.2 above the stage.
    node.SetPosition(kSheetStage + (forInterface ? Vec3(0, 0, -5) : Vec3(0, 14.2f, -13)));
    node.SetLocalAngles({forInterface ? 0 : 45, 0, 0});
    if (!forInterface) node.Add<Bloom>();
    return node;
}

Image FilmEffect(Driver& driver, const Node& source) {
    const ParticleSystem* first = source.GetBelow<ParticleSystem>();
    // An effect without a particle system counts as looping. A looping one has no end to measure
    // by, so 1.5 seconds are filmed, with pictures at about 0.15, 0.38, 0.68 and 1.05 seconds.
    const bool loops = !first || first->m_recipe.loop;
    const float length = loops ? 1.5f : first->m_recipe.duration;
    Node& camera = CreateCamera(first && first->m_recipe.interfaceScale > 0);

    const bool isWeather = source.Name().starts_with("FX_env_"), isShot = source.Name().starts_with("FX_shot_");
    // Weather hangs under the camera node, while other effects stand on the stage.
    Node& effect = isWeather ? Instantiate(source, &camera) : Instantiate(source, kSheetStage, kNoRotation);
    if (isShot) effect.SetLocalAngles({0, 90, 0});

    Image strip(kStripWidth, kCell);
    constexpr float kStep = 1.0f / 60, kShotSpeed = 6;
    float time = 0;
    for (size_t cell = 0; cell < std::size(kMoments); ++cell) {
        // The time runs on from one cell to the next, so the effect plays through once and is not
        // restarted for each picture.
        for (; time < length * kMoments[cell]; time += kStep) {
            // A shot is moved by hand: it starts 3 units left of the stage, crosses it after half
            // a second and is 3 units right after one.
            if (isShot) effect.SetPosition(kSheetStage + kRight * (kShotSpeed * time - 3));
            TheWorld().Step(kStep, false);
        }
        strip.Paste(TakeSheetPicture(driver, Size(kCell)), static_cast<int>(cell) * kCell, 0);
    }
    // The effect goes before the camera, since a weather effect is the camera's child.
    effect.DestroyNow();
    camera.DestroyNow();
    return strip;
}

/// `effect-sheet FILE PART...`: films each effect whose path contains one of the parts, and prints their order.
void SaveEffectSheet(Driver& driver, const ScriptWords& words) {
    Resources& resources = TheWorld().GetResources();
    const std::vector<std::string> paths = TemplatesForSheet("Effect", words);
    const int count = static_cast<int>(paths.size());
    // Five effects give a sheet of 1760 by 660: two strips of 880 across and three rows of 220.
    // The count is at least 1, as TemplatesForSheet throws on an empty result.
    Image sheet(kStripWidth * std::min(count, kEffectsAcross), kCell * ((count - 1) / kEffectsAcross + 1));
    for (int i = 0; i < count; ++i) {
        const Node* source = resources.LoadTemplate(paths[i]);
        if (!source) throw DriverError("Cannot load " + paths[i]);
        sheet.Paste(FilmEffect(driver, *source), i % kEffectsAcross * kStripWidth, i / kEffectsAcross * kCell);
        // The printed names follow the sheet's layout, with a line break after each full row and
        // after the last effect.
        std::cout << BareName(paths[i]) << ((i + 1) % kEffectsAcross && i + 1 < count ? " | " : "\n");
    }
    SaveSheet(sheet, words[0]);
}

}  // namespace

QUORVI_SCRIPT_STEP(EffectSheet, "effect-sheet", 2, &SaveEffectSheet);
