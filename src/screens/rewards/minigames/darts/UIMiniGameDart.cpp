/*
 * Spins a board with targets on it and lets the player throw pins at it. OnDartStart speeds the
 * board up, lays out the targets and frees the pins of the round before; OnFrame then turns the
 * board until the phase returns to DP_NONE. A throw casts a ray from the pointer to the board and
 * plays a pin's clip at that point. When the clip ends, the pin joins the board's grid and reports
 * to HitPin, which looks for a target near it.
 */
#include "screens/rewards/minigames/darts/UIMiniGameDart.h"

#include <algorithm>

#include "engine/collision/Casts.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "foundation/helpers/VelmorFuntion.h"
#include "presentation/effects/EffectManager.h"
#include "ui/UISound.h"

QUORVI_COMPONENT(UIMiniGameDartPin);
QUORVI_COMPONENT(UIMiniGameDart);

namespace {

struct TargetRing {
    int positions;
    float step, radius;
};
constexpr TargetRing kRings[] = {{1, 0, 0}, {6, 60, 68}, {12, 30, 138}, {20, 20, 204}};
// The hit radius is in the grid's local units, whereas the reach is the length of the ray in the
// world.
constexpr float kHitRadius = 30, kReach = 10;

}  // namespace

void UIMiniGameDartPin::Describe(engine::Fields& fields) { fields.Add("m_Animation", m_Animation); }

void UIMiniGameDartPin::Init(engine::Node* transDartBoard, CorvaneEventListenerUIMiniGameDartPinParam hitEvent) {
    m_transDartBoard = transDartBoard;
    OnPinHitEvent = std::move(hitEvent);
}

void UIMiniGameDartPin::ThrowDartPin(const engine::Vec3& vTarget) {
    GetNode().SetPosition(vTarget);
    m_Animation->Restart("dartpin");
    m_bUse = true;
    // Arms OnFrame again, so that this throw reports its own hit.
    m_bDone = false;
}

void UIMiniGameDartPin::OnFrame() {
    // Waits for the clip to end, and m_bDone lets a throw report only once. Clearing m_bUse in
    // mid-flight drops the hit altogether.
    if (!m_bUse || m_bDone || m_Animation->IsPlaying()) return;
    m_bDone = true;
    // The pin stays where it landed and turns with the board from here on. This has to come before
    // the event, as HitPin compares local positions under the same parent.
    GetNode().SetParent(m_transDartBoard, engine::Keep::WorldPose);
    OnPinHitEvent(this);
}

void UIMiniGameDart::Describe(engine::Fields& fields) {
    UIMiniGameBase::Describe(fields);
    fields.Add("m_transDartBoard", m_transDartBoard);
    fields.Add("m_transDartBoardGrid", m_transDartBoardGrid);
    fields.Add("m_transDartPrefabs", m_transDartPrefabs);
    fields.Add("m_transDartPinPrefabs", m_transDartPinPrefabs);
    fields.Add("m_transDartPinStart", m_transDartPinStart);
    fields.Add("m_objBtnStart", m_objBtnStart);
    fields.Add("m_objBtnStop", m_objBtnStop);
    fields.Operation("OnClickStop", &UIMiniGameDart::OnClickStop);
    fields.Operation("ThrowDartPin", &UIMiniGameDart::ThrowDartPin);
}

void UIMiniGameDart::OnCreated() {
    // Precomputes the places a target may take, as an upward vector turned about the forward axis.
    // In the second ring, i = 2 is turned by 120 degrees at a radius of 68.
    for (const TargetRing& ring : kRings)
        for (int i = 0; i < ring.positions; ++i)
            m_listTargetPosition.push_back(engine::AroundAxis(engine::kForward, i * ring.step) * engine::kUp *
                                           ring.radius);
    // A layer of its own lets the throwing ray ignore everything but the board.
    const engine::Layer layer("MiniGameDart");
    m_transDartBoard->SetLayer(layer);
    m_nDartBoardUILayer.Add(layer);
}

void UIMiniGameDart::Open() {
    SetPhase(DP_NONE);
    m_transDartBoard->SetLocalRotation(engine::kNoRotation);
}

void UIMiniGameDart::SetPhase(DartPhase ePhase) {
    m_eDartPhase = ePhase;
    m_objBtnStart->SetActive(ePhase == DP_NONE);
    m_objBtnStop->SetActive(ePhase != DP_NONE);
}

void UIMiniGameDart::OnDartStart() {
    SetPhase(static_cast<DartPhase>(std::min<int>(m_eDartPhase + 1, DP_3GAME)));
    // Eases the speed from standstill to 100 degrees a second over two seconds; the minus sign
    // gives the direction.
    m_DartFader.Start(0, -100, 2, VelmorMath::easeInCubic);
    CreateDartTarget(10);
    for (UIMiniGameDartPin* pin : m_listPin) {
        pin->GetNode().SetActive(false);
        pin->m_bUse = false;
    }
}

void UIMiniGameDart::CreateDartTarget(int nCount) {
    // Targets are kept between rounds, and only the shortfall is created.
    while (std::ssize(m_listTarget) < nCount)
        m_listTarget.emplace_back(&engine::Instantiate(*m_transDartPrefabs, m_transDartBoardGrid));
    const auto places = VelmorFuntion::RandomList(nCount, m_listTargetPosition, false);
    for (int i = 0; i < nCount; ++i) {
        m_listTarget[i]->SetLocalPosition(places[i]);
        m_listTarget[i]->SetActive(true);
    }
}

void UIMiniGameDart::OnFrame() {
    if (m_eDartPhase == DP_NONE) return;
    m_DartFader.Update(engine::DeltaTime());
    // The fader holds a speed, not an angle: at -100, a frame of 0.02 seconds turns the board by
    // -2 degrees.
    const float fAngle = m_transDartBoard->LocalAngles().z + m_DartFader.GetCurValue() * engine::DeltaTime();
    m_transDartBoard->SetLocalAngles({0, 0, fAngle});
}

UIMiniGameDartPin& UIMiniGameDart::GetPin() {
    // A free pin is reused before a new one is made. The pin is not marked as taken here; its
    // ThrowDartPin does that.
    for (UIMiniGameDartPin* pin : m_listPin)
        if (!pin->m_bUse) return *pin;
    UIMiniGameDartPin& pin = engine::Instantiate(*m_transDartPinPrefabs, m_transDartPinStart);
    pin.Init(m_transDartBoardGrid, {this, &UIMiniGameDart::HitPin});
    m_listPin.emplace_back(&pin);
    return pin;
}

void UIMiniGameDart::ThrowDartPin() {
    if (m_eDartPhase == DP_NONE) return;
    const engine::Vec2 pointer = engine::TheWorld().GetInput().Pointer();
    const auto hit = engine::CastRay(m_MiniGameCamera->RayThrough(pointer), kReach, m_nDartBoardUILayer);
    if (!hit) return;

    UIMiniGameDartPin& pin = GetPin();
    engine::Node& node = pin.GetNode();
    // A reused pin still hangs on the board with its old pose, so it is brought back and reset
    // before it is aimed.
    node.SetParent(m_transDartPinStart, engine::Keep::LocalPose);
    node.ResetLocalPose();
    // On the left half of the view the pin is turned round to come in from the other side.
    if (pointer.x < engine::TheWorld().ViewSize().x * 0.5f) node.SetLocalAngles({0, 180, 0});
    node.SetActive(true);
    // The board's collider is a ball, for the sake of its outline.
    pin.ThrowDartPin({hit->point.x, hit->point.y, m_transDartBoard->Position().z});
}

void UIMiniGameDart::HitPin(UIMiniGameDartPin* pin) {
    PlayUISound("FX_stamp");
    const auto target = std::ranges::find_if(m_listTarget, [pin](const engine::Node* each) {
        // Both positions are local to the grid, so the board's current angle does not matter. A
        // distance of exactly 30 still hits.
        return glm::distance(each->LocalPosition(), pin->GetNode().LocalPosition()) <= kHitRadius;
    });
    if (target == m_listTarget.end() || !(*target)->IsActive()) return;
    (*target)->SetActive(false);
    EffectManager::AddEffectInPool("FX_UI_acquire_success2", &pin->GetNode());
}
