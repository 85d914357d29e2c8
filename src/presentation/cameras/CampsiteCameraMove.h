#pragma once

#include "engine/scene/Component.h"

/// Carries the campsite's camera from page to page. The pages stand side by side, with the campsite at 0.
class CampsiteCameraMove : public engine::Component {
public:
    static constexpr float kPageWidth = 1440;

    void SetPage(int nPage);
    int GetPage() const { return m_nPage; }

private:
    void OnCreated() override;

    int m_nPage = 0;
};
