#pragma once

#include "engine/widgets/TextInput.h"
#include "tools/framework/ToolCamera.h"
#include "ui/UIBase.h"

namespace CorvaneTool {

/// Sets how fast the camera pans and zooms.
class MapToolUIOption : public UIBase {
public:
    void Describe(engine::Fields& fields) override;
    void Init(ToolCamera& camera) { m_getToolCamera = &camera; }
    void OpenWindow() override;

private:
    /// Each input's text, read as a number as it is typed (0 when it is none); only OK hands them to the camera.
    void ChangeCameraMoveSpeed();
    void ChangeCameraZoomSpeed();
    void OnClickOK();

    engine::Handle<ToolCamera> m_getToolCamera;
    engine::Handle<engine::TextInput> m_inputCameraMoveSpeed, m_inputCameraZoomSpeed;
    float m_fCameraMoveSpeed = 0, m_fCameraZoomSpeed = 0;
};

}  // namespace CorvaneTool
