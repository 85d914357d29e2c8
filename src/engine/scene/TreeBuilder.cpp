/*
 * Builds node trees in stages, so that no step meets a half-made tree. `Fill` first lets `Shape`
 * create the nodes and components, then reads the fields, then calls `OnFieldsSet`; `Copy` goes
 * through the same stages with another tree as its source. Both work on nodes marked as templates,
 * which are not active in the hierarchy. `BringToLife` and `BringChildrenToLife` clear that mark
 * and let the hooks run.
 */
#include "engine/scene/TreeBuilder.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

TextMap<TreeBuilder::NodeKey>& NodeKeys() {
    static TextMap<TreeBuilder::NodeKey> keys;
    return keys;
}

/// Adds the node's path to whatever goes wrong in the work.
template <class Work>
void AtNode(const Node& node, const Work& work) {
    try {
        // `Shape` calls itself for children outside this wrapper, so an error from a child gets
        // the child's path and not those of its ancestors too.
        work();
    } catch (const DataError& error) {
        throw DataError(Format("{0} (at {1})", error.what(), node.Path()));
    }
}

/// False when the key is no property of a node.
bool ReadProperty(Node& node, std::string_view key, const Value& value) {
    if (key == "at") {
        node.SetLocalPosition(value.AsVec3());
    } else if (key == "turn") {
        Quat rotation;
        ReadField(rotation, value);
        node.SetLocalRotation(rotation);
    } else if (key == "scale") {
        node.SetLocalScale(value.AsVec3(1));
    } else if (key == "active") {
        node.SetActive(value.AsBool());
    } else if (key == "layer") {
        node.SetLayerOfTree(Layer(value.AsText()));
    } else {
        // These keys are valid but handled elsewhere; true keeps `Shape` from looking for a
        // component of that name.
        return key == "name" || key == "children" || NodeKeys().contains(key);
    }
    return true;
}

void CollectDescendants(const Node& node, std::vector<Node*>& all) {
    for (Node* child : node.Children()) {
        all.push_back(child);
        CollectDescendants(*child, all);
    }
}

}  // namespace

// The first registration of a key wins; a second one changes nothing and gives false.
bool TreeBuilder::RegisterNodeKey(std::string_view key, NodeKey apply) { return NodeKeys().emplace(key, apply).second; }

Node& TreeBuilder::CreateTemplate(std::string name) { return TheWorld().NewNode(std::move(name), nullptr, true); }

Node& TreeBuilder::BuildTemplate(const Value& description) {
    Node& root = CreateTemplate(description.Get("name", "Template").ToText());
    Fill(root, description);
    return root;
}

// Fields are read only when the whole tree stands, since they may name any part of it.
void TreeBuilder::Fill(Node& root, const Value& description) {
    // Entries point into the description, which must therefore outlive this call.
    std::vector<Pending> pending;
    Shape(root, description, pending);
    for (const Pending& entry : pending) {
        AtNode(entry.component->GetNode(), [&] {
            FieldList fields;
            entry.component->Describe(fields);
            // Every component accepts "enabled", whether or not its own `Describe` mentions it.
            fields.Add("enabled", entry.component->m_enabled);
            // A component written without fields has a null value and keeps its defaults.
            if (!entry.fields->IsNull()) fields.Read(*entry.fields, &entry.component->GetNode());
        });
    }
    // A pass of its own, so that each `OnFieldsSet` can count on the fields of all other
    // components in the tree.
    for (const Pending& entry : pending) AtNode(entry.component->GetNode(), [&] { entry.component->OnFieldsSet(); });
}

void TreeBuilder::Shape(Node& node, const Value& description, std::vector<Pending>& pending) {
    std::vector<Node*> broughtIn;
    AtNode(node, [&] {
        // Node keys need a full pass of their own: what they bring in must be there before
        // components and children are matched against it, wherever the key stands in the map.
        for (const auto& [key, value] : description.AsMap())
            if (const auto found = NodeKeys().find(key); found != NodeKeys().end()) found->second(node, value);
        CollectDescendants(node, broughtIn);

        // Only components present now may be reused; those attached in the loop below lie past
        // this count.
        const size_t givenComponents = node.m_components.size();
        for (const auto& [key, value] : description.AsMap()) {
            if (ReadProperty(node, key, value)) continue;
            // The part from '#' on only makes keys distinct, so a node can have one component
            // twice: "Light" and "Light#2" both look up "Light".
            const ComponentFactory factory = FindComponentFactory(std::string_view(key).substr(0, key.find('#')));
            if (!factory)
                throw DataError(Format("{0}found \"{1}\", expected a component or a property of a node",
                                       value.GetOrigin().Prefix(), key));
            // A component that came with the node, as a model's renderer does, takes the fields in place of a new one.
            const auto first = node.m_components.begin(), last = first + givenComponents;
            // The range is worked out anew for each key, because `Attach` may move the vector's
            // storage. A key with '#' asks for a new component even if one was given.
            const auto given = std::find_if(first, last, [&](const auto& c) { return c->m_factory == factory; });
            pending.push_back({given != last && !Contains(key, "#") ? given->get() : &node.Attach(factory), &value});
        }
    });

    const Value* children = description.Find("children");
    if (!children) return;
    for (const Value& child : children->AsList()) {
        std::string name = child.Get("name", "Node").ToText();
        // Looks through all brought-in descendants, not just direct children, so a deep bone can
        // be named directly. Of several with the same name, the first in depth-first order is
        // taken.
        const auto given =
            std::find_if(broughtIn.begin(), broughtIn.end(), [&](const Node* n) { return n->m_name == name; });
        Shape(given != broughtIn.end() ? **given : CreateNode(std::move(name), &node), child, pending);
    }
}

Node& TreeBuilder::Copy(const Node& source) {
    CopyMap copies;
    Node& copy = CopyShape(source, nullptr, copies);
    CopyFields(source, copy, copies);
    // Hidden components are included because the copy is still inactive.
    copy.VisitBelow<Component>([](Component& component) { component.OnFieldsSet(); }, Search::IncludeHidden);
    return copy;
}

Node& TreeBuilder::CopyShape(const Node& source, Node* parent, CopyMap& copies) {
    Node& copy = TheWorld().NewNode(source.m_name, parent, true);
    copy.SetLocalPose(source.m_localPosition, source.m_localRotation, source.m_localScale);
    copy.m_layer = source.m_layer;
    copy.m_active = source.m_active;
    copies.Add(source, copy);
    // Components and children are made in the source's order, since `CopyFields` pairs them by
    // index.
    for (const auto& component : source.m_components) copies.Add(*component, copy.Attach(component->m_factory));
    for (const Node* child : source.m_children) CopyShape(*child, &copy, copies);
    return copy;
}

void TreeBuilder::CopyFields(const Node& source, Node& copy, const CopyMap& copies) {
    for (size_t i = 0; i < source.m_components.size(); ++i) {
        FieldList from, to;
        source.m_components[i]->Describe(from);
        copy.m_components[i]->Describe(to);
        to.Assign(from);
        // Has to wait until the whole shape is copied, as a field may refer to a node or component
        // later in the tree.
        to.Repoint(copies);
        copy.m_components[i]->m_enabled = source.m_components[i]->m_enabled;
    }
    for (size_t i = 0; i < source.m_children.size(); ++i)
        CopyFields(*source.m_children[i], *copy.m_children[i], copies);
}

void TreeBuilder::BringToLife(Node& root, Node* parent) {
    // The root leaves its old list while its parent and mark still say which list that is; after
    // both have changed, `Siblings` gives the new one.
    std::erase(root.Siblings(), &root);
    root.m_parent = parent;
    // Under a template parent the mark stays, so the tree remains dormant as part of that
    // template.
    if (!parent || !parent->m_isTemplate) ClearTemplateMark(root);
    root.Siblings().push_back(&root);
    root.MarkPoseStale();
    root.RefreshActivity();
}

void TreeBuilder::BringChildrenToLife(Node& holder) {
    // Taking the children out first keeps them from being destroyed with the holder.
    const std::vector<Node*> roots = std::exchange(holder.m_children, {});
    holder.DestroyNow();
    for (Node* root : roots) {
        root->m_parent = nullptr;
        ClearTemplateMark(*root);
        root->Siblings().push_back(root);
        root->MarkPoseStale();
        root->UpdateActivityFlags();
    }
    // By now every root is listed and has its activity flags, so a hook in the first root can find
    // nodes of the last.
    for (Node* root : roots) root->RunActivityHooks();
}

void TreeBuilder::ClearTemplateMark(Node& node) {
    node.m_isTemplate = false;
    for (Node* child : node.m_children) ClearTemplateMark(*child);
}

}  // namespace engine
