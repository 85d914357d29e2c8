/*
 * Places a bouncing arrow beside its parent node, pointing at it, where it fits the view and
 * covers no text of other screens. Candidates are tested in pixels, while the arrow itself is
 * placed in its parent's local units. The side is chosen when the arrow is enabled and once more
 * after a short wait; between those, each frame only moves it along the chosen side. When no
 * candidate fits, the arrow turns transparent and keeps its last side.
 */
#include "ui/controls/UILeadPointer.h"

#include <algorithm>
#include <numbers>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/widgets/Inspection.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Rects.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"

QUORVI_COMPONENT(UILeadPointer);

using engine::Rect;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kSettleSeconds = 0.3f;

/// Where the arrow stands, and how far it turns from pointing down.
struct Side {
    Vec2 way;
    float turn;
};
// The order is the preference: above, below, right, left. Above needs no turn, since the arrow
// then points down at the target; below it is turned by 180 degrees to point up.
constexpr Side kSides[] = {{{0, 1}, 0}, {{0, -1}, 180}, {{1, 0}, -90}, {{-1, 0}, 90}};

/// The deepest camera that shows the point of the node.
const engine::Camera* CameraSeeing(const engine::Node& node, const Vec3& point) {
    const std::vector<engine::Camera*>& cameras = engine::TheWorld().Get<engine::RenderSystem>().Cameras();
    // Goes backwards through the cameras, so the last one in the list that sees the point wins.
    for (auto each = cameras.rbegin(); each != cameras.rend(); ++each) {
        const engine::Camera& camera = **each;
        const Vec3 pixel = camera.WorldToScreen(point);
        // A perspective camera also projects points behind it onto the screen, so these are
        // refused by their depth; an orthographic one needs no such test.
        if (camera.m_layers.Has(node.GetLayer()) && camera.PixelRect().Contains(Vec2(pixel)) &&
            (camera.m_orthographic || pixel.z > 0))
            return &camera;
    }
    return nullptr;
}

/// In pixels: the text of each label on screen but those of this screen.
std::vector<Rect> TextsBeside(const engine::Node& screen) {
    std::vector<Rect> texts;
    for (const engine::Label* label : engine::VisibleLabels()) {
        const engine::Node& node = label->GetNode();
        if (node.IsInside(screen)) continue;
        const Rect local = label->TextRect();
        const engine::Camera* camera = CameraSeeing(node, node.ToWorld({engine::Middle(local), 0}));
        if (!camera) continue;
        // Corners go through the world to pixels one by one, so a scaled or turned label still
        // gets an upright rectangle around it.
        texts.push_back(
            engine::Around(local, [&](const Vec3& corner) { return camera->WorldToScreen(node.ToWorld(corner)); }));
    }
    return texts;
}

}  // namespace

void UILeadPointer::Describe(engine::Fields& fields) {
    fields.Add("m_fDistance", m_fDistance);
    fields.Add("m_fNearDistance", m_fNearDistance);
    fields.Add("m_fInsideDistance", m_fInsideDistance);
    fields.Add("m_fBounce", m_fBounce);
    fields.Add("m_fSide", m_fSide);
    fields.Add("m_fPeriod", m_fPeriod);
    fields.Add("m_fTurn", m_fTurn);
}

void UILeadPointer::OnEnabled() {
    m_fTime = 0;
    m_bSettled = false;
    ChooseSide();
    Place();
}

void UILeadPointer::OnFrame() {
    // Unscaled time keeps the arrow bouncing while the game is slowed or paused.
    m_fTime += engine::UnscaledDeltaTime();
    if (!m_bSettled && m_fTime >= kSettleSeconds) {
        m_bSettled = true;
        // Labels that moved or appeared since the first choice count this time.
        ChooseSide();
    }
    Place();
}

void UILeadPointer::ChooseSide() {
    const engine::Node* target = GetNode().Parent();
    if (!target) return;
    const Vec3 middle = target->ToWorld({0, 0, 0});
    const engine::Camera* camera = CameraSeeing(*target, middle);
    // Without a parent or a camera that sees it, the earlier side and alpha stay as they were.
    if (!camera) return;
    const Vec2 centre(camera->WorldToScreen(middle));
    const Rect view = camera->PixelRect();
    // A view twice as high in pixels as the design gives 2 pixels per unit.
    const float pixelsPerUnit = view.height / engine::WidgetRoot::kDesignHeight;
    // Its own screen is the one its widget root scales; screens may lie inside one another.
    const auto* root = GetNode().GetAbove<engine::WidgetRoot>();
    // A lead's shade dims what lies round its target, and the player still reads it there.
    const std::vector<Rect> texts = TextsBeside(root ? root->GetNode() : GetNode().Root());

    // Distance is the outer loop, so all four sides are tried at one distance before any side at
    // the next.
    for (const float distance : {m_fDistance, m_fNearDistance, m_fInsideDistance})
        for (const Side& side : kSides) {
            const Vec2 along = glm::abs(side.way), across = Vec2(1) - along;
            // The rectangle covers the whole bounce, not one position. With a side of 60, a bounce
            // of 20 and a distance of 100, the arrow's centre travels from 100 to 80 and its body
            // covers 130 to 50: a length of 80 around 90.
            const Vec2 extent = (along * (m_fSide + m_fBounce) + across * m_fSide) * pixelsPerUnit;
            const Vec2 at = centre + side.way * (distance - m_fBounce / 2) * pixelsPerUnit;
            const Rect arrow = engine::Between(at - extent / 2.0f, at + extent / 2.0f);
            const Vec2 low = engine::Lowest(arrow), high = engine::Highest(arrow);
            // The arrow must lie wholly inside the view; touching the edge is allowed.
            if (low.x < view.x || low.y < view.y || high.x > view.x + view.width || high.y > view.y + view.height)
                continue;
            if (std::ranges::any_of(
                    texts, [&](const Rect& text) { return !engine::IsEmpty(engine::Intersection(arrow, text)); }))
                continue;
            m_vWay = side.way;
            m_fChosenDistance = distance;
            GetNode().SetLocalAngles({0, 0, side.turn + m_fTurn});
            return Show(true);
        }
    // Amid text the ring alone shows the way.
    Show(false);
}

void UILeadPointer::Show(bool bShown) {
    // Only the alpha changes and the node stays active, so the second choice can still bring the
    // arrow back.
    if (auto* widget = GetNode().Get<engine::Widget>()) widget->SetAlpha(bShown ? 1 : 0);
}

void UILeadPointer::Place() {
    // The wave runs from 0 to 1 and back in one period, so the arrow starts at its full distance,
    // is nearest after half a period and turns smoothly at both ends.
    const float wave = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * m_fTime / m_fPeriod);
    GetNode().SetLocalPosition(Vec3(m_vWay * (m_fChosenDistance - m_fBounce * wave), 0));
}
