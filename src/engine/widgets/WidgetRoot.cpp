/*
 * Gives the outermost root's node the scale from UI units to the world, writing it only when it
 * differs.
 */
#include "engine/widgets/WidgetRoot.h"

#include "engine/scene/Node.h"

namespace engine {

QUORVI_COMPONENT(WidgetRoot);

void WidgetRoot::Rescale() {
    Node& node = GetNode();
    const Vec3 scaled(kWorldPerUnit);
    if (!node.Parent() || !node.Parent()->GetAbove<WidgetRoot>()) {
        if (node.LocalScale() != scaled) node.SetLocalScale(scaled);
    } else if (node.LocalScale() == scaled) {
        // Otherwise the outer root's scale would apply twice; any other scale is left as it is.
        node.SetLocalScale(Vec3(1));
    }
}

}  // namespace engine
