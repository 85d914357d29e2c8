#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class World;

/// A scene load under way: `co_await engine::Finished(load)`.
class SceneLoad {
public:
    SceneLoad() = default;

    bool IsDone() const { return !m_state || m_state->done; }
    /// 0..1; it stops at 0.9 while the load is held.
    float Progress() const { return IsDone() ? 1 : m_state->progress; }
    /// A held load waits before it replaces or joins the scene.
    void Hold(bool held) {
        if (m_state) m_state->held = held;
    }

private:
    friend class Scenes;
    struct State {
        std::string name, path;
        bool additive = false, held = false, done = false;
        int framesToWait = 0;
        float progress = 0;
    };
    std::shared_ptr<State> m_state;
};

enum class SceneMode {
    /// Destroys every root that is not kept across scenes.
    Replace,
    Add,
};

/// Loads scenes by their bare names from the folder "Scenes". A load never happens inside the call: all that are due
/// happen at the start of a frame, and run all their creation hooks before any first-frame hook.
class Scenes {
public:
    static constexpr std::string_view kExtension = ".scene";
    static constexpr std::string_view kFolder = "Scenes";

    explicit Scenes(World& world) : m_world(world) {}

    bool Exists(std::string_view name) const;
    /// Due at the start of the next frame. An unknown name is logged and changes nothing.
    SceneLoad Load(std::string_view name, SceneMode mode = SceneMode::Replace);
    /// Lets the present scene run for a few more frames, so that it can show progress.
    SceneLoad LoadInBackground(std::string_view name, SceneMode mode = SceneMode::Replace);

    /// The scene that last replaced the others.
    const std::string& Current() const { return m_current; }
    bool IsLoaded(std::string_view name) const;
    bool IsLoading() const { return !m_pending.empty(); }

private:
    friend class World;
    void ApplyDueLoads();
    void Apply(const SceneLoad::State& load);

    World& m_world;
    std::string m_current;
    std::vector<std::string> m_loaded;
    std::vector<std::shared_ptr<SceneLoad::State>> m_pending;
};

}  // namespace engine
