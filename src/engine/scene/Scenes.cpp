/*
 * Queues scene loads and carries them out when `ApplyDueLoads` runs. A request finds its file at
 * once, but reading, building and swapping wait for `Apply`. The caller's `SceneLoad` and the
 * queue share one state, through which holding, progress and completion pass.
 */
#include "engine/scene/Scenes.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Resources.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int kBackgroundFrames = 3;
constexpr float kProgressWhenReady = 0.9f;

}  // namespace

bool Scenes::Exists(std::string_view name) const {
    return m_world.GetResources().FindByName(name, kExtension, kFolder).has_value();
}

SceneLoad Scenes::Load(std::string_view name, SceneMode mode) {
    SceneLoad load;
    const auto path = m_world.GetResources().FindByName(name, kExtension, kFolder);
    if (!path) {
        LogError("[Scenes] There is no scene named {0}", name);
        // Without a state the load counts as done, so nobody waits for it forever.
        return load;
    }
    load.m_state =
        std::make_shared<SceneLoad::State>(SceneLoad::State{std::string(name), *path, mode == SceneMode::Add});
    m_pending.push_back(load.m_state);
    return load;
}

SceneLoad Scenes::LoadInBackground(std::string_view name, SceneMode mode) {
    SceneLoad load = Load(name, mode);
    if (load.m_state) load.m_state->framesToWait = kBackgroundFrames;
    return load;
}

bool Scenes::IsLoaded(std::string_view name) const {
    return std::find(m_loaded.begin(), m_loaded.end(), name) != m_loaded.end();
}

void Scenes::ApplyDueLoads() {
    // What the new scene's hooks ask for waits for the next frame.
    for (size_t i = 0, count = m_pending.size(); i < count; ++i) {
        // The state lives on the heap, so this reference survives hooks that make `m_pending`
        // grow.
        SceneLoad::State& load = *m_pending[i];
        if (load.framesToWait > 0) {
            // With 3 frames to wait, progress goes 0.3, 0.6, 0.9 in three calls; the fourth
            // applies the load unless it is held.
            load.progress = kProgressWhenReady * (1 - static_cast<float>(--load.framesToWait) / kBackgroundFrames);
        } else if (!load.held) {
            // Set before `Apply`, so a scene that fails to load also leaves the queue.
            load.done = true;
            Apply(load);
        }
    }
    std::erase_if(m_pending, [](const auto& load) { return load->done; });
}

void Scenes::Apply(const SceneLoad::State& load) {
    // The new scene is built completely as a template first, so a damaged file leaves the present
    // scene as it was.
    Node& holder = TreeBuilder::CreateTemplate(load.name);
    try {
        TreeBuilder::Fill(holder,
                          DecodeValue(m_world.GetResources().Read(load.path + std::string(kExtension)).value_or("")));
    } catch (const DataError& error) {
        LogError("[Scenes] {0} cannot be loaded: {1}", load.name, error.what());
        return holder.DestroyNow();
    }
    if (!load.additive) {
        m_world.DestroyRoots(false);
        m_current = load.name;
        m_loaded.clear();
    }
    // Names are up to date before the hooks below run, so these can ask for `Current` and
    // `IsLoaded`.
    m_loaded.push_back(load.name);
    TreeBuilder::BringChildrenToLife(holder);
    // The log of a player's game says how far it got.
    LogInfo("[Scenes] {0} is loaded", load.name);
}

}  // namespace engine
