#pragma once

#include "screens/rewards/minigames/UIMiniGameBase.h"
#include "screens/rewards/minigames/cards/UIMiniGameCardList.h"

class UIGetItemManager;

/// One card decides how many of the others may be turned, and those pay gold. All of it is drawn before the first
/// touch: the cards come up in the order drawn, whichever are tapped.
class UIMiniGameCard : public UIMiniGameBase {
public:
    enum CardGamePhase {
        CGP_NONE,
        CGP_READY,
        CGP_RESTART_READY,
        CGP_RESTART,
        CGP_START,
        CGP_PICK,
        CGP_CARDGAMEREADY,
        CGP_CARDGAME,
        CGP_REWARD,
        CGP_END
    };

    void Describe(engine::Fields& fields) override;
    MiniGameType GetMiniGameType() const override { return MGT_CardGame; }
    bool IsGamePlaying() const override { return m_eCardGamePhase >= CGP_RESTART && m_eCardGamePhase <= CGP_REWARD; }
    void OnClickStart() override;
    /// The medals are paid.
    void OnCardGameStart();

private:
    void OnCreated() override;
    void Open() override;
    void ClearRound();
    void UpdateCount();
    void ShowPlaying(bool bPlaying);
    engine::Routine ReadyCard();
    engine::Routine ShowReStart();
    void DrawRound();

    bool OnOpenPickCard(UICardItem* card);
    void OnOpenedPickCard(UICardItem* card);
    engine::Routine ShowPicks(UIMiniGameCardItem* card);
    engine::Routine Spread();
    bool OnOpenCard(UICardItem* card);
    void OnOpenedCard(UICardItem* card);
    /// Ends the round once every drawn card is turned, or else lets the next be.
    void AwaitCard();
    engine::Routine Reveal();
    void OnAllOpenedCard();
    /// The prize popup's OK: the round is over.
    void StartGetReward();

    /// Flies the card's amount to its counter.
    void ShowGetItem(const UIMiniGameCardItem& card);
    void OnAddItemCount(bool bPicks, double dAmount);

    engine::Handle<UIMiniGameCardList> m_CardList;
    engine::Handle<engine::Label> m_labelGoldCount, m_labelPickCount;
    engine::Handle<engine::Node> m_objBlock, m_objStart, m_objRemainPickCount;
    engine::Handle<UIGetItemManager> m_UIGetItemManager;
    /// The two decks, and what this round drew from them.
    CardRows m_listPick, m_listCard, m_listSelectCard;
    const rtDataCardGame* m_selectPickCard = nullptr;
    /// The gold is that of a single bet.
    double m_dGetGoldCount = 0, m_dBaseMonsterRewardGold = 0;
    int m_nPickCount = 0, m_nSelectPickCount = 0, m_nIconsInFlight = 0;
    CardGamePhase m_eCardGamePhase = CGP_NONE;
};
