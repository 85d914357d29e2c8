/*
 * Sets the drawing order of names and gauges across several layers, and puts a mark at the hero's
 * feet. Arrange collects the visible followers anew, sorts them, hands out depths and then places
 * the mark from the gauge found on the way. It runs when a live camera rig reports, or else late
 * in the frame, so it works on positions that the layers have already updated.
 */
#include "presentation/hud/HUDPlacement.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "engine/widgets/Widget.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/hud/HUDManager.h"
#include "presentation/hud/HUDText.h"
#include "presentation/hud/HUDViewUnitGage.h"

using engine::Vec3;

QUORVI_COMPONENT(HUDPlacement);

void HUDPlacement::Describe(engine::Fields& fields) {
    fields.Add("m_rectSafe", m_rectSafe);
    fields.Add("m_objHeroMark", m_objHeroMark);
}

void HUDPlacement::Join(HUDManager& layer, CameraManager* rig) {
    if (std::ranges::none_of(m_layers, [&](const HUDManager* joined) { return joined == &layer; }))
        m_layers.emplace_back(&layer);
    m_rig = rig;
    // Last of the rig's listeners, after every layer that has joined.
    if (rig) {
        // Taking the listener out and adding it again moves it behind the layer that has just
        // joined.
        rig->OnPlaced.Remove(this);
        rig->OnPlaced.Add({this, &HUDPlacement::Arrange});
    }
}

void HUDPlacement::OnLateFrame() {
    if (!m_rig || !m_rig->IsLive()) Arrange();
}

void HUDPlacement::Arrange() {
    Gather();
    OrderFollowers();
    PlaceHeroMark();
}

void HUDPlacement::Gather() {
    m_followers.clear();
    m_hero = nullptr;
    int nSequence = 0;
    for (const HUDManager* layer : m_layers) {
        if (!layer) continue;
        // Sums the positions from the layer up to this node, which leads from the layer's space to
        // this one. Scale and rotation are not counted, so the nodes between must have neither.
        Vec3 offset;
        for (const engine::Node* node = &layer->GetNode(); node && node != &GetNode(); node = node->Parent())
            offset += node->LocalPosition();
        for (HUD* element : layer->GetLiveElements()) {
            if (!element->IsSeen()) continue;
            const PresentedUnit* unit = element->GetUnit();
            const bool bGauge = dynamic_cast<const HUDViewUnitGage*>(element) != nullptr;
            Entry entry{
                .element = element, .fDistance = 0, .nUnit = nSequence, .nSequence = nSequence, .bGauge = bGauge};
            // Numbers use up a place too, although they are dropped on the next line; only the
            // order of the places matters.
            ++nSequence;
            if (!bGauge && !dynamic_cast<const HUDTextViewUnitName*>(element)) continue;
            for (const Entry& earlier : m_followers)
                if (unit && earlier.element->GetUnit() == unit) entry.nUnit = earlier.nUnit;
            if (unit) entry.fDistance = element->Distance(unit->GetPosition());
            if (bGauge && unit && unit->GetUnitType() == UT_PLAYER) {
                m_hero = element;
                m_vHeroOffset = offset;
            }
            m_followers.push_back(entry);
        }
    }
    // The farthest unit first, and a unit's gauge before its name. Ties go by the order of the layers' lists, so that
    // the same game is always shown the same way.
    std::ranges::sort(m_followers, [](const Entry& a, const Entry& b) {
        if (a.fDistance != b.fDistance) return a.fDistance > b.fDistance;
        if (a.nUnit != b.nUnit) return a.nUnit < b.nUnit;
        if (a.bGauge != b.bGauge) return a.bGauge;
        return a.nSequence < b.nSequence;
    });
}

void HUDPlacement::OrderFollowers() {
    // Below everything else of the layer: a name template draws its label at depth 1.
    int nDepth = -static_cast<int>(m_followers.size()) - 1;
    for (const Entry& entry : m_followers)
        if (auto* widget = entry.element->GetNode().GetBelow<engine::Widget>()) widget->SetDepth(nDepth++);
}

void HUDPlacement::PlaceHeroMark() {
    if (!m_objHeroMark) return;
    const bool bShown = m_hero && m_hero->GetNode().IsActive();
    m_objHeroMark->SetActive(bShown);
    if (!bShown) return;
    // The unit is not null here, because Gather picks a hero only from a gauge that has one.
    // Project answers in the layer's space, and the offset brings that into this node's space.
    const Vec3 feet = m_hero->Project(m_hero->GetUnit()->GetPosition()) + m_vHeroOffset;
    m_objHeroMark->SetPosition(GetNode().ToWorld({std::floor(feet.x), std::floor(feet.y), 0}));
}
