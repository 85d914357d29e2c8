/*
 * Declares a marker that holds its event record and reports input through listeners, which its
 * creator sets before switching it on.
 */
#pragma once

#include "engine/widgets/Sprite.h"
#include "engine/widgets/Touch.h"
#include "foundation/CorvaneEventListener.h"
#include "presentation/animation/AniEventInfo.h"

namespace CorvaneTool {

/// The marker of one event on the timeline.
class CharacterToolUIEvent : public engine::Component, public engine::TouchListener {
public:
    void Describe(engine::Fields& fields) override;
    void SetSelect(bool bSelect);
    void OnClick() override { OnEventSelect(this); }
    void OnDrag(engine::Vec2 delta) override;

    // Shared with the animation's event list, so a change made here is a change to the animation.
    std::shared_ptr<AniEventInfo> m_EventInfo;
    CorvaneEventListenerfloatParam OnEventMove;
    engine::Listener<void(CharacterToolUIEvent*)> OnEventSelect, OnEventDelete;

private:
    // Polls the Delete key, which does not arrive through the touch callbacks.
    void OnFrame() override;

    engine::Handle<engine::Sprite> m_Icon;
    bool m_bSelect = false;
};

}  // namespace CorvaneTool
