/*
 * Keeps the node tree and what follows from it: activity, world poses and the end of nodes. A
 * change of activity first settles the flags of the whole branch and then runs component hooks,
 * which may change the tree again, so those walks check where they stand after each child. World
 * matrices are computed late: setters only mark a branch stale, and reading a matrix rebuilds it
 * from the parent's. Destruction retires a branch, detaches it and then empties its handles.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/LayerChanges.h"
#include "engine/scene/TreeBuilder.h"
#include "engine/scene/World.h"

namespace engine {

Node::~Node() = default;

std::string Node::Path() const { return m_parent ? m_parent->Path() + '/' + m_name : m_name; }

void Node::SetActive(bool active) {
    if (std::exchange(m_active, active) != active) RefreshActivity();
}

// The whole subtree knows its new state before any hook runs, so that a hook may use any part of it.
void Node::RefreshActivity() {
    UpdateActivityFlags();
    RunActivityHooks();
}

void Node::UpdateActivityFlags() {
    const bool active = m_active && !m_isTemplate && !m_dying && (!m_parent || m_parent->m_activeInHierarchy);
    // Children depend on this node only through this flag, so when it stays the same the walk can
    // stop here.
    if (std::exchange(m_activeInHierarchy, active) == active) return;
    m_hooksPending = true;
    if (!active) {
        for (const auto& component : m_components) component->StopRoutines();
    }
    for (Node* child : m_children) child->UpdateActivityFlags();
}

void Node::RunActivityHooks() {
    // Cleared before the hooks run, so a nested call from a hook does not run this node's hooks
    // for the same change again.
    if (!std::exchange(m_hooksPending, false)) return;
    for (size_t i = 0; i < m_components.size(); ++i) m_components[i]->Refresh();
    // A hook may take children away, which would make an index skip one.
    for (size_t i = 0; i < m_children.size();) {
        Node* child = m_children[i];
        child->RunActivityHooks();
        // Starting over repeats no hooks, as children already done have lost their pending mark.
        i = i < m_children.size() && m_children[i] == child ? i + 1 : 0;
    }
}

void Node::SetLayer(Layer layer) {
    if (layer != m_layer) ++m_world.Get<LayerChanges>().count;
    m_layer = layer;
}

void Node::SetLayerOfTree(Layer layer) {
    SetLayer(layer);
    for (Node* child : m_children) child->SetLayerOfTree(layer);
}

Node& Node::Root() { return m_parent ? m_parent->Root() : *this; }

std::vector<Node*>& Node::Siblings() {
    return m_parent ? m_parent->m_children : m_isTemplate ? m_world.m_templateRoots : m_world.m_roots;
}

void Node::SetParent(Node* parent, Keep keep) {
    if (parent == m_parent || m_dying) return;
    if (parent && (parent->IsInside(*this) || parent->m_dying || parent->m_isTemplate != m_isTemplate)) {
        LogWarning("[Node] {0} cannot become a child of {1}", Path(), parent->Path());
        return;
    }
    // Read while the old parent is still in place; afterwards the same local values would give
    // another world pose.
    const Vec3 position = Position(), scale = WorldScale();
    const Quat rotation = Rotation();
    // A branch that leaves a kept tree for the top level is still meant to be kept.
    m_keptAcrossScenes = !parent && Root().m_keptAcrossScenes;

    // Siblings() picks its list by m_parent, so the removal must come before the new parent is set
    // and the insertion after.
    std::erase(Siblings(), this);
    m_parent = parent;
    Siblings().push_back(this);
    MarkPoseStale();
    if (keep == Keep::WorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        const Vec3 inherited = parent ? parent->WorldScale() : Vec3(1);
        // A world scale of 6 under an inherited 2 becomes a local 3; an inherited 0 cannot be
        // divided out and gives 0.
        for (int i = 0; i < 3; ++i) m_localScale[i] = inherited[i] != 0 ? scale[i] / inherited[i] : 0;
        MarkPoseStale();
    }
    RefreshActivity();
}

bool Node::IsInside(const Node& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

Node* Node::FindChild(std::string_view path) const {
    const std::string_view name = path.substr(0, path.find('/'));
    for (Node* child : m_children) {
        if (child->m_name != name) continue;
        // For "Body/Arm", a child "Body" without an "Arm" does not end the search; the next child
        // named "Body" is tried.
        if (Node* found = name.size() == path.size() ? child : child->FindChild(path.substr(name.size() + 1)))
            return found;
    }
    return nullptr;
}

Node* Node::FindDescendant(std::string_view name) const {
    for (Node* child : m_children)
        if (Node* found = child->m_name == name ? child : child->FindDescendant(name)) return found;
    return nullptr;
}

void Node::SetLocalPosition(const Vec3& position) {
    if (std::exchange(m_localPosition, position) != position) MarkPoseStale();
}

void Node::SetLocalRotation(const Quat& rotation) {
    if (std::exchange(m_localRotation, rotation) != rotation) MarkPoseStale();
}

void Node::SetLocalScale(const Vec3& scale) {
    if (std::exchange(m_localScale, scale) != scale) MarkPoseStale();
}

void Node::SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale) {
    SetLocalPosition(position);
    SetLocalRotation(rotation);
    SetLocalScale(scale);
}

Quat Node::Rotation() const { return m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation; }

Vec3 Node::WorldScale() const { return m_parent ? m_parent->WorldScale() * m_localScale : m_localScale; }

void Node::SetPosition(const Vec3& position) { SetLocalPosition(m_parent ? m_parent->ToLocal(position) : position); }

void Node::SetRotation(const Quat& rotation) {
    SetLocalRotation(glm::normalize(m_parent ? Inverse(m_parent->Rotation()) * rotation : rotation));
}

void Node::FacePoint(const Vec3& point) {
    if (!NearlyEqual(point, Position())) SetRotation(Facing(point - Position()));
}

Vec3 Node::ToLocal(const Vec3& worldPoint) const {
    // Undoes the poses from the root down, in each the position first, then the rotation, then the
    // scale. With no parent or turn, a position of 10 and a scale of 2, the world value 14 becomes
    // 4 and then 2.
    const Vec3 turned =
        Inverse(m_localRotation) * ((m_parent ? m_parent->ToLocal(worldPoint) : worldPoint) - m_localPosition);
    Vec3 local;
    for (int i = 0; i < 3; ++i) local[i] = m_localScale[i] != 0 ? turned[i] / m_localScale[i] : 0;
    return local;
}

void Node::MarkPoseStale() {
    // All that lies under a stale node is stale already.
    if (std::exchange(m_poseStale, true)) return;
    for (Node* child : m_children) child->MarkPoseStale();
}

void Node::RefreshPose() const {
    const Mat4 local = ComposePose(m_localPosition, m_localRotation, m_localScale);
    // Asking the parent for its matrix refreshes stale ancestors first, so a fresh node does not
    // end up under a stale one, which MarkPoseStale relies on.
    m_worldMatrix = m_parent ? m_parent->WorldMatrix() * local : local;
    m_poseStale = false;
    ++m_poseVersion;
}

Component& Node::Attach(ComponentFactory factory) {
    Component& component = *m_components.emplace_back(factory());
    component.m_node = this;
    component.m_factory = factory;
    return component;
}

Component& Node::Add(ComponentFactory factory) {
    Component& component = Attach(factory);
    component.Refresh();
    return component;
}

bool Node::Send(std::string_view operation, const Argument& argument) {
    bool received = false;
    // The call stands on the right of |=, so later components still get it after one has received
    // it.
    for (size_t i = 0; i < m_components.size(); ++i) received |= m_components[i]->CallOperation(operation, argument);
    return received;
}

void Node::Destroy() { m_world.m_doomedNodes.emplace_back(this); }

void Node::DestroyNow() {
    if (m_dying) return;
    // Hooks run while the node still has its parent and its handles are still filled; only then is
    // it detached and expired.
    Retire();
    std::erase(Siblings(), this);
    m_parent = nullptr;
    Expire();
}

void Node::Retire() {
    // Set first: it makes the branch inactive in the refresh below, and makes SetParent refuse to
    // move this node or to put another under it.
    m_dying = true;
    RefreshActivity();
    for (size_t i = 0; i < m_components.size(); ++i) m_components[i]->Retire();
    // Hooks may rescue children, destroy them or add new ones.
    for (size_t i = 0; i < m_children.size();) {
        Node* child = m_children[i];
        if (!child->m_dying) child->Retire();
        i = i < m_children.size() && m_children[i] == child ? i + 1 : 0;
    }
}

void Node::Expire() {
    for (Node* child : m_children) child->Expire();
    for (const auto& component : m_components) component->ExpireHandles();
    m_dying = true;
    ExpireHandles();
    m_world.Bury(*this);
}

Node& CreateNode(std::string name, Node* parent) {
    return TheWorld().NewNode(std::move(name), parent, parent && parent->IsTemplate());
}

Node& Instantiate(const Node& source, Node* parent) {
    Node& copy = TreeBuilder::Copy(source);
    TreeBuilder::BringToLife(copy, parent);
    return copy;
}

Node& Instantiate(const Node& source, const Vec3& position, const Quat& rotation) {
    Node& copy = TreeBuilder::Copy(source);
    // Placed before it is brought to life, so creation hooks already see the final pose.
    copy.SetLocalPose(position, rotation, source.LocalScale());
    TreeBuilder::BringToLife(copy, nullptr);
    return copy;
}

}  // namespace engine
