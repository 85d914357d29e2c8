#pragma once

#include "presentation/animation/AnimationEventControl.h"

/// Sends a unit's animation events to its effects, the camera and the sound.
class UnitAnimationEvent : public AnimationEventControl {
protected:
    void EventLink(PresentedUnit& owner) override;
    void EventUnLink(PresentedUnit& owner) override;
};

/// Also sends the events of an attack to the running skill.
class ActorAnimationEvent : public UnitAnimationEvent {
protected:
    void EventLink(PresentedUnit& owner) override;
    void EventUnLink(PresentedUnit& owner) override;
};
