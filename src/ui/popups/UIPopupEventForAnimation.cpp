/*
 * Makes both animation ends callable by name on the animated node, where each raises its own
 * listener.
 */
#include "ui/popups/UIPopupEventForAnimation.h"

#include "engine/scene/Fields.h"

QUORVI_COMPONENT(UIPopupEventForAnimation);

void UIPopupEventForAnimation::Describe(engine::Fields& fields) {
    fields.Operation("OnOpenAnimationComplete", &UIPopupEventForAnimation::OnOpenAnimationComplete);
    fields.Operation("OnCloseAnimationComplete", &UIPopupEventForAnimation::OnCloseAnimationComplete);
}
