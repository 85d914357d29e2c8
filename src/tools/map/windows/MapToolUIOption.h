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
    void OnClickOK();

    engine::Handle<ToolCamera> m_getToolCamera;
    engine::Handle<engine::TextInput> m_inputCameraMoveSpeed, m_inputCameraZoomSpeed;
};

}  // namespace CorvaneTool
