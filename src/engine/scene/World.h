#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/platform/Device.h"
#include "engine/scene/Node.h"

namespace engine {

class Folder;
class Http;
class Input;
class Preferences;
class Resources;
class Scenes;
class Surface;

struct WorldSettings {
    /// Folders of compiled content; the first that has a file gives it.
    std::vector<std::string> contentFolders;
    /// Empty for a temporary one that goes with the world.
    std::string dataFolder;
    uint64_t seed = 1;
    Device device;
    /// None turns drawing off. It must outlive the world.
    Surface* surface = nullptr;
    /// The size of the view while drawing is off.
    Size viewSize{720, 1280};
    /// Whether to open a sound device.
    bool sound = false;
};

/// A service of the world that takes part in each frame, from the moment it is first asked for.
class System {
public:
    virtual ~System() = default;

    /// After the first-frame hooks: the time to hand out input.
    virtual void BeginFrame() {}
    /// After the late hooks, drawn or not: the time for layout.
    virtual void PrepareToDraw() {}
    /// Only when the world has a surface, and not in every frame. It must not change the game.
    virtual void Draw() {}
    virtual void OnAppPause(bool /*paused*/) {}
    /// Now and then during the application pause, when no frames run.
    virtual void WhilePaused() {}
};

/// One running game: its nodes, routines, services, clocks and files. The newest world of a thread is `TheWorld()`.
class World {
public:
    explicit World(WorldSettings settings = {});
    /// Quits first, if that has not happened.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// Runs one frame: scene loads, first-frame hooks, input, fixed steps, per-frame hooks, routines, animators and
    /// particles, late hooks, drawing, deferred destruction.
    void Step(float seconds, bool draw = true);
    /// Draws the present state, when there is a surface.
    void Draw();

    /// The application pause. No frames should be run during it.
    void SetPaused(bool paused);
    /// Takes the place of a frame during the pause: only the systems hear of it.
    void StepPaused();
    bool IsPaused() const { return m_paused; }
    /// Asks the program to end after this frame.
    void RequestQuit() { m_quitRequested = true; }
    bool IsQuitRequested() const { return m_quitRequested; }
    /// Runs every quit hook, then destroys every node.
    void Quit();
    /// Ends the game as a program ends when its window closes: leaving an application, which on a phone always
    /// begins with the pause, and then the quit.
    void Leave();
    bool IsQuitting() const { return m_quitting; }

    const WorldSettings& Settings() const { return m_settings; }
    Clock& GetClock() { return m_clock; }
    Random& GetRandom() { return m_random; }
    const Device& GetDevice() const { return m_settings.device; }
    const Folder& DataFolder() const;
    Preferences& GetPreferences();
    Http& GetHttp();
    Input& GetInput();
    Resources& GetResources();
    Scenes& GetScenes();
    Surface* GetSurface() const { return m_settings.surface; }
    /// In pixels.
    Size ViewSize() const;
    /// The surface's whole size in pixels; without a surface, the view's.
    Size ScreenSize() const;
    /// Asks the surface for a view of that size; without a surface the view takes it.
    void SetResolution(Size size);
    int FrameRate() const { return m_frameRate; }
    /// The game time that the fixed steps have reached; in a fixed step, the time at which that step falls.
    double FixedTime() const { return static_cast<double>(m_fixedSteps) * Clock::kFixedStep; }
    void SetFrameRate(int framesPerSecond) { m_frameRate = framesPerSecond > 0 ? framesPerSecond : 1; }

    /// The world's one T, made on first use. This is where singletons, ports and whatever would be a global live.
    /// They are destroyed after the nodes, the newest first.
    template <class T>
    T& Get() {
        if (T* service = Find<T>()) return *service;
        return Provide<T>(std::make_unique<T>());
    }
    /// None when it was neither made nor provided.
    template <class T>
    T* Find() const {
        const size_t slot = SlotOf<T>();
        return slot < m_services.size() ? static_cast<T*>(m_services[slot]) : nullptr;
    }
    /// Plugs in the implementation that `Get<T>` and `Find<T>` answer from now on.
    template <class T, class Implementation>
    Implementation& Provide(std::unique_ptr<Implementation> service) {
        Implementation& provided = *service;
        if constexpr (std::is_base_of_v<System, Implementation>) m_systems.push_back(&provided);
        KeepService(SlotOf<T>(), static_cast<T*>(&provided), std::move(service));
        return provided;
    }

    const std::vector<Node*>& Roots() const { return m_roots; }
    /// The first T on an active node of the scene.
    template <class T>
    T* FindInScene() const {
        for (const Node* root : m_roots)
            if (T* found = root->IsActive() ? root->GetBelow<T>() : nullptr) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAllInScene() const {
        std::vector<T*> all;
        for (const Node* root : m_roots)
            if (root->IsActive()) root->VisitBelow<T>([&all](T& found) { all.push_back(&found); });
        return all;
    }
    /// The first active node of that name, depth first.
    Node* FindNode(std::string_view name) const;
    size_t NodeCount() const { return m_nodes.size(); }

private:
    friend class Node;
    friend class Component;
    friend class Scenes;
    friend class TreeBuilder;
    friend Node& CreateNode(std::string name, Node* parent);
    struct Platform;

    static size_t NextSlot();
    template <class T>
    static size_t SlotOf() {
        static const size_t slot = NextSlot();
        return slot;
    }
    void KeepService(size_t slot, void* service, std::shared_ptr<void> owner);

    Node& NewNode(std::string name, Node* parent, bool isTemplate);
    void Bury(Node& node);
    void Enlist(Component& component);
    void RunFirstFrames();
    void RunWalk(Component::Walk walk, void (Component::*hook)());
    void DestroyRoots(bool keptToo);
    void DestroyDoomed();
    std::vector<Handle<Component>> ActiveComponents() const;

    WorldSettings m_settings;
    World* m_previous;
    Clock m_clock;
    Random m_random;
    RoutineRunner m_routines{m_clock};
    std::unique_ptr<Platform> m_platform;

    std::vector<void*> m_services;
    std::vector<std::pair<size_t, std::shared_ptr<void>>> m_serviceOwners;
    std::vector<System*> m_systems;

    std::vector<std::unique_ptr<Node>> m_nodes, m_buriedNodes;
    std::vector<std::unique_ptr<Component>> m_buriedComponents;
    std::vector<Node*> m_roots, m_templateRoots;
    std::vector<Handle<Node>> m_doomedNodes;
    std::vector<Handle<Component>> m_doomedComponents, m_awaitingFirstFrame;
    std::array<std::vector<Handle<Component>>, Component::kWalkCount> m_walks;

    double m_fixedTime = 0;
    int64_t m_fixedSteps = 0;
    int m_frameRate = 30;
    bool m_paused = false, m_quitRequested = false, m_quitting = false;
};

World& TheWorld();

inline float DeltaTime() { return TheWorld().GetClock().Delta(); }
inline float UnscaledDeltaTime() { return TheWorld().GetClock().UnscaledDelta(); }
/// In [min, max); min when max <= min.
inline int RandomInt(int min, int max) { return TheWorld().GetRandom().Int(min, max); }
/// In [min, max].
inline float RandomFloat(float min, float max) { return TheWorld().GetRandom().Float(min, max); }

}  // namespace engine
