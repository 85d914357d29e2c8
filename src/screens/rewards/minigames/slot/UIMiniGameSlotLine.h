#pragma once

#include "data/records/rtDataMiniGame.h"
#include "engine/widgets/Sprite.h"
#include "foundation/math/Fader.h"
#include "ui/lists/UIListBase.h"
#include "ui/lists/UIListItemBase.h"

/// A symbol on a reel.
class UIMiniGameSlotItem : public UIListItemBase {
public:
    void Describe(engine::Fields& fields) override;
    void SetInfo(SlotGameCombinationType eType);
    void ShowSelectWin(bool bShow) { m_objWin->SetActive(bShow); }
    SlotGameCombinationType GetSlotItemType() const { return m_eSlotItemType; }

private:
    engine::Handle<engine::Sprite> m_spriteItem;
    engine::Handle<engine::Node> m_objWin;
    SlotGameCombinationType m_eSlotItemType = SGCT_None;
};

/// A reel: a ring of the six symbols, which draws the one it stops on. It runs whatever the game speed.
class UIMiniGameSlotLine : public engine::Component {
public:
    static constexpr int SlotItemCount = 6;

    void Describe(engine::Fields& fields) override;
    /// Shuffles the symbols.
    void SetInfo();
    engine::Routine StartSlotSpin(float fSpinTime);
    bool IsSpine() const { return m_bSpin; }
    /// It has drawn its symbol, and is bringing it in or has done so.
    bool IsLastSpine() const { return m_bLastSpin; }
    /// After a spin, the symbols in view from the top down.
    std::array<UIMiniGameSlotItem*, 3> GetSlotArray() const;

private:
    /// Counted round the ring.
    UIMiniGameSlotItem& ItemAt(int nIndex) const;
    /// Moves the symbols down, and answers how far.
    float UpdateSlotSpin(float fSpeed);
    void Scroll(float fDistance);
    float StepFader();
    engine::Routine StopOn(int nIndex);

    engine::Handle<UIListBase> m_list;
    Fader m_fader;
    /// How far the first symbol is below the top.
    float m_fScroll = 0;
    bool m_bSpin = false, m_bLastSpin = false;
    engine::Handle<UIMiniGameSlotItem> m_selectItem;
};
