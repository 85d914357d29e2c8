#pragma once

#include <string_view>
#include <vector>

namespace engine {
class Node;
}

/// Searches among the descendants of a node, which may be none: depth first, hidden ones included.
namespace VelmorFuntion {

engine::Node* FindChildTransform(const engine::Node* transParent, std::string_view strChildName);
/// These match a name that contains the text, in any letter case. An empty text matches nothing.
engine::Node* FindChildTransformByIncludeName(const engine::Node* transParent, std::string_view strChildIncludeName);
/// Appends all matches; false when there was none.
bool FindChildsTransformByIncludeName(const engine::Node* transParent, std::string_view strChildIncludeName,
                                      std::vector<engine::Node*>& listChilds);
/// For each node named `strChildName`, appends its matches of `strSubChildName`, or itself when it has none.
void FindChildsTransform(const engine::Node* transParent, std::string_view strChildName,
                         std::string_view strSubChildName, std::vector<engine::Node*>& listChilds);

}  // namespace VelmorFuntion
