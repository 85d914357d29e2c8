#include "presentation/hud/HUDPlacement.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/hud/HUDCritical.h"
#include "presentation/hud/HUDManager.h"
#include "presentation/hud/HUDText.h"
#include "presentation/hud/HUDViewUnitGage.h"

using engine::Rect;
using engine::Vec3;

QUORVI_COMPONENT(HUDPlacement);

namespace {

bool Overlap(const Rect& a, const Rect& b, float fGap) {
    return a.x < b.x + b.width + fGap && b.x < a.x + a.width + fGap && a.y < b.y + b.height + fGap &&
           b.y < a.y + a.height + fGap;
}

float ClampSpan(float start, float length, float low, float room) {
    return length >= room ? low : std::clamp(start, low, low + room - length);
}

Rect Moved(Rect rect, const Vec3& by) {
    rect.x += by.x;
    rect.y += by.y;
    return rect;
}

}  // namespace

void HUDPlacement::Describe(engine::Fields& fields) {
    fields.Add("m_rectSafe", m_rectSafe);
    fields.Add("m_nNamedUnits", m_nNamedUnits);
    fields.Add("m_fGap", m_fGap);
    fields.Add("m_fMaxShift", m_fMaxShift);
}

void HUDPlacement::Join(HUDManager& layer, CameraManager* rig) {
    if (std::ranges::none_of(m_layers, [&](const HUDManager* joined) { return joined == &layer; }))
        m_layers.emplace_back(&layer);
    m_rig = rig;
    // Last of the rig's listeners, after every layer that has joined.
    if (rig) {
        rig->OnPlaced.Remove(this);
        rig->OnPlaced.Add({this, &HUDPlacement::Arrange});
    }
}

void HUDPlacement::OnLateFrame() {
    if (!m_rig || !m_rig->IsLive()) Arrange();
}

void HUDPlacement::Arrange() {
    Gather();
    PlaceHero();
    PlaceFollowers(true);
    PlaceNumbers();
    PlaceMarks();
    PlaceFollowers(false);
}

void HUDPlacement::Gather() {
    m_entries.clear();
    m_taken.clear();
    m_hero = nullptr;
    m_nRest = 0;
    for (const HUDManager* layer : m_layers) {
        if (!layer) continue;
        Vec3 offset;
        for (const engine::Node* node = &layer->GetNode(); node && node != &GetNode(); node = node->Parent())
            offset += node->LocalPosition();
        for (HUD* element : layer->GetLiveElements()) {
            if (!element->IsSeen()) continue;
            const PresentedUnit* unit = element->GetUnit();
            const bool bGauge = dynamic_cast<const HUDViewUnitGage*>(element) != nullptr;
            const int nSequence = static_cast<int>(m_entries.size());
            Entry entry{element,   Moved(element->Extent(), element->GetPlace() + offset),
                        offset,    Kind::Follower,
                        0,         0,
                        nSequence, nSequence};
            for (const Entry& earlier : m_entries)
                if (unit && earlier.element->GetUnit() == unit) entry.nUnit = earlier.nUnit;
            if (const auto* number = dynamic_cast<const HUDTextDamage*>(element)) {
                entry.kind = Kind::Number;
                entry.fNearness = number->GetElapsedTime();
            } else if (bGauge || dynamic_cast<const HUDTextViewUnitName*>(element)) {
                if (unit && unit->GetUnitType() == UT_PLAYER) {
                    entry.kind = Kind::Hero;
                    if (bGauge) {
                        m_hero = element;
                        m_vHeroOffset = offset;
                    }
                }
                entry.fNearness = unit ? (element->Project(unit->GetPosition()) + offset).y : entry.rect.y;
                entry.nOrder = bGauge ? 0 : 1;
            } else if (dynamic_cast<const HUDCritical*>(element)) {
                entry.kind = Kind::Mark;
            } else {
                continue;
            }
            m_entries.push_back(entry);
        }
    }

    // Followers are ranked by their unit's distance from the hero, or without a hero from the bottom of the screen.
    if (m_hero) {
        const Vec3 hero = m_hero->Project(m_hero->GetUnit()->GetPosition()) + m_vHeroOffset;
        for (Entry& entry : m_entries)
            if (entry.kind == Kind::Follower && entry.element->GetUnit())
                entry.fNearness =
                    glm::length(entry.element->Project(entry.element->GetUnit()->GetPosition()) + entry.offset - hero);
    }
    // Ties go by the order of the layers' lists, so that the same game is always shown the same way; of numbers
    // that appeared together, the one added last is the newest.
    std::ranges::sort(m_entries, [](const Entry& a, const Entry& b) {
        if (a.kind != b.kind) return a.kind < b.kind;
        if (a.fNearness != b.fNearness) return a.fNearness < b.fNearness;
        if (a.kind == Kind::Number) return a.nSequence > b.nSequence;
        if (a.nUnit != b.nUnit) return a.nUnit < b.nUnit;
        if (a.nOrder != b.nOrder) return a.nOrder < b.nOrder;
        return a.nSequence < b.nSequence;
    });
}

void HUDPlacement::PlaceHero() {
    for (const Entry& entry : m_entries)
        if (entry.kind == Kind::Hero) Take(entry, Clamp(entry.rect));
    if (!m_hero) return;
    // His figure, from his feet to his head, as wide as a figure of that height.
    const PresentedUnit& unit = *m_hero->GetUnit();
    const Vec3 feet = m_hero->Project(unit.GetPosition()) + m_vHeroOffset;
    const Vec3 head = m_hero->Project(unit.GetPosition() + engine::kUp * unit.GetColHeight()) + m_vHeroOffset;
    const float width = std::max(48.0f, (head.y - feet.y) * 0.6f);
    m_taken.push_back({(feet.x + head.x - width) / 2, feet.y, width, head.y - feet.y});
}

void HUDPlacement::PlaceFollowers(bool bNearest) {
    const PresentedUnit* unit = nullptr;
    bool bGaugeShown = false;
    // A name keeps its place above the gauge, which may have been moved into the safe area.
    Vec3 gaugeShift;
    int nNamed = 0;
    size_t i = bNearest ? 0 : m_nRest;
    for (; i < m_entries.size(); ++i) {
        const Entry& entry = m_entries[i];
        if (entry.kind != Kind::Follower) continue;
        if (entry.element->GetUnit() != unit || !unit) {
            if (bNearest && nNamed == m_nNamedUnits) break;
            unit = entry.element->GetUnit();
            bGaugeShown = false;
            gaugeShift = {};
        }
        const Rect rect = Clamp(Moved(entry.rect, gaugeShift));
        const bool bGauge = entry.nOrder == 0;
        // Far outside, it would no longer be over its unit.
        const bool bNear = std::abs(rect.x - entry.rect.x) + std::abs(rect.y - entry.rect.y) <= m_fMaxShift;
        if (bNear && (bGauge || (bNearest && bGaugeShown)) && IsFree(rect)) {
            Take(entry, rect);
            if (bGauge) gaugeShift = {rect.x - entry.rect.x, rect.y - entry.rect.y, 0};
            bGaugeShown |= bGauge;
            nNamed += !bGauge;
        } else {
            entry.element->GetNode().SetActive(false);
        }
    }
    if (bNearest) m_nRest = i;
}

void HUDPlacement::PlaceNumbers() {
    for (const Entry& entry : m_entries) {
        if (entry.kind != Kind::Number) continue;
        auto& number = static_cast<HUDTextDamage&>(*entry.element);
        Rect rect = entry.rect;
        rect.x = ClampSpan(rect.x, rect.width, m_rectSafe.x, m_rectSafe.width);
        rect.y = std::max(rect.y + number.GetLift(), m_rectSafe.y);
        for (bool bMoved = true; bMoved;) {
            bMoved = false;
            for (const Rect& taken : m_taken) {
                if (!Overlap(rect, taken, m_fGap)) continue;
                rect.y = taken.y + taken.height + m_fGap;
                bMoved = true;
            }
        }
        number.SetLift(rect.y - entry.rect.y);
        if (rect.y + rect.height > m_rectSafe.y + m_rectSafe.height)
            number.GetNode().SetActive(false);
        else
            Take(entry, rect);
    }
}

void HUDPlacement::PlaceMarks() {
    for (const Entry& entry : m_entries) {
        if (entry.kind != Kind::Mark) continue;
        const HUD* number = static_cast<const HUDCritical&>(*entry.element).GetAccompanied();
        engine::Node& node = entry.element->GetNode();
        // A number that waits its turn has not moved yet.
        const bool bMoved = number && number->IsSeen();
        node.SetActive(!bMoved || number->GetNode().IsActive());
        node.SetLocalPosition(entry.element->GetPlace() +
                              (bMoved ? number->GetNode().LocalPosition() - number->GetPlace() : Vec3()));
    }
}

Rect HUDPlacement::Clamp(Rect rect) const {
    rect.x = ClampSpan(rect.x, rect.width, m_rectSafe.x, m_rectSafe.width);
    rect.y = ClampSpan(rect.y, rect.height, m_rectSafe.y, m_rectSafe.height);
    return rect;
}

bool HUDPlacement::IsFree(const Rect& rect) const {
    return std::ranges::none_of(m_taken, [&](const Rect& taken) { return Overlap(rect, taken, m_fGap); });
}

void HUDPlacement::Take(const Entry& entry, const Rect& rect) {
    m_taken.push_back(rect);
    engine::Node& node = entry.element->GetNode();
    node.SetActive(true);
    node.SetLocalPosition(entry.element->GetPlace() + Vec3(rect.x - entry.rect.x, rect.y - entry.rect.y, 0));
}
