#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Value.h"
#include "engine/scene/Node.h"

namespace engine {

class CopyMap;

/// Makes node trees: from the description in a template or scene file, or as copies of other trees.
class TreeBuilder {
public:
    /// Fills a template node from one key of its description, as `model: Knight` brings in meshes and bones. It runs
    /// before the node's components and children are made. A child described under the name of a node that it made
    /// adds to that node.
    using NodeKey = void (*)(Node& node, const Value& value);
    static bool RegisterNodeKey(std::string_view key, NodeKey apply);

    /// A new template. Throws a `DataError` with the file and node path of whatever is wrong in the description.
    static Node& BuildTemplate(const Value& description);
    /// An empty template, to be filled by `Fill` or by code.
    static Node& CreateTemplate(std::string name);
    static void Fill(Node& root, const Value& description);

    /// A copy that is not yet part of the scene.
    static Node& Copy(const Node& source);
    /// Makes a template or a copy part of the scene, and runs the hooks that are due.
    static void BringToLife(Node& root, Node* parent);
    /// Makes roots of a template's children, all of them before any hook runs, and destroys what is left of it.
    static void BringChildrenToLife(Node& holder);

private:
    struct Pending {
        Component* component;
        const Value* fields;
    };
    static void Shape(Node& node, const Value& description, std::vector<Pending>& pending);
    static Node& CopyShape(const Node& source, Node* parent, CopyMap& copies);
    static void CopyFields(const Node& source, Node& copy, const CopyMap& copies);
    static void ClearTemplateMark(Node& node);
};

}  // namespace engine
