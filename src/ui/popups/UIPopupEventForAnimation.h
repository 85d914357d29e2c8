#pragma once

#include "engine/scene/Component.h"
#include "foundation/CorvaneEventListener.h"

/// Passes the events of an animated child of a popup on to listeners.
class UIPopupEventForAnimation : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void OnOpenAnimationComplete() { OnOpenAnimationCompleteEvent(); }
    void OnCloseAnimationComplete() { OnCloseAnimationCompleteEvent(); }

    CorvaneEventListener OnOpenAnimationCompleteEvent, OnCloseAnimationCompleteEvent;
};
