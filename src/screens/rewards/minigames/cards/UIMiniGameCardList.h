#pragma once

#include "screens/rewards/minigames/cards/UIMiniGameCardItem.h"
#include "ui/lists/UIListBase.h"

using CardRows = std::vector<const rtDataCardGame*>;

/// The table with its nineteen cards: the top three decide the picks, and the others are played. It only shows.
class UIMiniGameCardList : public UIListBase {
public:
    static constexpr int kGameCards = 16, kPickCards = 3;

    /// Deals a new pile.
    engine::Routine SetInfo();
    /// Gathers the cards into the pile again.
    engine::Routine ReStartCardGame();
    /// Lays the top three out to be chosen from.
    engine::Routine StartSelectPick(CorvaneEventListenerboolReturnUICardItemParam openEvent,
                                    CorvaneEventListenerUICardItemParam openedEvent);
    /// Turns the two that were not chosen.
    engine::Routine OpenNonSelectPickCard(CardRows listPick, const rtDataCardGame* selectCard);
    /// Takes the three away, and spreads the others over the table.
    engine::Routine StartCardGame(CorvaneEventListenerboolReturnUICardItemParam openEvent,
                                  CorvaneEventListenerUICardItemParam openedEvent);
    /// Turns those that were left lying.
    engine::Routine OpenNonSelectCardGame(CardRows listCard, CardRows listSelectCard, double dGoldBase);

private:
    UIMiniGameCardItem& Card(int nIndex) const;
    engine::Vec3 PilePosition(int nIndex) const { return {nIndex * m_nItemWidth, 0, 0}; }
    /// Of the cards in [nFirst, nEnd), whether none is in the middle of its flip.
    bool AreFlipsDone(int nFirst, int nEnd) const;
    /// Lays it on top of the others.
    void ChangeCardDepth(UICardItem* card);

    Fader m_faderAlpha;
    int m_nMaxCardDepth = 0;
};
