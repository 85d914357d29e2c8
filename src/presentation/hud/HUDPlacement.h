#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class CameraManager;
class HUD;
class HUDManager;

/// Keeps what floats over a battle readable, for all the layers under it. Nothing lies on the hero or on another
/// element: numbers stack, the newest lowest, and the older ones are pushed up, with the burst of a critical hit behind
/// its number; a gauge or name that would cover something gives way, those nearest the hero first. Only the units
/// nearest the hero show their names. Everything stays inside the safe area, the room between the screen's side
/// buttons, and a number that has risen out of it goes.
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
    enum class Kind { Hero, Follower, Number, Mark };
    struct Entry {
        HUD* element;
        /// Where it would be, in this node's space.
        engine::Rect rect;
        /// Of its layer's space in this node's.
        engine::Vec3 offset;
        Kind kind;
        /// Of its unit, from the hero, for a follower; gauges come before names of the same unit. Its age for a number.
        float fNearness;
        int nOrder;
        /// The place in the layers' lists of the first element of its unit, and of its own.
        int nUnit, nSequence;
    };

    void OnLateFrame() override;
    void Gather();
    void PlaceHero();
    /// Those nearest the hero, up to the last one that shows a name, or the others, which show no names.
    void PlaceFollowers(bool bNearest);
    void PlaceNumbers();
    /// Critical marks move with their numbers.
    void PlaceMarks();
    /// Moved inside the safe area.
    engine::Rect Clamp(engine::Rect rect) const;
    bool IsFree(const engine::Rect& rect) const;
    /// Takes the room, and moves and shows the element.
    void Take(const Entry& entry, const engine::Rect& rect);

    engine::Rect m_rectSafe{-1e6f, -1e6f, 2e6f, 2e6f};
    int m_nNamedUnits = 3;
    float m_fGap = 4;
    /// How far a name or gauge may be moved into the safe area; one further out is hidden.
    float m_fMaxShift = 64;

    std::vector<engine::Handle<HUDManager>> m_layers;
    engine::Handle<CameraManager> m_rig;
    std::vector<Entry> m_entries;
    std::vector<engine::Rect> m_taken;
    const HUD* m_hero = nullptr;
    /// The first entry of the followers that are placed after the numbers.
    size_t m_nRest = 0;
    engine::Vec3 m_vHeroOffset;
};
