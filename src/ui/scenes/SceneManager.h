#pragma once

#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"

/// The base of the controllers that own a whole scene, and the one way to change scenes.
class SceneManager : public engine::Component {
public:
    static constexpr std::string_view kTitleScene = "01_Title";
    /// Leads on to the level of the selected stage.
    static constexpr std::string_view kLoadingScene = "02_Loading_InGame";

    /// Replaces every loaded scene, a few frames from now.
    static engine::SceneLoad LoadScene(std::string_view sceneName) {
        return engine::TheWorld().GetScenes().LoadInBackground(sceneName);
    }
    /// The same before anything else runs.
    static void SyncLoadScene(std::string_view sceneName);

    /// The controller of the present scene; none when it has none of that kind.
    template <class T = SceneManager>
    static T* GetSceneManager() {
        return dynamic_cast<T*>(engine::TheWorld().Get<Registration>().s_Instance.Get());
    }
    static void ApplicationQuit() { engine::TheWorld().RequestQuit(); }

protected:
    void OnCreated() override;
    void OnFirstFrame() override;

private:
    struct Registration {
        engine::Handle<SceneManager> s_Instance;
    };
};
