#include "support/FloatingTexts.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Rects.h"
#include "presentation/hud/HUDCritical.h"
#include "presentation/hud/HUDManager.h"
#include "presentation/hud/HUDPlacement.h"
#include "presentation/hud/HUDViewUnitGage.h"

namespace {

bool Meet(const engine::Rect& a, const engine::Rect& b) { return !engine::IsEmpty(engine::Intersection(a, b)); }

std::string Describe(const FloatingText& shown) {
    return engine::Format("{0} at {1},{2} {3}x{4}", shown.gauge ? "a gauge" : "\"" + shown.text + "\"", shown.rect.x,
                          shown.rect.y, shown.rect.width, shown.rect.height);
}

}  // namespace

engine::Rect CoveredRect(const engine::Node& node, const engine::Node& space) {
    engine::Vec2 low(1e9f), high(-1e9f);
    for (const engine::Widget* widget : node.GetAllBelow<engine::Widget>()) {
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

std::vector<std::string> FloatingFaults(const engine::Node& display) {
    const engine::Rect safe = display.GetBelow<HUDPlacement>()->GetSafeArea();
    const std::vector<FloatingText> shown = ShownFloatingTexts(display);
    std::vector<std::string> faults;
    for (size_t i = 0; i < shown.size(); ++i) {
        if (engine::Intersection(shown[i].rect, safe) != shown[i].rect)
            faults.push_back(Describe(shown[i]) + " leaves the safe area");
        for (size_t j = i + 1; j < shown.size(); ++j)
            if (Meet(shown[i].rect, shown[j].rect))
                faults.push_back(Describe(shown[i]) + " lies on " + Describe(shown[j]));
    }
    return faults;
}
