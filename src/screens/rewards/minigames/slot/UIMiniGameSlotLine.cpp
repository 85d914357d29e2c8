/*
 * Turns a reel of six symbols and brings a randomly drawn one to rest on the centre line. The
 * whole reel hangs on one offset, m_fScroll: the spin turns speed into distance, and Scroll places
 * the items from it. StartSlotSpin speeds up, holds, slows down and then leaves the landing to
 * StopOn, with m_fader supplying the speeds and later the pull back. SetInfo must have filled the
 * list before a spin, and GetSlotArray has an answer only once a symbol is drawn.
 */
#include "screens/rewards/minigames/slot/UIMiniGameSlotLine.h"

#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "foundation/helpers/VelmorFuntion.h"

QUORVI_COMPONENT(UIMiniGameSlotItem);
QUORVI_COMPONENT(UIMiniGameSlotLine);

namespace {

// Indexed by the symbol type itself, so the order has to follow the enum.
constexpr std::string_view kSymbolSprites[] = {"",          "Icon_Dia",        "Icon_Token",   "Icon_Medal",
                                               "Icon_coin", "Item_Bullet_Img", "Item_Drug_Img"};
constexpr float kTopSpeed = 1500, kLastSpeed = 500, kOvershoot = 25;
/// The centre line lies this many symbols below the top.
constexpr int kCenterRow = 2;

}  // namespace

void UIMiniGameSlotItem::Describe(engine::Fields& fields) {
    UIListItemBase::Describe(fields);
    fields.Add("m_spriteItem", m_spriteItem);
    fields.Add("m_objWin", m_objWin);
}

void UIMiniGameSlotItem::SetInfo(SlotGameCombinationType eType) {
    m_eSlotItemType = eType;
    m_spriteItem->SetSpriteName(eType <= SGCT_6 ? kSymbolSprites[eType] : "");
    ShowSelectWin(false);
}

void UIMiniGameSlotLine::Describe(engine::Fields& fields) { fields.Add("m_list", m_list); }

void UIMiniGameSlotLine::SetInfo() {
    const auto symbols =
        VelmorFuntion::RandomList(SlotItemCount, std::vector{SGCT_1, SGCT_2, SGCT_3, SGCT_4, SGCT_5, SGCT_6}, false);
    m_list->FillAll<UIMiniGameSlotItem>(SlotItemCount,
                                        [&](UIMiniGameSlotItem& item, int i) { item.SetInfo(symbols[i]); });
    // Moves nothing on, but lays out the newly filled items at the current offset.
    Scroll(0);
}

UIMiniGameSlotItem& UIMiniGameSlotLine::ItemAt(int nIndex) const {
    // Adding the count first keeps the remainder from going negative: -1 gives item 5, and 6 gives
    // item 0.
    return static_cast<UIMiniGameSlotItem&>(*m_list->m_listItem[(nIndex + SlotItemCount) % SlotItemCount]);
}

std::array<UIMiniGameSlotItem*, 3> UIMiniGameSlotLine::GetSlotArray() const {
    // The drawn item is null from the start of a spin until StopOn, so this may be called only
    // after that. A higher index lies lower on the reel, which puts the item before the drawn one
    // on top.
    const int nIndex = m_selectItem->m_Index;
    return {&ItemAt(nIndex - 1), &ItemAt(nIndex), &ItemAt(nIndex + 1)};
}

// Places follow from one offset, so that the ring keeps its order however long a frame takes.
void UIMiniGameSlotLine::Scroll(float fDistance) {
    const auto fHeight = static_cast<float>(m_list->m_nItemHeight), fRing = fHeight * SlotItemCount;
    // With a height of 100 the ring is 600. An offset of 550 moved on by 100 wraps to 50, so item
    // 0 lies at y -50 and item 5 at y -550.
    m_fScroll = engine::Wrap(m_fScroll + fDistance, fRing);
    for (int i = 0; i < SlotItemCount; ++i)
        ItemAt(i).SetLocalPosition({0, -engine::Wrap(m_fScroll + i * fHeight, fRing), 0});
}

float UIMiniGameSlotLine::UpdateSlotSpin(float fSpeed) {
    const float fDistance = fSpeed * engine::UnscaledDeltaTime();
    Scroll(fDistance);
    return fDistance;
}

// Moves the fader on by a frame's time, so it may be called just once a frame.
float UIMiniGameSlotLine::StepFader() {
    m_fader.Update(engine::UnscaledDeltaTime());
    return m_fader.GetCurValue();
}

engine::Routine UIMiniGameSlotLine::StartSlotSpin(float fSpinTime) {
    // Stays true until the symbol has settled, since the game reads the lines as soon as it turns
    // false on all reels.
    m_bSpin = true;
    m_bLastSpin = false;
    m_selectItem = nullptr;
    for (int i = 0; i < SlotItemCount; ++i) ItemAt(i).ShowSelectWin(false);

    // The run-up takes half a second and counts towards fSpinTime. The two seconds of slowing down
    // come on top, so a reel with 3 seconds begins its landing after about 5.
    m_fader.Start(0, kTopSpeed, 0.5f);
    for (float fElapsed = 0; fElapsed <= fSpinTime; fElapsed += engine::UnscaledDeltaTime()) {
        co_await engine::NextFrame();
        UpdateSlotSpin(StepFader());
    }
    for (m_fader.Start(kTopSpeed, kLastSpeed, 2, VelmorMath::easeInOutCubic); m_fader.IsDoing();) {
        co_await engine::NextFrame();
        UpdateSlotSpin(StepFader());
    }
    m_bLastSpin = true;
    // The symbol is drawn here, whatever the reel happens to show.
    co_await StopOn(engine::RandomInt(0, SlotItemCount));
    m_bSpin = false;
}

engine::Routine UIMiniGameSlotLine::StopOn(int nIndex) {
    m_selectItem = &ItemAt(nIndex);
    const auto fHeight = static_cast<float>(m_list->m_nItemHeight);
    // How far the symbol must still move down. With a height of 100, a symbol at y -500 gives -500
    // + 200 = -300, which wraps to 300: from 500 down to 800, which is 200 on the ring.
    float fToCenter = engine::Wrap(m_selectItem->GetLocalPosition().y + kCenterRow * fHeight, fHeight * SlotItemCount);
    // Runs past the centre by at least kOvershoot. With steps of 10 it stops at -30, since -20 is
    // not yet far enough.
    while (fToCenter > -kOvershoot) {
        co_await engine::NextFrame();
        fToCenter -= UpdateSlotSpin(kLastSpeed);
    }
    // Eases back by exactly the overrun, whatever the last frame made it. The target is negative,
    // so Scroll moves the symbols up.
    for (m_fader.Start(0, fToCenter, 0.5f, VelmorMath::easeInOutCubic); m_fader.IsDoing();) {
        co_await engine::NextFrame();
        StepFader();
        Scroll(m_fader.GetDeltaValue());
    }
}
