/*
 * Hands out unit ids, sets the view's resolution and carries points from the game's camera to the
 * UI's, with the lasting state held by engine::TheWorld().
 */
#include "foundation/helpers/GlobalFuntion.h"

#include "engine/core/Log.h"
#include "engine/platform/Surface.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "engine/widgets/WidgetRoot.h"

namespace GlobalFuntion {
namespace {

struct UnitIds {
    int gCUID = 100;
};

// With a widget root in the scene this is the fixed design size, whatever the view measures. It is
// looked up anew on each call.
engine::Vec2 ScreenSize() {
    using engine::WidgetRoot;
    if (engine::TheWorld().FindInScene<WidgetRoot>()) return {WidgetRoot::kDesignWidth, WidgetRoot::kDesignHeight};
    return engine::TheWorld().ViewSize();
}

}  // namespace

int GetCreateCUID() { return ++engine::TheWorld().Get<UnitIds>().gCUID; }
engine::Size SetResolution(int nWidth, int nHeight) {
    const engine::Size wanted(nWidth, nHeight), screen = engine::TheWorld().ScreenSize();
    engine::Size resolution = wanted;
    if (screen.x < nWidth || screen.y < nHeight) {
        // Wanting 1920*1080 on a screen of 1280*800 gives 1280*720.
        resolution = engine::FitShape(wanted, screen);
        engine::LogInfo("Surface::SetResolution : {0}*{1}", resolution.x, resolution.y);
    }
    engine::TheWorld().SetResolution(resolution);
    return resolution;
}

float GetScreenWidth() { return ScreenSize().x; }
float GetScreenHeight() { return ScreenSize().y; }

engine::Vec3 CalcFollowPosition(const engine::Camera* gameCamera, const engine::Camera* uiCamera,
                                const engine::Vec3& vTargetPos) {
    if (!gameCamera || !uiCamera) return {};
    // The viewport is the space both cameras share. The depth that comes through it stems from the
    // game camera, so z is set to 0.
    const engine::Vec3 point = uiCamera->ViewportToWorld(gameCamera->WorldToViewport(vTargetPos));
    return {point.x, point.y, 0};
}

}  // namespace GlobalFuntion
