/*
 * Gathers the bars that are drawn now and tests them against one another for two faults. The
 * drawing order comes first, as a map from node to index, and then one `Shown` for each bar, with
 * its rectangle and its unit's head in the same design space. The pairs are compared only after
 * that, since a bar may be at fault with one found under a later top.
 */
#include "support/GaugeOwnership.h"

#include <map>

#include "engine/core/Format.h"
#include "engine/scene/World.h"
#include "engine/widgets/Rects.h"
#include "engine/widgets/Stack.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"
#include "presentation/hud/HUDViewUnitGage.h"
#include "support/FloatingTexts.h"

namespace {

struct Shown {
    const HUDViewUnitGage* gauge;
    /// In the design's space.
    engine::Rect rect;
    // The top of the unit's collision height, projected to where the bar's layer puts it, so that
    // it can be measured against `rect`.
    engine::Vec2 head;
    float distance;
    /// Where its bar comes in the drawing order.
    size_t order;
};

/// The 720 x 1280 design, that of the topmost widget root above the node.
const engine::Node& DesignOf(const engine::Node& node) {
    // The climb goes on past the first widget root, so the last one found, the topmost, wins. With
    // none above, the node itself is the space.
    const engine::Node* space = &node;
    for (const engine::Node* above = &node; above; above = above->Parent())
        if (above->Get<engine::WidgetRoot>()) space = above;
    return *space;
}

}  // namespace

std::vector<std::string> UnownedGauges(const engine::Node* under) {
    std::vector<const engine::Node*> tops;
    if (under)
        tops.push_back(under);
    else
        for (const engine::Node* root : engine::TheWorld().Roots()) tops.push_back(root);

    std::map<const engine::Node*, size_t> drawn;
    engine::Stack stack;
    const auto& entries = stack.GatherWidgets();
    // A node with several entries keeps its first index, as `try_emplace` leaves a present key
    // alone.
    for (size_t i = 0; i < entries.size(); ++i) drawn.try_emplace(entries[i].node, i);

    std::vector<Shown> shown;
    for (const engine::Node* top : tops) {
        for (const HUDViewUnitGage* gauge : top->GetAllBelow<HUDViewUnitGage>()) {
            const PresentedUnit* unit = gauge->GetUnit();
            const engine::Node* layer = gauge->GetNode().Parent();
            const engine::Widget* bar = gauge->GetNode().GetBelow<engine::Widget>();
            // What passes here has a unit and a drawn widget, so `drawn.at` below cannot throw.
            if (!unit || !layer || !bar || !drawn.contains(&bar->GetNode())) continue;
            const engine::Vec3 head = unit->GetPosition() + engine::kUp * unit->GetColHeight();
            const engine::Node& space = DesignOf(*layer);
            shown.push_back({.gauge = gauge,
                             .rect = CoveredRect(gauge->GetNode(), space),
                             .head = engine::Vec2(space.ToLocal(layer->ToWorld(gauge->Project(head)))),
                             .distance = gauge->Distance(unit->GetPosition()),
                             .order = drawn.at(&bar->GetNode())});
        }
    }

    std::vector<std::string> faults;
    // Less than a unit nearer is a tie of two heads that stand as one.
    constexpr float kTie = 1;
    for (const Shown& bar : shown) {
        const engine::Vec2 middle = engine::Middle(bar.rect);
        const float own = glm::length(middle - bar.head);
        for (const Shown& other : shown) {
            if (other.gauge->GetUnit() == bar.gauge->GetUnit()) continue;
            const float distance = glm::length(middle - other.head);
            // With 50 to its own head, a bar 49.5 from another passes, since 50.5 is not below 50,
            // while one at 48 is a fault.
            if (distance + kTie < own) {
                faults.push_back(engine::Format(
                    "{0}: stands nearer the head of {1} than that of its own unit {2}, {3} against {4}",
                    bar.gauge->GetNode().Path(), other.gauge->GetUnit()->GetNode().Path(),
                    bar.gauge->GetUnit()->GetNode().Path(), static_cast<int>(distance), static_cast<int>(own)));
                // One nearer head is enough, so a bar gets at most one line of this kind.
                break;
            }
        }
        for (const Shown& other : shown) {
            // Goes on only with a bar farther away yet drawn no earlier. The bar itself drops out
            // here, its distance being equal.
            if (other.distance <= bar.distance || other.order < bar.order) continue;
            if (engine::IsEmpty(engine::Intersection(bar.rect, other.rect))) continue;
            faults.push_back(engine::Format("{0}: is drawn under {1}, the bar of a unit behind its own",
                                            bar.gauge->GetNode().Path(), other.gauge->GetNode().Path()));
        }
    }
    return faults;
}
