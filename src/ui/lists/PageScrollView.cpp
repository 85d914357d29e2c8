/*
 * Scrolls a grid by whole pages. The first frame finds the view and measures a page, and each page
 * change then springs the view to an offset from its starting position.
 */
#include "ui/lists/PageScrollView.h"

#include "engine/core/Log.h"
#include "engine/widgets/Spring.h"
#include "ui/RUITools.h"

QUORVI_COMPONENT(PageScrollView);

void PageScrollView::Describe(engine::Fields& fields) {
    fields.Add("springStrength", springStrength);
    fields.Add("scrollView", scrollView);
    fields.Add("elementsPerPage", elementsPerPage);
    fields.Add("startingScrollPosition", startingScrollPosition);
    fields.Add("grid", grid);
    fields.Operation("NextPage", &PageScrollView::NextPage);
    fields.Operation("PreviousPage", &PageScrollView::PreviousPage);
}

void PageScrollView::OnFirstFrame() {
    // A view that is already set skips the search and the measuring, so the described values
    // stand.
    if (scrollView) return;
    scrollView = RUITools::GetComponentInParent<engine::ScrollView>(this);
    grid = GetNode().Get<engine::Grid>();
    if (!scrollView || !grid) {
        engine::LogWarning("PageScrollView requires {0} object in order to work", scrollView ? "Grid" : "ScrollView");
        return SetEnabled(false);
    }
    // Only whole cells count: a region 650 wide with cells of 150 gives 4.
    elementsPerPage = static_cast<int>(scrollView->GetPanel()->BaseClipRegion().z / grid->CellWidth());
    currentScrolledElements = 0;
    startingScrollPosition = scrollView->GetNode().LocalPosition();
}

void PageScrollView::NextPage() {
    // This is the first element of the last full page. With 10 children and 4 to a page it is 6,
    // so the steps are 0, 4, 6. A negative result becomes 0 in MoveTo.
    const int nLastPage = static_cast<int>(GetNode().Children().size()) - elementsPerPage;
    MoveTo(std::min(currentScrolledElements + elementsPerPage, nLastPage));
}

void PageScrollView::PreviousPage() { MoveTo(currentScrolledElements - elementsPerPage); }

void PageScrollView::MoveTo(int nElement) {
    if (!scrollView || !grid) return;
    currentScrolledElements = std::max(nElement, 0);
    const engine::Vec3 target(grid->CellWidth() * currentScrolledElements, 0, 0);
    engine::Spring::Begin(scrollView->GetNode(), startingScrollPosition - target, springStrength);
}
