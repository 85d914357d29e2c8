/*
 * Keeps cameras inside the design area whatever the shape of the screen. One manager node carries
 * a camera and a container of the design size, and moves two marker nodes to the container's
 * corners every frame. Each camera bound to it gets a UIViewport2, which later in the same frame
 * turns the markers into screen fractions and sets the camera's viewport from them. Create has to
 * come before the Bind calls, which otherwise set no viewport or clip region.
 */
#include "ui/root/UIResolutionManager.h"

#include "engine/render/Camera.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/WidgetRoot.h"
#include "foundation/helpers/SystemFuntion.h"

QUORVI_COMPONENT(UIResolutionManager);
QUORVI_COMPONENT(UIViewport2);

namespace {

constexpr engine::Size kDesignSize(engine::WidgetRoot::kDesignWidth, engine::WidgetRoot::kDesignHeight);

}  // namespace

void UIResolutionManager::Create() {
    if (Instance()) return Reset();
    engine::Node& node = engine::CreateNode("UIResolutionManager");
    // Camera and widget are added before the manager, because its Init takes both from the node.
    node.Add<engine::Camera>();
    node.Add<engine::Widget>();
    node.Add<UIResolutionManager>();
}

void UIResolutionManager::Reset() {
    if (UIResolutionManager* instance = Instance()) instance->Init();
}

void UIResolutionManager::OnCreated() {
    Register(this);
    Init();
}

// May be run again through Reset: parts that are still there are kept, and only missing ones are
// looked up or made.
void UIResolutionManager::Init() {
    SystemFuntion::SetSleepTimeOut(-1);
    engine::Node& node = GetNode();
    node.SetLayer(engine::Layer("UI"));
    if ((getCamera = node.Get<engine::Camera>())) {
        getCamera->m_clear = engine::Clear::Color;
        getCamera->m_background = engine::kBlack;
        // With no layers this camera draws nothing but its black background, which is what fills
        // the screen outside the other viewports. It also serves as the measure for turning the
        // markers into screen positions.
        getCamera->m_layers = {};
        getCamera->m_orthographic = true;
        getCamera->m_size = 1;
        getCamera->m_near = -0.1f;
        getCamera->m_far = 0.1f;
        getCamera->m_depth = -100;
    }
    if (!m_uiRoot) m_uiRoot = engine::TheWorld().FindInScene<engine::WidgetRoot>();
    if (m_uiRoot) {
        // Under the widget root the container shares its scale, so the design size spans the same
        // area as the widgets.
        node.SetParent(&m_uiRoot->GetNode(), engine::Keep::LocalPose);
        node.ResetLocalPose();
    }
    if (!m_Container) m_Container = node.Get<engine::Widget>();
    if (!m_letfTop) m_letfTop = &engine::CreateNode("LeftTop", &node);
    if (!m_rightBottom) m_rightBottom = &engine::CreateNode("RightBottom", &node);
}

void UIResolutionManager::OnFrame() {
    if (!m_Container) return;
    if (m_uiRoot) m_Container->SetSize(kDesignSize);
    const auto corners = m_Container->LocalCorners();
    // Done in OnFrame so that OnLateFrame of the viewports reads this frame's corners, not the
    // last ones.
    m_letfTop->SetLocalPosition(corners[1]);
    m_rightBottom->SetLocalPosition(corners[3]);
}

void UIResolutionManager::BindViewport(engine::Camera* camera) {
    const UIResolutionManager* instance = Instance();
    if (!instance || !camera) return;
    auto& viewport = camera->GetNode().GetOrAdd<UIViewport2>();
    // Once set here, the source is no longer replaced by the main camera at the viewport's first
    // frame.
    viewport.sourceCamera = instance->getCamera;
    viewport.topLeft = instance->m_letfTop;
    viewport.bottomRight = instance->m_rightBottom;
}

void UIResolutionManager::BindPanel(engine::Node* object, int depth, bool clipping) {
    if (!object) return;
    auto& panel = object->GetOrAdd<engine::Panel>();
    BindPanel(&panel, clipping);
    // The panel is added in any case, but without a widget root it keeps its own depth and clip
    // region.
    if (Instance() && Instance()->m_uiRoot) panel.SetDepth(depth);
}

void UIResolutionManager::BindPanel(engine::Panel* panel, bool clipping) {
    if (panel && Instance() && Instance()->m_uiRoot)
        panel->SetBaseClipRegion({0, 0, clipping ? engine::Vec2(kDesignSize) : engine::Vec2()});
}

void UIViewport2::Describe(engine::Fields& fields) {
    fields.Add("sourceCamera", sourceCamera);
    fields.Add("topLeft", topLeft);
    fields.Add("bottomRight", bottomRight);
    fields.Add("fullSize", fullSize);
}

void UIViewport2::OnFirstFrame() {
    mCam = GetNode().Get<engine::Camera>();
    if (!sourceCamera) sourceCamera = engine::Camera::Main();
}

void UIViewport2::OnLateFrame() {
    if (!mCam || !sourceCamera || !topLeft || !bottomRight) return;
    const engine::Vec2 screen(engine::TheWorld().ViewSize());
    const engine::Vec2 tl = engine::Vec2(sourceCamera->WorldToScreen(topLeft->Position())) / screen;
    const engine::Vec2 br = engine::Vec2(sourceCamera->WorldToScreen(bottomRight->Position())) / screen;
    // The y axis runs upwards here, so the lower edge comes from br. On a 2000 by 1000 screen with
    // markers at (0, 900) and (2000, 100), the viewport is x 0, y 0.1, width 1, height 0.8. The
    // camera size then shrinks to 0.8 of fullSize, so that things keep their scale on the screen.
    mCam->m_viewport = {tl.x, br.y, br.x - tl.x, tl.y - br.y};
    // Our widget root always fits the height.
    mCam->m_size = fullSize * mCam->m_viewport.height;
}
