#pragma once

#include <compare>
#include <vector>

#include "engine/widgets/Rects.h"

namespace engine {

class BoxCollider;
class Camera;
class Node;
class ScrollView;
class Widget;

/// The active widgets or touch targets of the whole scene, bottom to top, each with what it inherits from above it.
/// Drawing and touch share this order, so what is seen on top is what is touched.
class Stack {
public:
    struct Order {
        int panelDepth = 0;
        /// Tells panels of one depth apart, in tree order.
        int panel = 0;
        int widgetDepth = 0, sequence = 0;

        auto operator<=>(const Order&) const =
            default;  // NOLINT(modernize-use-nullptr): clang-tidy 14 misreads a defaulted <=>
    };

    struct Inherited {
        Order order;
        float alpha = 1;
        /// In the world.
        Rect clip = kEverywhere;
        /// A pressed button's look: world positions are scaled, then shifted.
        float scale = 1, shade = 1;
        Vec2 shift;
        bool gray = false;
    };

    struct Entry : Inherited {
        Node* node = nullptr;
        /// One of these three is set. A scroll view is touched by its clip region.
        Widget* widget = nullptr;
        BoxCollider* collider = nullptr;
        ScrollView* scrollView = nullptr;
    };

    /// The enabled widgets that are not wholly transparent. Both keep the memory of the last call.
    const std::vector<Entry>& GatherWidgets() { return Gather(false); }
    const std::vector<Entry>& GatherTouchTargets() { return Gather(true); }

    /// The rectangle around an entry in the world, whatever clips it.
    static Rect WorldRect(const Entry& entry);
    /// What an orthographic camera sees of the world; nothing for another, which shows no widgets.
    static Rect ViewOf(const Camera& camera);
    /// The part of the entry that the camera shows.
    static Rect SeenPart(const Entry& entry, const Camera& camera);

private:
    const std::vector<Entry>& Gather(bool touchTargets);
    void Visit(Node& node, Inherited state);
    void Add(Entry entry);

    std::vector<Entry> m_entries;
    bool m_touchTargets = false;
    int m_panels = 0;
};

}  // namespace engine
