#pragma once

#include "ui/root/SceneInstance.h"

namespace engine {
class Camera;
class Panel;
class Widget;
class WidgetRoot;
}  // namespace engine

/// Paints black behind every other camera, and marks the corners of the design area for cameras and panels to fit.
class UIResolutionManager : public engine::Component, public SceneInstance<UIResolutionManager> {
public:
    /// Makes one unless the scene has one.
    static void Create();
    static void Reset();
    static void BindViewport(engine::Camera* camera);
    /// With `clipping`, the panel cuts its widgets off at the design area.
    static void BindPanel(engine::Node* object, int depth, bool clipping);
    static void BindPanel(engine::Panel* panel, bool clipping);

private:
    void OnCreated() override;
    void OnFrame() override;
    void Init();

    engine::Handle<engine::WidgetRoot> m_uiRoot;
    engine::Handle<engine::Widget> m_Container;
    engine::Handle<engine::Node> m_letfTop, m_rightBottom;
    engine::Handle<engine::Camera> getCamera;
};

/// Fits its camera's viewport to the rectangle between two nodes, as another camera sees them.
class UIViewport2 : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    engine::Handle<engine::Camera> sourceCamera;
    engine::Handle<engine::Node> topLeft, bottomRight;
    float fullSize = 1;

private:
    void OnFirstFrame() override;
    void OnLateFrame() override;

    engine::Handle<engine::Camera> mCam;
};
