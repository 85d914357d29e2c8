/*
 * Edits copies of the camera's move and zoom speeds and writes them back only on OK. Init must
 * have supplied the camera before the window opens.
 */
#include "tools/map/windows/MapToolUIOption.h"

#include "engine/scene/Fields.h"
#include "foundation/helpers/Extentions.h"
#include "ui/RUITools.h"

namespace CorvaneTool {

QUORVI_COMPONENT(MapToolUIOption);

void MapToolUIOption::Describe(engine::Fields& fields) {
    fields.Add("m_inputCameraMoveSpeed", m_inputCameraMoveSpeed);
    fields.Add("m_inputCameraZoomSpeed", m_inputCameraZoomSpeed);
    fields.Operation("ChangeCameraMoveSpeed", &MapToolUIOption::ChangeCameraMoveSpeed);
    fields.Operation("ChangeCameraZoomSpeed", &MapToolUIOption::ChangeCameraZoomSpeed);
    fields.Operation("OnClickOK", &MapToolUIOption::OnClickOK);
    fields.Operation("CloseWindow", &MapToolUIOption::CloseWindow);
}

void MapToolUIOption::OpenWindow() {
    UIBase::OpenWindow();
    // Reading the camera afresh on each opening drops whatever was typed before and then closed
    // without OK. It also fills both copies, so OK writes back the present speed for an input that
    // was left alone.
    m_fCameraMoveSpeed = m_getToolCamera->GetMoveSpeed();
    m_fCameraZoomSpeed = m_getToolCamera->GetZoomSpeed();
    RUITools::SetInputValue(m_inputCameraMoveSpeed, m_fCameraMoveSpeed);
    RUITools::SetInputValue(m_inputCameraZoomSpeed, m_fCameraZoomSpeed);
}

void MapToolUIOption::ChangeCameraMoveSpeed() {
    m_fCameraMoveSpeed = Extentions::ToFloat(m_inputCameraMoveSpeed->GetValue());
}

void MapToolUIOption::ChangeCameraZoomSpeed() {
    m_fCameraZoomSpeed = Extentions::ToFloat(m_inputCameraZoomSpeed->GetValue());
}

void MapToolUIOption::OnClickOK() {
    // Both speeds are written, even if only one was edited.
    m_getToolCamera->SetMoveSpeed(m_fCameraMoveSpeed);
    m_getToolCamera->SetZoomSpeed(m_fCameraZoomSpeed);
    CloseWindow();
}

}  // namespace CorvaneTool
