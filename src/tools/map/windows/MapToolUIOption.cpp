#include "tools/map/windows/MapToolUIOption.h"

#include "engine/scene/Fields.h"
#include "foundation/helpers/Extentions.h"
#include "ui/RUITools.h"

namespace CorvaneTool {

QUORVI_COMPONENT(MapToolUIOption);

void MapToolUIOption::Describe(engine::Fields& fields) {
    fields.Add("m_inputCameraMoveSpeed", m_inputCameraMoveSpeed);
    fields.Add("m_inputCameraZoomSpeed", m_inputCameraZoomSpeed);
    fields.Operation("OnClickOK", &MapToolUIOption::OnClickOK);
    fields.Operation("CloseWindow", &MapToolUIOption::CloseWindow);
}

void MapToolUIOption::OpenWindow() {
    UIBase::OpenWindow();
    RUITools::SetInputValue(m_inputCameraMoveSpeed, m_getToolCamera->GetMoveSpeed());
    RUITools::SetInputValue(m_inputCameraZoomSpeed, m_getToolCamera->GetZoomSpeed());
}

void MapToolUIOption::OnClickOK() {
    m_getToolCamera->SetMoveSpeed(Extentions::ToFloat(m_inputCameraMoveSpeed->GetValue()));
    m_getToolCamera->SetZoomSpeed(Extentions::ToFloat(m_inputCameraZoomSpeed->GetValue()));
    CloseWindow();
}

}  // namespace CorvaneTool
