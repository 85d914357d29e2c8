/*
 * Loads a scene by name at once, and on entering a scene registers its controller, sets the
 * resolution and frees resources no longer used.
 */
#include "ui/scenes/SceneManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/WidgetRoot.h"
#include "foundation/helpers/GlobalFuntion.h"
#include "ui/root/UIResolutionManager.h"

using engine::TheWorld;

void SceneManager::SyncLoadScene(std::string_view sceneName) {
    engine::LogInfo("{0:0.00} : SceneManager.LoadScene() - entered", TheWorld().GetClock().RealTime());
    engine::LogInfo("SceneManager.LoadScene() - LoadLevel({0})", sceneName);
    TheWorld().GetScenes().Load(sceneName);
}

void SceneManager::OnCreated() {
    // The clock belongs to the world, not to the scene, so a slowed or stopped time scale would
    // otherwise carry over.
    TheWorld().GetClock().SetTimeScale(1);
    TheWorld().Get<Registration>().s_Instance = this;
}

void SceneManager::OnFirstFrame() {
    GlobalFuntion::SetResolution(engine::WidgetRoot::kDesignWidth, engine::WidgetRoot::kDesignHeight);
    UIResolutionManager::Create();
    TheWorld().GetResources().ReleaseUnused();
}
