/*
 * Photographs templates on a shared stage and pastes the pictures into one sheet. Both steps build
 * a portrait, which owns a model and a camera framed to the model's size, and take pictures of it
 * at chosen headings. The model sheet makes a new portrait for each template, while the clip sheet
 * keeps one and moves its animator between pictures. Only one portrait may live at a time, since
 * they all stand at the same spot.
 */
#include <algorithm>
#include <iostream>

#include "engine/animation/Animator.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "tools/sheets/ContactSheet.h"

using namespace engine;

namespace {

/// A model on the stage, seen from a little above, for as long as this lives.
class Portrait {
public:
    /// `room` is how many times the model's size the picture takes in.
    Portrait(Driver& driver, const std::string& path, Size cell, float room) : m_driver(driver), m_cell(cell) {
        const Node* source = TheWorld().GetResources().LoadTemplate(path);
        if (!source) throw DriverError("Cannot load " + path);
        m_model = &Instantiate(*source, kSheetStage, kNoRotation);
        Bounds bounds;
        for (const auto* renderer : m_model->GetAllBelow<MeshRendererBase>()) {
            bounds.Include(renderer->m_mesh->GetBounds().min);
            bounds.Include(renderer->m_mesh->GetBounds().max);
        }
        const Vec3 extent = bounds.Extent();
        // The largest side sets the distance, with width and depth counting a little less and 1.3
        // as the least, so that a tiny model does not fill the picture. An extent of 1 by 2 by 1
        // with a room of 1.3 gives 2.6, and the camera stands 2.6 * 2.85 = 7.41 away.
        const float size = room * std::max({extent.x * 0.85f, extent.y, extent.z * 0.85f, 1.3f});

        Camera& camera = CreateSheetCamera(cell);
        camera.m_fieldOfView = 20;
        camera.m_background = Color::FromRgb(0x6E9A68);
        m_camera = &camera.GetNode();
        m_camera->Add<Lighting>();
        m_camera->SetLocalAngles({28, 0, 0});
        const Vec3 center = kSheetStage + kUp * (extent.y * room * 0.42f);
        m_camera->SetPosition(center - m_camera->Forward() * (size * 2.85f));
    }

    // Both go at once, so that the next portrait on this stage does not show this model.
    ~Portrait() {
        m_model->DestroyNow();
        m_camera->DestroyNow();
    }

    Animator* GetAnimator() const { return m_model->Get<Animator>(); }

    Image Take(float heading) {
        // The model turns and the camera stays, so the framing is the same at each heading.
        m_model->SetLocalAngles({0, heading, 0});
        return TakeSheetPicture(m_driver, m_cell);
    }

private:
    Driver& m_driver;
    Size m_cell;
    Handle<Node> m_model, m_camera;
};

/// `model-sheet FILE PART...`: the front and the back of each template whose path contains one of the parts.
void SaveModelSheet(Driver& driver, const ScriptWords& words) {
    constexpr int kCell = 320, kAcross = 3;
    const std::vector<std::string> paths = TemplatesForSheet("", words);
    const int count = static_cast<int>(paths.size());
    // Each template takes two cells side by side, three templates to a row. Four templates make a
    // sheet of 1920 by 640, with the last one alone in the second row.
    Image sheet(2 * kCell * std::min(count, kAcross), kCell * ((count - 1) / kAcross + 1));
    for (int i = 0; i < count; ++i) {
        Portrait portrait(driver, paths[i], Size(kCell), 1.3f);
        // Template 4 is in column 1 of row 1, so its pictures go to x 640 and 960 at y 320.
        sheet.Paste(portrait.Take(155), i % kAcross * 2 * kCell, i / kAcross * kCell);
        sheet.Paste(portrait.Take(-55), (i % kAcross * 2 + 1) * kCell, i / kAcross * kCell);
    }
    SaveSheet(sheet, words[0]);
}

/// `clip-sheet FILE TEMPLATE [STATE...]`: a row of moments for each state of its animator, or for those named.
void SaveClipSheet(Driver& driver, const ScriptWords& words) {
    constexpr int kCell = 190, kMoments = 10;
    const auto path = TheWorld().GetResources().FindByName(words[1], Resources::kTemplateExtension);
    Portrait portrait(driver, path.value_or(words[1]), Size(kCell), 1.85f);
    Animator* animator = portrait.GetAnimator();
    if (!animator || !animator->Graph()) throw DriverError(words[1] + " has no animator");
    std::vector<std::string> states(words.begin() + 2, words.end());
    if (states.empty()) {
        // With no state named, the rows follow the order of the graph's states.
        std::ranges::transform(animator->Graph()->states, std::back_inserter(states), &AnimatorGraph::State::name);
    }
    Image sheet(kCell * kMoments, kCell * static_cast<int>(states.size()));
    for (int row = 0; row < std::ssize(states); ++row) {
        for (int moment = 0; moment < kMoments; ++moment) {
            // The moments run from 0 to 0.9 in steps of 0.1, so the very end of a state is not
            // shown.
            if (!animator->Play(states[row], static_cast<float>(moment) / kMoments)) {
                throw DriverError(words[1] + " has no state " + states[row]);
            }
            // A step of no time lets the animator take up the state without moving past the moment
            // asked for.
            animator->Advance(0);
            sheet.Paste(portrait.Take(125), moment * kCell, row * kCell);
        }
        // The printed names come in the order of the rows and tell which row is which.
        std::cout << states[row] << "\n";
    }
    SaveSheet(sheet, words[0]);
}

}  // namespace

QUORVI_SCRIPT_STEP(ModelSheet, "model-sheet", 2, &SaveModelSheet);
QUORVI_SCRIPT_STEP(ClipSheet, "clip-sheet", 2, &SaveClipSheet);
