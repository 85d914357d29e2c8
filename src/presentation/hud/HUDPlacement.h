#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class CameraManager;
class HUD;
class HUDManager;

/// Keeps what floats over a battle readable, for all the layers under it, while each element stays where its layer
/// puts it: every name and gauge over its own unit, every number on its own path. The names and gauges of a unit are
/// drawn over those of the units that stand behind it, so that in a crowd each bar is seen whole over its own unit,
/// and a mark at the hero's feet is drawn over the whole field, so that he is found in any crowd. Everything stays
/// inside the safe area, the room between the screen's side buttons: a name or gauge that would leave it is hidden
/// rather than moved off its unit, a number is moved in from the sides, and one that has risen out of it goes.
class HUDPlacement : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    /// With the rig that moves the layer's camera, the placement comes once that rig and every layer has placed its
    /// followers; without a live one, at the end of each frame.
    void Join(HUDManager& layer, CameraManager* rig);
    /// Places every element of its layers anew from where the elements would stand by themselves.
    void Arrange();

    /// In the space of this node.
    const engine::Rect& GetSafeArea() const { return m_rectSafe; }

private:
    struct Entry {
        HUD* element;
        /// Where it would be, in this node's space.
        engine::Rect rect;
        /// How far its unit stands from the battle camera, for a name or gauge.
        float fDistance;
        /// The place in the layers' lists of the first element of its unit, and of its own.
        int nUnit, nSequence;
        bool bGauge;
    };

    void OnLateFrame() override;
    void Gather();
    /// Shows the names and gauges that lie inside the safe area.
    void PlaceFollowers();
    /// The farthest first, a unit's name over its gauge.
    void OrderFollowers();
    void PlaceNumbers();
    /// Critical marks move with their numbers.
    void PlaceMarks();
    void PlaceHeroMark();
    /// Moved inside the safe area.
    engine::Rect Clamp(engine::Rect rect) const;
    /// Moves the element by what its room was moved, and shows it.
    static void Take(const Entry& entry, const engine::Rect& rect);

    engine::Rect m_rectSafe{-1e6f, -1e6f, 2e6f, 2e6f};
    /// Drawn at the hero's feet, in the space of this node; none marks nobody.
    engine::Handle<engine::Node> m_objHeroMark;

    std::vector<engine::Handle<HUDManager>> m_layers;
    engine::Handle<CameraManager> m_rig;
    /// Names and gauges, then numbers and critical marks.
    std::vector<Entry> m_followers, m_numbers, m_marks;
    /// The hero's gauge, when it shows.
    const HUD* m_hero = nullptr;
    /// Of the hero's layer's space in this node's.
    engine::Vec3 m_vHeroOffset;
};
