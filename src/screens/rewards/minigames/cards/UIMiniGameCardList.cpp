/*
 * Moves and flips the cards of the table through routines that wait between steps. A round starts
 * from the pile of SetInfo or ReStartCardGame, lays out and turns the pick cards, then spreads and
 * turns the game cards. Indexes below kGameCards are the game cards and the rest are the pick
 * cards, in one list throughout. The rows drawn for the round come from the caller; rows chosen
 * here only fill the cards left over.
 */
#include "screens/rewards/minigames/cards/UIMiniGameCardList.h"

#include <algorithm>

#include "engine/scene/World.h"
#include "foundation/helpers/VelmorFuntion.h"
#include "ui/UISound.h"

QUORVI_COMPONENT(UIMiniGameCardList);

namespace {

constexpr int kGameCards = UIMiniGameCardList::kGameCards, kAllCards = kGameCards + UIMiniGameCardList::kPickCards;
/// Seconds from one card to the next.
constexpr float kBeat = 0.2f;
constexpr int m_vecCardPos[kGameCards][2] = {{50, -48},   {268, 171}, {-271, 246}, {-255, 403}, {-132, -49}, {227, 268},
                                             {-130, 245}, {177, 413}, {58, 271},   {-48, 398},  {-273, -91}, {-264, 81},
                                             {285, -98},  {163, 79},  {24, 177},   {-52, 78}};

bool IsPick(const rtDataCardGame* row) { return row->m_ItemType == CGIT_Pick; }

/// Takes any row out of the pool, or shows any of `all` once that is used up.
const rtDataCardGame* TakeAny(CardRows& pool, const CardRows& all) {
    if (pool.empty()) return VelmorFuntion::Random(all);
    const auto place = pool.begin() + VelmorFuntion::RandomIndex(pool.size());
    const rtDataCardGame* row = *place;
    pool.erase(place);
    return row;
}

/// What the cards left lying turn out to be: enough pick cards for three to be seen in all, and any other rows.
CardRows RowsForShow(const CardRows& all, const CardRows& drawn) {
    // A drawn row is removed from the rest wherever it occurs, so leftovers repeat it only when
    // nothing else remains. With one pick card among the drawn rows, the budget is 2 more.
    CardRows rest = all, shown;
    for (const rtDataCardGame* row : drawn) std::erase(rest, row);
    auto nBudget = 3 - std::ranges::count_if(drawn, IsPick);
    // Walking backwards keeps the indexes still to come valid after an erase.
    for (auto i = std::ssize(rest) - 1; i >= 0 && nBudget > 0; --i) {
        if (!IsPick(rest[i])) continue;
        shown.push_back(rest[i]);
        rest.erase(rest.begin() + i);
        --nBudget;
    }
    while (shown.size() + drawn.size() < kGameCards) shown.push_back(VelmorFuntion::Random(rest.empty() ? all : rest));
    return shown;
}

}  // namespace

// The cast relies on SetInfo having filled the list with UIMiniGameCardItem.
UIMiniGameCardItem& UIMiniGameCardList::Card(int nIndex) const {
    return static_cast<UIMiniGameCardItem&>(*m_listItem[nIndex]);
}

// A card still face down counts as done; only one that is open but not yet fully opened holds the
// wait.
bool UIMiniGameCardList::AreFlipsDone(int nFirst, int nEnd) const {
    for (int i = nFirst; i < nEnd; ++i)
        if (Card(i).IsOpen() && !Card(i).IsOpened()) return false;
    return true;
}

engine::Routine UIMiniGameCardList::SetInfo() {
    FillAll<UIMiniGameCardItem>(kAllCards, [](UIMiniGameCardItem& card, int) { card.CloseCard(); });
    for (int i = 0; i < kAllCards; ++i) {
        Card(i).SetInfo();
        Card(i).GetNode().SetLocalPosition(PilePosition(i));
        // Kept for ChangeCardDepth, which needs the topmost depth.
        m_nMaxCardDepth = std::max(m_nMaxCardDepth, Card(i).GetDepth());
        PlayUISound("FX_root_card");
        co_await engine::Seconds(kBeat);
    }
}

engine::Routine UIMiniGameCardList::ReStartCardGame() {
    for (int i = 0; i < kAllCards; ++i) {
        Card(i).SetInfo();
        Card(i).SetMove(PilePosition(i), kBeat);
        Card(i).SetRotation(0, 1);
        co_await engine::Seconds(kBeat);
    }
    // The last card sets off last and the moves take equally long, so once it rests the others do
    // too.
    co_await engine::Until([this] { return !Card(kAllCards - 1).IsMoving(); });
}

engine::Routine UIMiniGameCardList::StartSelectPick(CorvaneEventListenerboolReturnUICardItemParam openEvent,
                                                    CorvaneEventListenerUICardItemParam openedEvent) {
    for (int k = 0; k < kPickCards; ++k) {
        // Counts down from the top of the pile: k of 0, 1 and 2 takes cards 18, 17 and 16.
        UIMiniGameCardItem& card = Card(kAllCards - 1 - k);
        card.SetMove({VelmorFuntion::GetPosForCenterSort(kPickCards, k, 180), 250, 0}, kBeat);
        card.SetEvent(openEvent, nullptr, openedEvent);
        card.m_bReady = true;
        co_await engine::Seconds(kBeat);
    }
}

// The list is taken by value so that the routine owns a copy that outlives its waits.
engine::Routine UIMiniGameCardList::OpenNonSelectPickCard(CardRows listPick, const rtDataCardGame* selectCard) {
    CardRows pool = listPick;
    std::erase(pool, selectCard);
    co_await engine::Seconds(0.5f);
    for (int i = kGameCards; i < kAllCards; ++i) {
        // The chosen card is already open and keeps its row.
        if (Card(i).IsOpen()) continue;
        Card(i).SetSelectCardData(TakeAny(pool, listPick), 1, false);
        // Without listeners these flips cannot be mistaken for the player's choice.
        Card(i).SetEvent(nullptr, nullptr, nullptr);
        Card(i).OpenCard();
    }
    co_await engine::Until([this] { return AreFlipsDone(kGameCards, kAllCards); });
    co_await engine::Seconds(kBeat);
}

engine::Routine UIMiniGameCardList::StartCardGame(CorvaneEventListenerboolReturnUICardItemParam openEvent,
                                                  CorvaneEventListenerUICardItemParam openedEvent) {
    for (m_faderAlpha.Start(1, 0, kBeat); m_faderAlpha.IsDoing();) {
        co_await engine::NextFrame();
        m_faderAlpha.Update(engine::DeltaTime());
        for (int i = kGameCards; i < kAllCards; ++i) Card(i).SetAlpha(m_faderAlpha.GetCurValue());
    }
    // Faded out, they would still take the touches of the cards under them.
    for (int i = kGameCards; i < kAllCards; ++i) Card(i).CloseCard();

    // The places are handed out from the top card down, so the first, {50, -48}, goes to card 15
    // and the last to card 0. Each is shifted by up to 10 units either way.
    for (int i = kGameCards; const auto& place : m_vecCardPos) {
        UIMiniGameCardItem& card = Card(--i);
        card.SetMove({place[0] + engine::RandomInt(-10, 10), place[1] + engine::RandomInt(-10, 10), 0}, 1);
        card.SetRotation(static_cast<float>(engine::RandomInt(-90, 90)), 1);
        card.SetEvent(openEvent, {this, &UIMiniGameCardList::ChangeCardDepth}, openedEvent);
        card.m_bReady = true;
    }
    co_await engine::Seconds(1);
}

engine::Routine UIMiniGameCardList::OpenNonSelectCardGame(CardRows listCard, CardRows listSelectCard,
                                                          double dGoldBase) {
    // With no rows there is nothing to draw from, so the cards stay as they are.
    if (listCard.empty()) co_return;
    CardRows pool = RowsForShow(listCard, listSelectCard);
    co_await engine::Seconds(1.5f);
    for (int i = kGameCards - 1; i >= 0; --i) {
        if (Card(i).IsOpen()) continue;
        Card(i).SetSelectCardData(TakeAny(pool, listCard), dGoldBase, false);
        Card(i).SetEvent(nullptr, {this, &UIMiniGameCardList::ChangeCardDepth}, nullptr);
        Card(i).OpenCard();
        co_await engine::Seconds(0.1f);
    }
    co_await engine::Until([this] { return AreFlipsDone(0, kGameCards); });
    co_await engine::Seconds(kBeat);
}

// Cards above this one move down by one, and it takes the top. With depths 1 to 4, raising the
// card at 2 turns 3 and 4 into 2 and 3, and the card gets 4, so depths stay distinct and never
// grow past the maximum.
void UIMiniGameCardList::ChangeCardDepth(UICardItem* card) {
    const int nOldDepth = card->GetDepth();
    for (int i = 0; i < kAllCards; ++i)
        if (Card(i).GetDepth() > nOldDepth) Card(i).SetDepth(Card(i).GetDepth() - 1);
    card->SetDepth(m_nMaxCardDepth);
}
