/*
 * Turns item indices into directions round a circle, and scrolls a list just far enough to show a
 * line.
 */
#include "foundation/helpers/Layout.h"

#include "engine/scene/Node.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Spring.h"

using engine::Vec3;

namespace VelmorFuntion {
namespace {

// Item 1 of 4 stands at 90 degrees. `count` must not be 0.
engine::Quat PartOfTurn(const Vec3& axis, int index, int count) {
    return engine::AroundAxis(axis, static_cast<float>(index) * (360.0f / static_cast<float>(count)));
}

}  // namespace

Vec3 GetRoundDirection(int nIndex, int nFullCount, const Vec3& vBaseDir) {
    return PartOfTurn(engine::kUp, nIndex, nFullCount) * vBaseDir;
}

Vec3 GetRoundDirection2D(int nIndex, int nFullCount, bool bReverse) {
    // Reversed, item 1 of 4 takes the place of item 3, a quarter turn clockwise.
    return PartOfTurn(engine::kForward, bReverse ? nFullCount - nIndex : nIndex, nFullCount) * engine::kUp;
}

void AutoScroll(const engine::Node& tran, engine::Panel& panelScroll, int nItemHeight, int nCurLine, int nMaxLine,
                float fOffset) {
    // All are measured down from the top of the view.
    const float scrolled = panelScroll.ClipOffset().y, viewHeight = panelScroll.FinalClipRegion().w;
    const auto lineHeight = static_cast<float>(nItemHeight), listHeight = static_cast<float>(nItemHeight * nMaxLine);
    const float lineEnd = static_cast<float>(nItemHeight * nCurLine) + scrolled;
    const float listEnd = listHeight < viewHeight ? viewHeight : listHeight + scrolled;

    const auto glideBy = [&](float rise) {
        engine::Spring::Begin(panelScroll.GetNode(), {0, tran.LocalPosition().y + rise, 0});
    };
    if (lineEnd + fOffset >= std::min(listEnd, viewHeight)) {
        glideBy(lineEnd + fOffset - viewHeight);
    } else if (lineEnd < lineHeight) {
        glideBy(lineEnd - lineHeight);
    }
}

}  // namespace VelmorFuntion
