#pragma once

#include "engine/widgets/Grid.h"
#include "engine/widgets/ScrollView.h"

/// Moves the horizontal grid on its node by whole pages.
class PageScrollView : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void NextPage();
    void PreviousPage();

private:
    /// Finds its scroll view, grid and page size, unless the template gave a scroll view and so all of them.
    void OnFirstFrame() override;
    void MoveTo(int nElement);

    float springStrength = 8;
    engine::Handle<engine::ScrollView> scrollView;
    int elementsPerPage = 0, currentScrolledElements = 0;
    engine::Vec3 startingScrollPosition;
    engine::Handle<engine::Grid> grid;
};
