#pragma once

#include "presentation/PresentedUnit.h"
#include "presentation/models/ModelControl.h"

/// A unit that is whatever the test says.
class TestUnit : public PresentedUnit {
public:
    /// Makes the node a unit with a model control.
    static TestUnit& On(engine::Node& node) {
        // The unit is added first because the model control is initialised with it. A control
        // already on the node is reused.
        TestUnit& unit = node.Add<TestUnit>();
        node.GetOrAdd<ModelControl>().Init(unit);
        return unit;
    }

    UNIT_TYPE GetUnitType() const override { return type; }
    bool IsDead() const override { return dead; }
    bool IsPause() const override { return paused; }
    float GetColHeight() const override { return height; }
    float GetColRadius() const override { return 0.5f; }
    ModelControl* GetModelControl() const override { return GetNode().Get<ModelControl>(); }
    std::shared_ptr<CharacterModelInfo> GetCharacterModelInfo() const override { return modelInfo; }
    std::string GetUnitViewName() const override { return "Grub"; }

    UNIT_TYPE type = UT_MONSTER;
    bool dead = false, paused = false;
    float height = 2;
    // Null until a test assigns it, which the animation tests do before they initialise their
    // manager.
    std::shared_ptr<CharacterModelInfo> modelInfo;
};
