/*
 * Lays a card face down, moves and turns it, and flips it open. SetMove and SetRotation only start
 * faders, which OnFrame advances. OpenCard starts the Flip routine, whose clip calls OpenItem to
 * show the front, and the routine ends by raising the opened listener. SetCardInfo puts a used
 * card back to its start.
 */
#include "ui/rewards/UICardItem.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/widgets/Panel.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/AudioManager.h"
#include "ui/RUITools.h"

QUORVI_COMPONENT(UICardItem);

void UICardItem::Describe(engine::Fields& fields) {
    UIItem::Describe(fields);
    fields.Add("m_objCardItem", m_objCardItem);
    fields.Add("m_panel", m_panel);
    fields.Add("m_aniCardOpen", m_aniCardOpen);
    fields.Add("m_spriteBG", m_spriteBG);
    fields.Operation("OpenCard", &UICardItem::OpenCard);
    fields.Operation("OpenItem", &UICardItem::OpenItem);
}

void UICardItem::SetEvent(CorvaneEventListenerboolReturnUICardItemParam openCardEvent,
                          CorvaneEventListenerUICardItemParam openItemCardEvent,
                          CorvaneEventListenerUICardItemParam openedCardEvent) {
    OnOpenCardEvent = std::move(openCardEvent);
    OnOpenItemCardEvent = std::move(openItemCardEvent);
    OnOpenedCardEvent = std::move(openedCardEvent);
}

void UICardItem::SetCardInfo() {
    constexpr int kLowestDepth = 301;
    // Index 0 gets depth 301 and index 4 gets 305, so a later card lies above an earlier one. The
    // qualified name calls this class's SetDepth even where a subclass overrides it.
    UICardItem::SetDepth(m_Index + kLowestDepth);
    RUITools::SetActive(m_objCardItem, false);
    m_bSpread = m_bOpen = m_bOpened = false;
    m_fRotation = 0;
    GetNode().SetLocalRotation(engine::kNoRotation);
    RUITools::SetSprite(m_spriteBG, GetCardBackImageName());
    m_faderMove.ForceEnd();
    // A card that was put away in the middle of its flip must not come back on edge.
    if (m_aniCardOpen) m_aniCardOpen->SetTime(0);
}

void UICardItem::SetMove(const engine::Vec3& vTargetPos, float fTime) {
    m_vStart = GetNode().LocalPosition();
    m_vMove = vTargetPos - m_vStart;
    m_faderMove.Start(0, 1, fTime, VelmorMath::easeInOutQuad);
    m_bSpread = true;
}

void UICardItem::SetMove(const engine::Vec3& vStartPos, const engine::Vec3& vTargetPos) {
    GetNode().SetLocalPosition(vStartPos);
    SetMove(vTargetPos, 0.2f);
    // Must follow the call above, which sets the flag to true.
    m_bSpread = false;
}

void UICardItem::SetRotation(float fRotation, float fTime) {
    // Starts from the last angle reached, so a new turn carries on from a half-finished one
    // without a jump.
    m_faderRotation.Start(m_fRotation, fRotation, fTime, VelmorMath::easeInOutQuad);
}

void UICardItem::OpenCard() {
    // The listener is asked last, only for a closed and ready card, and its refusal changes
    // nothing, so the card can be tried again. Without a listener the card opens.
    if (m_bOpen || !m_bReady || (OnOpenCardEvent && !OnOpenCardEvent(this))) return;
    // Set before the routine starts, so that a second tap cannot start a second flip.
    m_bOpen = true;
    StartRoutine(Flip());
}

engine::Routine UICardItem::Flip() {
    EffectManager::AddEffectInPool(GetOpenEffectName(), &GetNode());
    co_await engine::Seconds(0.2f);

    m_aniCardOpen->Restart("gachacard_rot");
    // Lets a frame pass, so that the clip is not polled in the same frame that restarted it.
    co_await engine::NextFrame();
    co_await engine::Until([this] { return !m_aniCardOpen->IsPlaying(); });
    co_await engine::Seconds(0.1f);

    m_objEffectRot = EffectUse(EffectManager::AddEffectInPool(GetOpenedEffectName(), &GetNode()));
    AudioManager::Instance()->SoundPlay("FX_open_card");
    co_await engine::Seconds(1);

    // Reached 1.3 seconds plus the clip's length after OpenCard, and set before the listener,
    // which thus finds IsOpened true.
    m_bOpened = true;
    OnOpenedCardEvent(this);
}

void UICardItem::OpenItem() {
    RUITools::SetActive(m_objCardItem, true);
    RUITools::SetSprite(m_spriteBG, GetCardFrontImageName());
    OnOpenItemCardEvent(this);
}

void UICardItem::CloseCard() {
    m_bOpen = false;
    EffectManager::DelEffectInPool(std::exchange(m_objEffectRot, {}).GetObject());
    GetNode().SetActive(false);
}

void UICardItem::SetDepth(int nDepth) { m_panel->SetDepth(nDepth); }

int UICardItem::GetDepth() const { return m_panel->Depth(); }

void UICardItem::OnFrame() {
    if (m_faderMove.IsDoing()) {
        m_faderMove.Update(engine::DeltaTime());
        // The fader runs from 0 to 1: from x 100 to x 300 the move is 200, and at value 0.5 the
        // card stands at 200.
        GetNode().SetLocalPosition(m_vStart + m_vMove * m_faderMove.GetCurValue());
    }
    if (m_faderRotation.IsDoing()) {
        m_faderRotation.Update(engine::DeltaTime());
        m_fRotation = m_faderRotation.GetCurValue();
        GetNode().SetLocalAngles({0, 0, m_fRotation});
    }
}
