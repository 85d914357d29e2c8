#include "engine/widgets/Inspection.h"

#include <algorithm>

#include "engine/collision/Collider.h"
#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localizer.h"
#include "engine/widgets/TouchDispatcher.h"
#include "engine/widgets/text/TextLayout.h"

namespace engine {

namespace {

constexpr int kSmallestReadableFont = 14;
/// Where in a target a touch is tried, as shares of its size.
const Vec2 kTouchPoints[] = {{0.5f, 0.5f},   {0.2f, 0.5f},   {0.8f, 0.5f},   {0.5f, 0.2f},  {0.5f, 0.8f},
                             {0.04f, 0.04f}, {0.96f, 0.04f}, {0.04f, 0.96f}, {0.96f, 0.96f}};

const std::vector<Camera*>& Cameras() { return TheWorld().Get<RenderSystem>().Cameras(); }
TouchDispatcher::Hit HitAt(const Vec2& pixel) { return TheWorld().Get<TouchDispatcher>().HitAt(pixel); }

Vec2 PixelIn(const Rect& world, const Vec2& share, const Camera& camera) {
    return Vec2(camera.WorldToScreen({PointIn(world, share), 0}));
}

/// The deepest camera that shows some of the entry.
const Camera* CameraOf(const Stack::Entry& entry) {
    const auto& cameras = Cameras();
    const auto deepest = std::find_if(cameras.rbegin(), cameras.rend(),
                                      [&](const Camera* camera) { return !IsEmpty(Stack::SeenPart(entry, *camera)); });
    return deepest == cameras.rend() ? nullptr : *deepest;
}

/// A pixel within `area` at which a touch reaches the node.
std::optional<Vec2> PixelReaching(const Node* node, const Stack::Entry& area) {
    for (const Camera* camera : Cameras()) {
        const Rect seen = Stack::SeenPart(area, *camera);
        if (IsEmpty(seen)) continue;
        for (const Vec2& share : kTouchPoints)
            if (const Vec2 pixel = PixelIn(seen, share, *camera); TouchedNodeAt(pixel) == node) return pixel;
    }
    return std::nullopt;
}

const Stack::Entry* EntryOf(const std::vector<Stack::Entry>& entries, const Node* node) {
    const auto found = std::ranges::find(entries, node, &Stack::Entry::node);
    return found == entries.end() ? nullptr : &*found;
}

bool IsWithin(const Rect& inner, const Rect& outer) {
    const Vec2 beyond = glm::max(Lowest(outer) - Lowest(inner), Highest(inner) - Highest(outer));
    return std::max(beyond.x, beyond.y) < 1e-3f;
}

class LayoutCheck {
public:
    explicit LayoutCheck(const Node* under) : m_under(under) {}

    std::vector<std::string> Run() {
        for (const Stack::Entry& entry : m_widgets) {
            const Camera* camera = m_under && !entry.node->IsInside(*m_under) ? nullptr : CameraOf(entry);
            if (!camera) continue;
            if (auto* label = dynamic_cast<const Label*>(entry.widget)) CheckLabel(*label, entry, *camera);
            if (auto* sprite = dynamic_cast<const Sprite*>(entry.widget)) CheckSprite(*sprite);
            if (auto* button = entry.node->Get<Button>(); button && button->IsUsable()) CheckButton(entry, *camera);
        }
        return m_faults;
    }

private:
    void Report(const Node& node, std::string_view fault) {
        m_faults.push_back(Format("{0}: {1}", node.Path(), fault));
    }

    void CheckLabel(const Label& label, const Stack::Entry& entry, const Camera& camera) {
        const TextLayout& layout = label.Layout();
        const auto report = [&](std::string_view fault) {
            Report(*entry.node, Format("\"{0}\" {1}", Characters(label.PlainText(), 0, 80), fault));
        };
        const auto isMissing = [&layout](const TextLayout::Glyph& glyph) {
            return glyph.id == 0 && layout.Text().characters[glyph.character] > U' ';
        };
        if (Contains(label.Text(), Localizer::kKeyPrefix)) return report("is a raw text key");
        if (std::ranges::any_of(layout.Glyphs(), isMissing)) report("has a missing glyph");
        if (layout.IsCut()) return report("is cut off");
        if (layout.FontSize() < std::min(label.FontSize(), kSmallestReadableFont))
            report(Format("is shrunk to size {0}", layout.FontSize()));
        // In a list it is meant to pass out of sight.
        if (entry.clip != kEverywhere || layout.Lines().empty()) return;

        const Rect rows = label.TextRect();
        const Vec2 leading(0, layout.FontSize() * (TextLayout::kRowHeight - 1));
        const Rect ink = Around(Between(Lowest(rows) + leading, Highest(rows) - leading),
                                [&](const Vec3& corner) { return entry.node->ToWorld(corner); });
        if (!IsWithin(ink, Stack::ViewOf(camera))) return report("leaves the screen");
        // A text that starts on a button belongs on it. Captions under an icon start elsewhere.
        const Button* button = entry.node->GetAbove<Button>();
        const Stack::Entry* box = button ? EntryOf(m_widgets, &button->GetNode()) : nullptr;
        if (!box || box == &entry) return;
        const Rect face = Stack::WorldRect(*box);
        if (IsWithin({face.x, ink.y, 0, ink.height}, face) && face.Contains(Middle(ink)) && ink.width > face.width)
            report("leaves its button");
    }

    void CheckSprite(const Sprite& sprite) {
        if (!sprite.IsKnown() && !sprite.GetSpriteName().empty())
            Report(sprite.GetNode(), Format("\"{0}\" is an unknown sprite", sprite.GetSpriteName()));
    }

    void CheckButton(const Stack::Entry& face, const Camera& camera) {
        // One that a list or the screen's edge has partly taken out of sight is on its way.
        const Rect seen = Stack::SeenPart(face, camera);
        if (!IsWithin(Stack::WorldRect(face), seen) || PixelReaching(face.node, face)) return;
        const TouchDispatcher::Hit hit = HitAt(PixelIn(seen, Vec2(0.5f), camera));
        if (!hit.node) return Report(*face.node, "no touch reaches this button");
        if (hit.guarded || hit.camera->m_depth > camera.m_depth) return;

        const Stack::Entry* own = EntryOf(m_targets, face.node);
        const Rect view = Stack::ViewOf(camera);
        // The touch may go to the sheet itself, or to one of the sheet's own controls.
        const auto isSheetOverIt = [&](const Stack::Entry& cover) {
            const Rect covered = Stack::WorldRect(cover);
            return cover.order > own->order && covered.Contains(Middle(seen)) &&
                   covered.width * covered.height > view.width * view.height / 4;
        };
        if (!own || std::ranges::none_of(m_targets, isSheetOverIt))
            Report(*face.node, Format("a touch on this button goes to {0}", hit.node->Path()));
    }

    const Node* m_under;
    Stack m_widgetStack, m_targetStack;
    const std::vector<Stack::Entry>& m_widgets = m_widgetStack.GatherWidgets();
    const std::vector<Stack::Entry>& m_targets = m_targetStack.GatherTouchTargets();
    std::vector<std::string> m_faults;
};

}  // namespace

std::vector<Label*> VisibleLabels() {
    Stack stack;
    std::vector<std::pair<float, Label*>> seen;
    for (const Stack::Entry& entry : stack.GatherWidgets()) {
        auto* label = dynamic_cast<Label*>(entry.widget);
        if (!label || label->Text().empty() || label->FontSize() == 0) continue;
        if (const Camera* camera = CameraOf(entry)) seen.emplace_back(camera->m_depth, label);
    }
    std::ranges::stable_sort(seen, {}, &std::pair<float, Label*>::first);
    std::vector<Label*> labels;
    labels.reserve(seen.size());
    for (const auto& [depth, label] : seen) labels.push_back(label);
    return labels;
}

Node* TouchedNodeAt(const Vec2& pixel) {
    const TouchDispatcher::Hit hit = HitAt(pixel);
    return hit.guarded ? nullptr : hit.node;
}

std::optional<Vec2> ReachablePixel(const Node& node) {
    Stack targetStack, widgetStack;
    const auto& targets = targetStack.GatherTouchTargets();
    if (const Stack::Entry* own = EntryOf(targets, &node)) return PixelReaching(&node, *own);

    const BoxCollider* above = node.GetAbove<BoxCollider>();
    const Stack::Entry* target = above ? EntryOf(targets, &above->GetNode()) : nullptr;
    if (!target || !node.IsActiveInHierarchy()) return std::nullopt;
    const Stack::Entry* part = EntryOf(widgetStack.GatherWidgets(), &node);
    const auto pixel = part ? PixelReaching(target->node, *part) : std::nullopt;
    // A caption may stand beside its button.
    return pixel || !target->node->Get<Button>() ? pixel : PixelReaching(target->node, *target);
}

std::vector<Node*> ReachableNodes() {
    Stack stack;
    std::vector<Node*> nodes;
    for (const Stack::Entry& entry : stack.GatherTouchTargets())
        if (entry.collider && entry.node->Get<TouchListener>() && PixelReaching(entry.node, entry))
            nodes.push_back(entry.node);
    return nodes;
}

std::optional<Vec2> PixelOf(const Node& node) {
    const auto* collider = node.Get<BoxCollider>();
    const auto* widget = node.Get<Widget>();
    const Vec3 point =
        node.ToWorld(collider ? collider->Center() : Vec3(widget ? Middle(widget->LocalRect()) : Vec2(), 0));
    const auto& cameras = Cameras();
    for (auto deeper = cameras.rbegin(); deeper != cameras.rend(); ++deeper) {
        const Camera* camera = *deeper;
        const Vec3 pixel = camera->WorldToScreen(point);
        if (camera->m_layers.Has(node.GetLayer()) && camera->PixelRect().Contains(Vec2(pixel)) &&
            (camera->m_orthographic || pixel.z > 0))
            return Vec2(pixel);
    }
    return std::nullopt;
}

std::vector<std::string> CheckLayout(const Node* under) { return LayoutCheck(under).Run(); }

}  // namespace engine
