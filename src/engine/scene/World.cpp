/*
 * Runs one game world: it owns the nodes, systems, services and platform parts, and `Step` takes
 * them through a frame in fixed order. Components wait in a queue for their first frame and then
 * join the lists that `RunWalk` goes through. Destruction has two phases: objects are retired and
 * buried first, and their memory is freed at the end of `DestroyDoomed`. This lets hooks create
 * and destroy things while lists are being walked.
 */
#include "engine/scene/World.h"

#include <algorithm>
#include <atomic>

#include "engine/platform/Http.h"
#include "engine/platform/Input.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/Surface.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"

namespace engine {
namespace {

// The newest world on this thread; older ones hang behind it by `m_previous`.
thread_local World* currentWorld = nullptr;

}  // namespace

// The order of members matters: the data folder may lie in the temporary one, and the preferences
// are built on the data folder. Destruction runs the other way, so the temporary folder goes last.
struct World::Platform {
    explicit Platform(World& world)
        : temporary(world.m_settings.dataFolder.empty() ? std::make_unique<TemporaryFolder>() : nullptr),
          dataFolder(Folder::HeldTo(temporary ? temporary->Root() : world.m_settings.dataFolder)),
          resources(world.m_settings.contentFolders),
          scenes(world) {}

    std::unique_ptr<TemporaryFolder> temporary;
    Folder dataFolder;
    Preferences preferences{dataFolder};
    Http http;
    Input input;
    Resources resources;
    Scenes scenes;
};

World& TheWorld() {
    if (!currentWorld) throw std::logic_error("There is no world on this thread");
    return *currentWorld;
}

World::World(WorldSettings settings)
    : m_settings(std::move(settings)),
      m_previous(currentWorld),
      m_random(m_settings.seed),
      m_platform(std::make_unique<Platform>(*this)) {
    // Set last, so a constructor that throws leaves the previous world current.
    currentWorld = this;
}

World::~World() {
    // Hooks run here while resources, systems and services all still exist; the steps below take
    // these away in turn.
    Quit();
    while (!m_templateRoots.empty()) m_templateRoots.back()->DestroyNow();
    DestroyDoomed();
    GetResources().ReleaseAll();
    m_systems.clear();
    while (!m_serviceOwners.empty()) {
        // Its destructor may still use the older services, but must not find itself.
        auto [slot, service] = std::move(m_serviceOwners.back());
        m_serviceOwners.pop_back();
        // The service itself dies at the end of this round, after its slot is cleared.
        m_services[slot] = nullptr;
    }
    m_nodes.clear();
    m_buriedNodes.clear();

    // Worlds may end in any order. With A, B and C made in turn, ending B moves `link` to C's
    // `m_previous`, which then points to A.
    World** link = &currentWorld;
    while (*link != this) link = &(*link)->m_previous;
    *link = m_previous;
}

const Folder& World::DataFolder() const { return m_platform->dataFolder; }
Preferences& World::GetPreferences() { return m_platform->preferences; }
Http& World::GetHttp() { return m_platform->http; }
Input& World::GetInput() { return m_platform->input; }
Resources& World::GetResources() { return m_platform->resources; }
Scenes& World::GetScenes() { return m_platform->scenes; }
Size World::ViewSize() const { return m_settings.surface ? m_settings.surface->ViewSize() : m_settings.viewSize; }
Size World::ScreenSize() const { return m_settings.surface ? m_settings.surface->ScreenSize() : m_settings.viewSize; }

void World::SetResolution(Size size) {
    if (m_settings.surface)
        m_settings.surface->SetResolution(size);
    else
        m_settings.viewSize = size;
}

size_t World::NextSlot() {
    // Shared by all worlds and threads, hence atomic; one world may use only some of the numbers.
    static std::atomic<size_t> next = 0;
    return next++;
}

void World::KeepService(size_t slot, void* service, std::shared_ptr<void> owner) {
    // Slots may arrive with gaps: slot 5 in a list of two makes it six long, with null in 2 to 4.
    if (slot >= m_services.size()) m_services.resize(slot + 1);
    m_services[slot] = service;
    // Kept in order of arrival, so that the destructor can take services down newest first.
    m_serviceOwners.emplace_back(slot, std::move(owner));
}

void World::Step(float seconds, bool draw) {
    m_clock.Advance(seconds);
    GetInput().BeginFrame();
    GetHttp().Poll();
    GetScenes().ApplyDueLoads();
    // Run here and again after the systems begin, so that whatever either step brings to life has
    // had its first frame before the fixed steps.
    RunFirstFrames();
    for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i]->BeginFrame();
    RunFirstFrames();

    // Time left over is carried to the next frame. If the step were 0.02 s, a frame of 0.05 s
    // would run two steps and keep 0.01 s; a short frame may run none.
    for (m_fixedTime += m_clock.Delta(); m_fixedTime >= Clock::kFixedStep; m_fixedTime -= Clock::kFixedStep) {
        ++m_fixedSteps;
        RunWalk(Component::kFixedStep, &Component::OnFixedStep);
    }
    RunWalk(Component::kFrame, &Component::OnFrame);
    m_routines.ResumeDue();
    // What came to life in this frame is set up before it is first drawn.
    RunFirstFrames();
    RunWalk(Component::kAnimate, &Component::OnAnimate);
    RunWalk(Component::kLateFrame, &Component::OnLateFrame);

    for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i]->PrepareToDraw();
    if (draw) Draw();
    m_routines.ResumeAtEndOfFrame();
    // Late in the frame, so that nodes and components doomed during it can still be reached by the
    // steps above.
    DestroyDoomed();
    GetPreferences().Save();
}

void World::Draw() {
    for (size_t i = 0; m_settings.surface && i < m_systems.size(); ++i) m_systems[i]->Draw();
}

void World::Enlist(Component& component) {
    if (!component.m_started) {
        // The flag keeps a component that is enlisted repeatedly from being queued twice.
        if (!std::exchange(component.m_awaitsFirstFrame, true)) m_awaitingFirstFrame.emplace_back(&component);
        return;
    }
    for (int walk = 0; walk < Component::kWalkCount; ++walk) {
        // One bit per walk: for walk 2, a mask of binary 0101 shifted right by 2 is 1, so that
        // walk is passed over.
        if ((component.m_joinedWalks | component.m_skippedWalks) >> walk & 1) continue;
        component.m_joinedWalks |= 1 << walk;
        m_walks[walk].emplace_back(&component);
    }
}

void World::RunFirstFrames() {
    // The size is read each round, so components queued by a first-frame hook are handled in this
    // same pass.
    for (size_t i = 0; i < m_awaitingFirstFrame.size(); ++i) {
        Component* component = m_awaitingFirstFrame[i];
        if (!component) continue;
        // Cleared before the check for life, so that a component that is not live now can be
        // queued again later.
        component->m_awaitsFirstFrame = false;
        if (!component->m_live || std::exchange(component->m_started, true)) continue;
        // `m_started` is already set, so this call joins the walks and does not queue again.
        Enlist(*component);
        component->OnFirstFrame();
    }
    m_awaitingFirstFrame.clear();
}

// Components join at the end, and leave only between walks, so hooks may do as they like.
void World::RunWalk(Component::Walk walk, void (Component::*hook)()) {
    auto& members = m_walks[walk];
    // The count is fixed at the start: a component that joins during the walk gets its first call
    // in the next one.
    for (size_t i = 0, count = members.size(); i < count; ++i)
        if (Component* component = members[i]; component && component->m_live) (component->*hook)();

    std::erase_if(members, [walk](Component* component) {
        if (component && component->m_live && !(component->m_skippedWalks >> walk & 1)) return false;
        // Without clearing the bit, `Enlist` would take the component for a member and never add
        // it again.
        if (component) component->m_joinedWalks &= ~(1 << walk);
        return true;
    });
}

// Returns handles and not pointers, as a hook may destroy components further on in the list;
// callers test each one before use.
std::vector<Handle<Component>> World::ActiveComponents() const {
    const auto all = FindAllInScene<Component>();
    return {all.begin(), all.end()};
}

void World::SetPaused(bool paused) {
    // Hooks hear only of changes; setting the same state twice does nothing.
    if (std::exchange(m_paused, paused) == paused) return;
    for (const auto& component : ActiveComponents())
        if (component) component->OnAppPause(paused);
    for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i]->OnAppPause(paused);
    GetPreferences().Save();
}

void World::StepPaused() {
    for (size_t i = 0; i < m_systems.size(); ++i) m_systems[i]->WhilePaused();
}

void World::Quit() {
    // Runs once, so the destructor can call it after `Leave` or an earlier `Quit`.
    if (std::exchange(m_quitting, true)) return;
    for (const auto& component : ActiveComponents())
        if (component) component->OnAppQuit();
    DestroyRoots(true);
    DestroyDoomed();
    GetPreferences().Save();
}

void World::Leave() {
    SetPaused(true);
    Quit();
}

Node* World::FindNode(std::string_view name) const {
    // Depth first, and an inactive node hides everything below it. The lambda gets itself as an
    // argument in order to recurse.
    const auto search = [name](const std::vector<Node*>& nodes, const auto& self) -> Node* {
        for (Node* node : nodes)
            if (Node* found = !node->IsActive() ? nullptr : node->Name() == name ? node : self(node->Children(), self))
                return found;
        return nullptr;
    };
    return search(m_roots, search);
}

Node& World::NewNode(std::string name, Node* parent, bool isTemplate) {
    Node& node = *m_nodes.emplace_back(new Node(*this, std::move(name)));
    // The index lets `Bury` find the node without a search, so it must always match the position
    // in `m_nodes`.
    node.m_slot = m_nodes.size() - 1;
    node.m_parent = parent;
    node.m_isTemplate = isTemplate;
    node.m_activeInHierarchy = !isTemplate && (!parent || parent->m_activeInHierarchy);
    if (parent) node.m_layer = parent->m_layer;
    // Comes after the parent and mark are set, since these decide which list the node belongs to.
    node.Siblings().push_back(&node);
    return node;
}

void World::Bury(Node& node) {
    const size_t slot = node.m_slot;
    // A node already buried no longer stands in its slot, so a second call does nothing.
    if (slot >= m_nodes.size() || m_nodes[slot].get() != &node) return;
    // The last node fills the gap: burying slot 1 of five gives the node from slot 4 the number 1,
    // and the list shrinks to four. The order of `m_nodes` therefore means nothing.
    m_nodes.back()->m_slot = slot;
    std::swap(m_nodes[slot], m_nodes.back());
    m_buriedNodes.push_back(std::move(m_nodes.back()));
    m_nodes.pop_back();
}

void World::DestroyRoots(bool keptToo) {
    // Without `keptToo`, the second round below finds only roots that this refuses. The loop works
    // on a copy of handles, because hooks can destroy other roots or give them a parent meanwhile.
    const auto goes = [keptToo](const Node* root) { return keptToo || !root->m_keptAcrossScenes; };
    // The scene's own roots go first, while the long-lived managers are still there for their hooks.
    for (const bool kept : {false, true})
        for (const Handle<Node>& root : std::vector<Handle<Node>>(m_roots.begin(), m_roots.end()))
            if (root && !root->m_parent && root->m_keptAcrossScenes == kept && goes(root)) root->DestroyNow();
}

void World::DestroyDoomed() {
    // Repeats because hooks run by a destruction may doom more; each list is swapped for an empty
    // one before it is walked.
    while (!m_doomedNodes.empty() || !m_doomedComponents.empty()) {
        for (const Handle<Node>& node : std::exchange(m_doomedNodes, {}))
            if (node) node->DestroyNow();
        for (const Handle<Component>& doomed : std::exchange(m_doomedComponents, {})) {
            Component* component = doomed;
            if (!component) continue;
            component->Retire();
            component->ExpireHandles();
            auto& siblings = component->m_node->m_components;
            // Searched for only now, as the calls above may have changed the node's components.
            const auto owner =
                std::find_if(siblings.begin(), siblings.end(), [&](const auto& c) { return c.get() == component; });
            m_buriedComponents.push_back(std::move(*owner));
            siblings.erase(owner);
        }
    }
    m_routines.Sweep();
    // The member is already empty when the old contents die, so a destructor that buries something
    // adds to a fresh list. Components go before the nodes they point to.
    std::exchange(m_buriedComponents, {});
    std::exchange(m_buriedNodes, {});
}

}  // namespace engine
