/*
 * Sets the x of its node to the page number times the page width, so page 2 stands at 2880;
 * choosing the current page again moves nothing.
 */
#include "presentation/cameras/CampsiteCameraMove.h"

#include "engine/scene/Node.h"

QUORVI_COMPONENT(CampsiteCameraMove);

void CampsiteCameraMove::OnCreated() { GetNode().SetLocalPosition({static_cast<float>(m_nPage) * kPageWidth, 0, 0}); }

void CampsiteCameraMove::SetPage(int nPage) {
    if (std::exchange(m_nPage, nPage) == nPage) return;
    engine::Vec3 position = GetNode().LocalPosition();
    position.x = static_cast<float>(nPage) * kPageWidth;
    GetNode().SetLocalPosition(position);
}
