#pragma once

#include <memory>
#include <string>

#include "engine/scene/Node.h"
#include "player/stats/UnitType.h"

class CharacterModelInfo;
class ModelControl;

/// A unit as animation, effects, cameras and floating texts see it. The battle's `Unit` is one.
class PresentedUnit : public engine::Component {
public:
    engine::Vec3 GetPosition() const { return GetNode().Position(); }
    engine::Quat GetRotation() const { return GetNode().Rotation(); }
    engine::Vec3 GetDirection() const { return GetNode().Forward(); }

    virtual UNIT_TYPE GetUnitType() const = 0;
    virtual bool IsDead() const = 0;
    virtual bool IsPause() const = 0;
    virtual float GetColHeight() const = 0;
    virtual float GetColRadius() const = 0;
    /// May be none.
    virtual ModelControl* GetModelControl() const = 0;
    /// These two come from its stat record: none and empty without one. The name is a text key.
    virtual std::shared_ptr<CharacterModelInfo> GetCharacterModelInfo() const = 0;
    virtual std::string GetUnitViewName() const = 0;
};
