#pragma once

#include "foundation/math/Fader.h"
#include "presentation/effects/ManagedParticleRes.h"
#include "ui/lists/UIItem.h"

namespace engine {
class ClipPlayer;
class Panel;
}  // namespace engine
class UICardItem;

using CorvaneEventListenerUICardItemParam = engine::Listener<void(UICardItem*)>;
using CorvaneEventListenerboolReturnUICardItemParam = engine::Listener<bool(UICardItem*)>;

/// A card that slides and turns into place, and flips over to show its item.
class UICardItem : public UIItem {
public:
    void Describe(engine::Fields& fields) override;

    /// The first is asked whether the card may open; the others hear when it turns over and when it is done.
    void SetEvent(CorvaneEventListenerboolReturnUICardItemParam openCardEvent,
                  CorvaneEventListenerUICardItemParam openItemCardEvent,
                  CorvaneEventListenerUICardItemParam openedCardEvent);
    /// Lays it face down.
    void SetCardInfo();
    void SetMove(const engine::Vec3& vTargetPos, float fTime);
    void SetMove(const engine::Vec3& vStartPos, const engine::Vec3& vTargetPos);
    void SetRotation(float fRotation, float fTime);

    void OpenCard();
    /// The flip's clip calls this as the card turns over.
    virtual void OpenItem();
    void CloseCard();
    virtual void SetDepth(int nDepth);
    virtual int GetDepth() const;

    bool IsOpen() const { return m_bOpen; }
    bool IsOpened() const { return m_bOpened; }
    bool IsMoving() const { return m_faderMove.IsDoing(); }

    bool m_bReady = true, m_bSpread = false;

protected:
    void OnFrame() override;
    virtual std::string_view GetOpenEffectName() const { return "outgame_gamble_Open"; }
    virtual std::string_view GetOpenedEffectName() const { return "outgame_gamble_Rotation"; }
    virtual std::string_view GetCardFrontImageName() const { return "Card_Front"; }
    virtual std::string_view GetCardBackImageName() const { return "Card_Back"; }

    engine::Handle<engine::Node> m_objCardItem;
    engine::Handle<engine::Panel> m_panel;
    engine::Handle<engine::ClipPlayer> m_aniCardOpen;
    engine::Handle<engine::Sprite> m_spriteBG;
    bool m_bOpen = false, m_bOpened = false;

private:
    engine::Routine Flip();

    engine::Vec3 m_vStart, m_vMove;
    float m_fRotation = 0;
    Fader m_faderMove, m_faderRotation;
    EffectUse m_objEffectRot;
    CorvaneEventListenerboolReturnUICardItemParam OnOpenCardEvent;
    CorvaneEventListenerUICardItemParam OnOpenItemCardEvent, OnOpenedCardEvent;
};
