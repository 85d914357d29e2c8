/*
 * Finds nodes by exact name or by part of a name. The searches that fill a list visit a child,
 * then its descendants, then the next child, and do not test the start node.
 */
#include "foundation/helpers/NodeSearch.h"

#include "engine/core/Text.h"
#include "engine/scene/Node.h"

using engine::Node;

namespace VelmorFuntion {

Node* FindChildTransform(const Node* transParent, std::string_view strChildName) {
    return transParent ? transParent->FindDescendant(strChildName) : nullptr;
}

Node* FindChildTransformByIncludeName(const Node* transParent, std::string_view strChildIncludeName) {
    std::vector<Node*> found;
    return FindChildsTransformByIncludeName(transParent, strChildIncludeName, found) ? found.front() : nullptr;
}

bool FindChildsTransformByIncludeName(const Node* transParent, std::string_view strChildIncludeName,
                                      std::vector<Node*>& listChilds) {
    if (!transParent || strChildIncludeName.empty()) return false;
    // The list may come filled, so success is judged by its growth, which also covers what the
    // recursive calls add.
    const size_t before = listChilds.size();
    const std::string wanted = engine::ToLower(strChildIncludeName);
    for (Node* child : transParent->Children()) {
        if (engine::Contains(engine::ToLower(child->Name()), wanted)) listChilds.push_back(child);
        FindChildsTransformByIncludeName(child, wanted, listChilds);
    }
    return listChilds.size() > before;
}

void FindChildsTransform(const Node* transParent, std::string_view strChildName, std::string_view strSubChildName,
                         std::vector<Node*>& listChilds) {
    if (!transParent) return;
    for (Node* child : transParent->Children()) {
        // The search in the condition appends as it tests; the node itself goes in only when that
        // found nothing.
        if (child->Name() == strChildName && !FindChildsTransformByIncludeName(child, strSubChildName, listChilds))
            listChilds.push_back(child);
        // Goes on below a matched node too, so where one such node lies inside another, a
        // sub-match can be listed twice.
        FindChildsTransform(child, strChildName, strSubChildName, listChilds);
    }
}

}  // namespace VelmorFuntion
