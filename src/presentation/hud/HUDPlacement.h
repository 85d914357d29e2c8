#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class CameraManager;
class HUD;
class HUDManager;

/// Keeps what floats over a battle readable, for all the layers under it, while each element stays where its layer
/// puts it and shows as its layer shows it: every name and gauge over its own unit, every number on its own path. The
/// names and gauges of a unit are drawn over those of the units that stand behind it, so that in a crowd each bar is
/// seen whole over its own unit, and a mark at the hero's feet is drawn over the whole field, so that he is found in
/// any crowd.
class HUDPlacement : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// With the rig that moves the layer's camera, the placement comes once that rig and every layer has placed its
    /// followers; without a live one, at the end of each frame.
    void Join(HUDManager& layer, CameraManager* rig);
    /// Orders the names and gauges of its layers anew, and puts the hero's mark at his feet.
    void Arrange();

    /// The room between the screen's side buttons, above the buff row and below the day strip, in the space of this
    /// node: the part of the field that the screen leaves open.
    const engine::Rect& GetSafeArea() const { return m_rectSafe; }

private:
    struct Entry {
        HUD* element;
        /// How far its unit stands from the battle camera.
        float fDistance;
        /// The place in the layers' lists of the first element of its unit, and of its own.
        int nUnit, nSequence;
        bool bGauge;
    };

    void OnLateFrame() override;
    /// The names and gauges that show.
    void Gather();
    /// The farthest first, a unit's name over its gauge.
    void OrderFollowers();
    void PlaceHeroMark();

    engine::Rect m_rectSafe{-1e6f, -1e6f, 2e6f, 2e6f};
    /// Drawn at the hero's feet, in the space of this node; none marks nobody.
    engine::Handle<engine::Node> m_objHeroMark;

    std::vector<engine::Handle<HUDManager>> m_layers;
    engine::Handle<CameraManager> m_rig;
    std::vector<Entry> m_followers;
    /// The hero's gauge, when it shows.
    const HUD* m_hero = nullptr;
    /// Of the hero's layer's space in this node's.
    engine::Vec3 m_vHeroOffset;
};
