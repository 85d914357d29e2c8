#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

namespace engine {

class World;

/// Which pose a node keeps when it gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// Whether a search looks at nodes that are switched off.
enum class Search { ActiveOnly, IncludeHidden };

/// A named place in the scene, with components and ordered children. The world owns it.
///
/// A template is a tree of nodes too, one that is never active and runs no hooks. It can be searched and read like any
/// other, and `Instantiate` copies it, or any branch of it, into the scene.
class Node : public Tracked {
public:
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node();

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    /// The names from its root down, joined by '/'.
    std::string Path() const;
    bool IsTemplate() const { return m_isTemplate; }

    /// Its own flag, whatever its parents'.
    bool IsActive() const { return m_active; }
    bool IsActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);

    Layer GetLayer() const { return m_layer; }
    void SetLayer(Layer layer);
    /// Sets it on all descendants too.
    void SetLayerOfTree(Layer layer);

    Node* Parent() const { return m_parent; }
    Node& Root();
    /// Appends it to the parent's children; with none it becomes a root. Its own descendant is refused as a parent.
    void SetParent(Node* parent, Keep keep);
    /// Copy the list before a walk that re-parents or adds children.
    const std::vector<Node*>& Children() const { return m_children; }
    /// True for the node itself too.
    bool IsInside(const Node& ancestor) const;
    /// Follows a path of child names, "Body/Arm".
    Node* FindChild(std::string_view path) const;
    /// The first descendant of that name, depth first, hidden ones included.
    Node* FindDescendant(std::string_view name) const;

    const Vec3& LocalPosition() const { return m_localPosition; }
    const Quat& LocalRotation() const { return m_localRotation; }
    const Vec3& LocalScale() const { return m_localScale; }
    Vec3 LocalAngles() const { return ToEuler(m_localRotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalAngles(const Vec3& degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalPose(const Vec3& position, const Quat& rotation, const Vec3& scale);
    void ResetLocalPose() { SetLocalPose({}, kNoRotation, Vec3(1)); }

    /// These are in world space.
    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    /// The product of the scales down to here; exact unless a turned node has an unevenly scaled parent.
    Vec3 WorldScale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    /// Turns +z towards the point; nothing happens when it stands on it.
    void FacePoint(const Vec3& point);
    Vec3 ToWorld(const Vec3& localPoint) const { return Vec3(WorldMatrix() * Vec4(localPoint, 1)); }
    /// Zero under a scale of zero.
    Vec3 ToLocal(const Vec3& worldPoint) const;
    const Mat4& WorldMatrix() const {
        if (m_poseStale) RefreshPose();
        return m_worldMatrix;
    }
    /// Changes whenever the world matrix may have, so that what was built from it can be kept until then.
    uint32_t PoseVersion() const {
        if (m_poseStale) RefreshPose();
        return m_poseVersion;
    }

    template <class T>
    T& Add() {
        return static_cast<T&>(Add(&MakeComponent<T>));
    }
    Component& Add(ComponentFactory factory);
    template <class T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    /// The first component that is a T, which may be a base class or an interface; none when there is none.
    template <class T>
    T* Get() const {
        for (const auto& component : m_components)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    /// On this node, then on its ancestors, hidden or not.
    template <class T>
    T* GetAbove() const {
        T* found = Get<T>();
        return found || !m_parent ? found : m_parent->GetAbove<T>();
    }
    /// On this node, then on its descendants, depth first. The node itself is always looked at.
    template <class T>
    T* GetBelow(Search search = Search::ActiveOnly) const {
        T* found = Get<T>();
        for (size_t i = 0; !found && i < m_children.size(); ++i)
            if (m_children[i]->Matches(search)) found = m_children[i]->GetBelow<T>(search);
        return found;
    }
    template <class T>
    std::vector<T*> GetAllBelow(Search search = Search::ActiveOnly) const {
        std::vector<T*> all;
        VisitBelow<T>([&all](T& found) { all.push_back(&found); }, search);
        return all;
    }
    /// The same walk without a list. The visitor must leave the tree as it is.
    template <class T, class Visitor>
    void VisitBelow(const Visitor& visit, Search search = Search::ActiveOnly) const {
        for (const auto& component : m_components)
            if (T* found = dynamic_cast<T*>(component.get())) visit(*found);
        for (const Node* child : m_children)
            if (child->Matches(search)) child->VisitBelow<T>(visit, search);
    }

    /// Calls the operation on every component here that has it; false when none has.
    bool Send(std::string_view operation, const Argument& argument = {});

    /// Lets this node's root, with all under it, outlive scene loads.
    void KeepAcrossScenes() { Root().m_keptAcrossScenes = true; }
    /// Destroys it with its subtree at the end of the frame.
    void Destroy();
    /// Runs the hooks and empties the handles at once. Plain pointers stay good until the end of the frame.
    void DestroyNow();

private:
    friend class World;
    friend class Component;
    friend class TreeBuilder;

    Node(World& world, std::string name) : m_world(world), m_name(std::move(name)) {}
    bool Matches(Search search) const { return m_active || search == Search::IncludeHidden; }
    Component& Attach(ComponentFactory factory);
    std::vector<Node*>& Siblings();
    void MarkPoseStale();
    void RefreshPose() const;
    void RefreshActivity();
    void UpdateActivityFlags();
    void RunActivityHooks();
    void Retire();
    void Expire();

    World& m_world;
    std::string m_name;
    Node* m_parent = nullptr;
    std::vector<Node*> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    Vec3 m_localPosition, m_localScale{1};
    Quat m_localRotation = kNoRotation;
    mutable Mat4 m_worldMatrix{1};
    mutable uint32_t m_poseVersion = 0;
    mutable bool m_poseStale = true;
    Layer m_layer;
    bool m_active = true, m_activeInHierarchy = false, m_isTemplate = false, m_keptAcrossScenes = false;
    bool m_dying = false, m_hooksPending = false;
    size_t m_slot = 0;
};

/// A new empty node, on its parent's layer.
Node& CreateNode(std::string name, Node* parent = nullptr);

/// A deep copy of a template, a branch of one or a live node, with the source's name and local pose. References
/// inside the copied branch point into the copy. Creation hooks run before it returns, unless the copy is hidden.
Node& Instantiate(const Node& source, Node* parent = nullptr);
/// The same as a root at a place in the world.
Node& Instantiate(const Node& source, const Vec3& position, const Quat& rotation);

/// Copies the component's node, and answers the copy's component.
template <std::derived_from<Component> T>
T& Instantiate(const T& source, Node* parent = nullptr) {
    return *Instantiate(source.GetNode(), parent).template Get<T>();
}

}  // namespace engine
