/*
 * Measures what a battle display shows: the rectangle that a node's widgets cover, the texts and
 * gauges floating over units, and how much of a node stays visible under other widgets.
 * ShownFloatingTexts builds on CoveredRect, so its rectangles are in the display's space and
 * rounded to whole units. UncoveredShare works on the world rectangles of the widget stack
 * instead.
 */
#include "support/FloatingTexts.h"

#include <algorithm>

#include "engine/widgets/Label.h"
#include "engine/widgets/Rects.h"
#include "engine/widgets/Stack.h"
#include "engine/widgets/Widget.h"
#include "presentation/hud/HUDCritical.h"
#include "presentation/hud/HUDManager.h"
#include "presentation/hud/HUDViewUnitGage.h"
#include "support/GaugeOwnership.h"

engine::Rect CoveredRect(const engine::Node& node, const engine::Node& space) {
    engine::Vec2 low(1e9f), high(-1e9f);
    for (const engine::Widget* widget : node.GetAllBelow<engine::Widget>()) {
        // Each corner is converted by itself, since in a space turned against the widget any of
        // them can be the outermost.
        for (const engine::Vec3& corner : widget->WorldCorners()) {
            const engine::Vec2 local(space.ToLocal(corner));
            low = glm::min(low, local);
            high = glm::max(high, local);
        }
    }
    return engine::Between(glm::round(low), glm::round(high));
}

std::vector<FloatingText> ShownFloatingTexts(const engine::Node& display) {
    std::vector<FloatingText> shown;
    for (const HUDManager* layer : display.GetAllBelow<HUDManager>()) {
        for (const HUD* element : layer->GetNode().GetAllBelow<HUD>()) {
            if (dynamic_cast<const HUDCritical*>(element)) continue;
            FloatingText text{.rect = CoveredRect(element->GetNode(), display),
                              .gauge = dynamic_cast<const HUDViewUnitGage*>(element) != nullptr};
            if (const auto* label = element->GetNode().GetBelow<engine::Label>()) text.text = label->PlainText();
            shown.push_back(text);
        }
    }
    return shown;
}

std::vector<std::string> FloatingFaults(const engine::Node& display) { return UnownedGauges(&display); }

std::optional<float> UncoveredShare(const engine::Node& node, const engine::Node* passing) {
    engine::Stack stack;
    const auto& entries = stack.GatherWidgets();
    std::vector<engine::Rect> own, over;
    // The entries are read as drawn from back to front: a foreign widget that comes before the
    // node's first one lies behind it and is not counted as a cover.
    for (const engine::Stack::Entry& entry : entries) {
        const bool mine = entry.node->IsInside(node);
        if (mine)
            own.push_back(engine::Stack::WorldRect(entry));
        else if (!own.empty() && !entry.widget->IsBackdrop() && !(passing && entry.node->IsInside(*passing)))
            over.push_back(engine::Stack::WorldRect(entry));
    }
    if (own.empty()) return std::nullopt;
    // This box also spans gaps between the node's own widgets, and they count towards the whole.
    engine::Rect whole = own.front();
    for (const engine::Rect& rect : own)
        whole = engine::Between(glm::min(engine::Lowest(whole), engine::Lowest(rect)),
                                glm::max(engine::Highest(whole), engine::Highest(rect)));
    // Sampled on a grid, since the covering rectangles overlap one another.
    constexpr int kSteps = 16;
    int seen = 0;
    for (int i = 0; i < kSteps; ++i) {
        for (int j = 0; j < kSteps; ++j) {
            // Samples lie at cell centres: a width of 160 is sampled at 5, 15 and so on up to 155.
            // If one rectangle covers the left half, 128 of the 256 points are seen and the share
            // is 0.5.
            const engine::Vec2 point = engine::Lowest(whole) + engine::Vec2(whole.width * (i + 0.5f) / kSteps,
                                                                            whole.height * (j + 0.5f) / kSteps);
            seen += std::ranges::none_of(over, [&point](const engine::Rect& rect) { return rect.Contains(point); });
        }
    }
    return static_cast<float>(seen) / (kSteps * kSteps);
}
