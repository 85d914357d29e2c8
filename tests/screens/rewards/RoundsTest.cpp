/*
 * Plays rounds on the wheel, the slot reels and the card table and checks that what is paid
 * matches what the screen shows. A test enters a machine, which finds its panel, starts a round
 * through the panel's messages or by touch, and lets PlayOut carry it to its end. The expected
 * prize is then read from sprites, labels and positions and compared with `paid`, which StartRound
 * empties so that it covers one round. Further tests follow the slot counter, the dealing of cards
 * and unusual decks.
 */
#include <algorithm>

#include "MiniGameTest.h"
#include "screens/rewards/minigames/cards/UIMiniGameCardItem.h"
#include "screens/rewards/minigames/slot/UIMiniGameSlotLine.h"

namespace {

constexpr int kRounds = 500;

class Rounds : public MiniGameTest {
protected:
    void Enter(MiniGameType eType) {
        OpenHall(100000);
        Choose(eType);
        driver.Wait(4.5f);
        panel = driver.WaitFor("Bet").Parent();
    }
    // A cleared bet is taken as 1, so a bet of 3 sends two ups. The assertion returns from this
    // method only, not from its caller.
    void StartRound(int nBet) {
        paid.clear();
        panel->Send("OnClickBattingClear");
        for (int i = 1; i < nBet; ++i) panel->Send("OnClickBattingUp");
        panel->Send("OnClickStart");
        ASSERT_TRUE(hall->CheckGamePlaying());
    }
    static int ItemOf(const engine::Node& icon) {
        const std::map<std::string, int> items = {
            {"Icon_coin", 1001},    {"Icon_Dia", 1002},      {"Icon_Token", 1003},     {"Icon_Medal", 1004},
            {"Goods_Powder", 1009}, {"Item_Drug_Img", 3000}, {"Item_Bullet_Img", 3002}};
        return items.at(icon.Get<engine::Sprite>()->GetSpriteName());
    }

    /// What five lines pay for the symbols in the window.
    Prizes ReadReels(int nLines, int nBet) {
        const std::map<int, std::pair<double, double>> pairAndTriple = {{1001, {600, 10000}}, {1002, {10, 100}},
                                                                        {1003, {8, 70}},      {1004, {5, 40}},
                                                                        {3000, {2, 20}},      {3002, {50, 400}}};
        std::vector<std::map<int, int>> reels;
        for (const auto* reel : panel->GetAllBelow<UIMiniGameSlotLine>()) {
            // A symbol at y = -168 gets key 0, one at -84 gets 84 and one at -252 gets -84, the
            // heights listed below. Rounding keeps small fractions in a position from missing
            // them.
            auto& itemAtHeight = reels.emplace_back();
            for (const auto* symbol : reel->GetNode().GetAllBelow<UIMiniGameSlotItem>())
                itemAtHeight[std::lround(symbol->GetLocalPosition().y) + 168] =
                    ItemOf(*symbol->GetNode().FindChild("Symbol"));
        }
        // Each row gives one line's height on the three reels: three straight lines, then two
        // diagonals. Only the first nLines rows count, so their order must be the order in which
        // the machine adds lines.
        const int heights[5][3] = {{0, 0, 0}, {84, 84, 84}, {-84, -84, -84}, {84, 0, -84}, {-84, 0, 84}};
        Prizes due;
        for (const auto& line : std::span(heights, nLines)) {
            const int item = reels[0].at(line[0]);
            if (item != reels[1].at(line[1])) continue;
            const auto [pair, triple] = pairAndTriple.at(item);
            // Matches count from the first reel: at a bet of 2, items 1001, 1001, 1002 pay 600 * 2
            // = 1200 and three 1001 pay 20000, while 1002, 1001, 1001 pay nothing. Lines with the
            // same item add up.
            due[item] += nBet * (item == reels[2].at(line[2]) ? triple : pair);
        }
        return due;
    }

    std::vector<UIMiniGameCardItem*> Cards() { return panel->GetAllBelow<UIMiniGameCardItem>(); }
    /// The player's cards that lie face up.
    std::vector<UIMiniGameCardItem*> Chosen() {
        auto cards = Cards();
        std::erase_if(cards,
                      [](auto* card) { return !card->IsOpen() || card->GetNode().FindDescendant("Dim")->IsActive(); });
        return cards;
    }
    void TurnEveryCard() {
        if (driver.Find("Block")) return;
        for (UIMiniGameCardItem* card : Cards()) card->OpenCard();
    }
    /// Taps every card as fast as it can, also while icons are in flight, and expects the gold on the chosen ones.
    void PlayCards(int nBet) {
        StartRound(nBet);
        PlayOut([&] { TurnEveryCard(); });
        double dGold = 0;
        // A pick card adds no gold. A round without gold is still expected to leave a kGold entry
        // of 0 in `paid`, unlike a lost spin, which leaves it empty.
        for (const UIMiniGameCardItem* card : Chosen()) dGold += card->IsPickCard() ? 0 : card->GetAmount();
        ASSERT_EQ(paid, (Prizes{{kGold, dGold * nBet}}));
    }
    void SetDecks(double dPicks, int nGoldCards, int nPickCards) {
        TestStore().ClearTable(rtDataCardGame::kTable);
        // Row 0 alone is group 1 and holds the number of picks; group 2 follows, gold cards before
        // pick cards, each with its index as value. SetDecks(1, 0, 2) thus makes pick cards with
        // the values 1 and 2.
        for (int i = 0; i <= nGoldCards + nPickCards; ++i) {
            auto& row = AddRow<rtDataCardGame>(900000 + i);
            const bool bGold = i >= 1 && i <= nGoldCards;
            row.m_nGroup = i == 0 ? 1 : 2;
            row.m_ItemType = bGold ? CGIT_Item : CGIT_Pick;
            row.m_dValue = i == 0 ? dPicks : i;
            row.m_CardGameItemWeight = 5;
            if (bGold) LinkRows(row.linkRewardItem, {kGold});
        }
    }

    engine::Handle<engine::Node> panel;
};

TEST_F(Rounds, WheelPaysWhatStandsUnderThePointer) {
    Enter(MGT_Roulette);
    for (int round = 0; round < kRounds; ++round) {
        const int nBet = round % 3 + 1;
        StartRound(nBet);
        PlayOut([&] {
            // Odd rounds are stopped by hand and even ones run out by themselves, so both endings
            // are covered.
            if (round % 2 && driver.Find("Stop")) panel->Send("OnClickStop");
        });
        const engine::Node* top =
            std::ranges::max(driver.WaitFor("Prizes").Children(), {}, [](auto* prize) { return prize->Position().y; });
        // The label shows the prize for a bet of 1: a count of 50 at a bet of 3 has to pay 150.
        const double dShown = std::stod(top->FindChild("Count")->Get<engine::Label>()->Text());
        ASSERT_EQ(paid, (Prizes{{ItemOf(*top->FindChild("Icon")), dShown * nBet}})) << round;
    }
}

TEST_F(Rounds, ReelsPayWhatTheirLinesShow) {
    Enter(MGT_Slot);
    int nWins = 0;
    for (int round = 0; round < kRounds; ++round) {
        // Rounds 0 to 99 play one line, 100 to 199 two, and 400 to 499 five, which is the round /
        // 100 + 1 given to ReadReels.
        if (round > 0 && round % 100 == 0) panel->Send("OnClickLineUp");
        StartRound(round % 3 + 1);
        PlayOut();
        ASSERT_EQ(paid, ReadReels(round / 100 + 1, round % 3 + 1)) << round;
        nWins += !paid.empty();
    }
    // A lost round compares two empty maps, so a good number of wins is needed for the comparison
    // to mean anything.
    EXPECT_GT(nWins, 100);
}

TEST_F(Rounds, SlotPrizeIsShownAndABetThatCannotBePaidAgainIsDropped) {
    Enter(MGT_Slot);
    for (int i = 0; i < 4; ++i) driver.Tap("Lines/More");
    while (!driver.Find("Win")) {
        driver.Tap("Start");
        driver.WaitUntil([&] { return driver.Find("Win") || !hall->CheckGamePlaying(); }, "the reels");
    }
    Inspect("SlotWin");
    PlayOut([&] { SetMedals(0); });
    // Won medals, item 1004, may pay for another bet although the medals were set to 0, so the
    // drop to one line is expected for other prizes only.
    if (!paid.contains(1004)) {
        EXPECT_EQ(TextOf("Lines/Value"), "Lines: 1");
    }
}

TEST_F(Rounds, SlotWinStaysOnItsCounterUntilTheNextSpin) {
    Enter(MGT_Slot);
    EXPECT_EQ(TextOf("Won/Amount"), "0") << "a machine that has not been played";
    for (int i = 0; i < 4; ++i) driver.Tap("Lines/More");
    for (int round = 0; round < 100 && !paid.contains(kGold); ++round) {
        StartRound(1);
        PlayOut();
    }
    ASSERT_TRUE(paid.contains(kGold));
    driver.Wait(3);
    const std::string won = TextOf("Won/Amount");
    EXPECT_NE(won, "0");
    driver.Tap("Back");
    Choose(MGT_Slot);
    driver.Wait(1);
    EXPECT_EQ(TextOf("Won/Amount"), won) << "choosing the machine again";
    StartRound(1);
    EXPECT_EQ(TextOf("Won/Amount"), "0") << "a spin";
    PlayOut();
}

TEST_F(Rounds, CardsPayTheGoldThatWasTurnedUp) {
    Enter(MGT_CardGame);
    // A fatal failure inside PlayCards only returns from it; this wrapper is what ends the loop at
    // the first bad round.
    for (int round = 0; round < kRounds; ++round) ASSERT_NO_FATAL_FAILURE(PlayCards(round % 3 + 1)) << round;
}

TEST_F(Rounds, CardsAreTurnedByTouchAndFitInEveryLanguage) {
    SetDecks(3, 17, 0);
    InEveryLanguage([&] {
        // The round below is started by a tap and not by StartRound, so `paid` has to be emptied
        // here for each language.
        paid.clear();
        Enter(MGT_CardGame);
        // An opened table shows its start control and hides the picks left, while its cards are dealt too, and the
        // other way round once the round is on.
        const auto shown = [&](std::string_view target) {
            const engine::Node* node = driver.Find(target);
            return node && node->IsActiveInHierarchy();
        };
        EXPECT_TRUE(shown("Start") && !shown("Picks"));
        driver.WaitUntilGone("Block");
        EXPECT_TRUE(shown("Start") && !shown("Picks"));
        Inspect("CardsReady");
        driver.Tap("Start");
        EXPECT_TRUE(!shown("Start") && shown("Picks"));
        Inspect("CardsToPick");
        // Card 17 turns up the number of picks, the 3 given to SetDecks, and is not among the
        // chosen cards later. Cards 15, 14 and 13 use the picks up.
        driver.Tap(Cards()[17]->GetNode());
        driver.Wait(3.2f);
        Inspect("CardsPicked");
        driver.WaitUntilGone("Block");
        EXPECT_EQ(TextOf("Picks/Count"), "3");
        for (const int nCard : {15, 14, 13}) {
            driver.WaitUntilGone("Block");
            if (nCard == 13) Inspect("CardsSpread");
            driver.Tap(Cards()[nCard]->GetNode());
        }
        const double dBefore = player.GetGold();
        driver.WaitFor("UI_MiniGameReward", 40);
        Inspect("CardsPrize");
        ConfirmPrize();
        EXPECT_EQ(Chosen().size(), 3u);
        EXPECT_GT(paid[kGold], 0);
        EXPECT_EQ(player.GetGold(), dBefore + paid[kGold]);
        Inspect("CardsRevealed");

        // A refused second round leaves the start alone until the table is chosen again.
        SetMedals(0);
        driver.Tap("Start");
        SetMedals(5);
        driver.Tap("Start");
        EXPECT_FALSE(hall->CheckGamePlaying());
        EXPECT_EQ(player.GetMedal(), 5);
        driver.Tap("Back");
        Choose(MGT_CardGame);
        driver.WaitUntilGone("Block");
        driver.Tap("Start");
        EXPECT_TRUE(hall->CheckGamePlaying());
        PlayOut([&] { TurnEveryCard(); });
        LeaveHall();
    });
}

TEST_F(Rounds, CardsAreDealtInPlaceOneByOne) {
    // Enter would wait 4.5 seconds first, and the dealing has to be watched from its start.
    OpenHall(100);
    Choose(MGT_CardGame);
    panel = driver.WaitFor("Bet").Parent();
    size_t dealt = 0;
    for (int frame = 0; frame < 200; ++frame) {
        driver.Step();
        std::vector<UIMiniGameCardItem*> shown = Cards();
        std::erase_if(shown, [](auto* card) { return !card->GetNode().IsActive(); });
        ASSERT_LE(shown.size(), dealt + 1) << "one at a time";
        dealt = shown.size();
        for (const UIMiniGameCardItem* card : shown) ASSERT_FALSE(card->IsMoving()) << frame;
    }
    EXPECT_EQ(dealt, 19u);
}

TEST_F(Rounds, CardPrizeTellsTheGoldInFull) {
    // One pick, and every game card pays four times the gold base.
    SetDecks(1, 17, 0);
    // These are the ids SetDecks gave its gold cards. Their values of 1 to 17 would let the prize
    // depend on which card is turned.
    for (int i = 1; i <= 17; ++i) EditRow<rtDataCardGame>(900000 + i).m_dValue = 4;
    SetTuning("MonsterBaseAbiliyDropGoldUpValuePerLevel", 0);
    SetTuning("MonsterBaseAbiliyDropGoldMinValueUpValueRatePerLevel", 0);
    struct Case {
        double base;
        int bet;
        const char* text;
    };
    // The texts follow from base * 4 * bet: 170 * 4 * 2 = 1360 and 250000 * 4 * 3 = 3000000.
    const Case cases[] = {{170, 2, "You won 1360 gold!"}, {250'000, 3, "You won 3000000 gold!"}};
    for (const auto& [base, bet, text] : cases) {
        SetTuning("MonsterBaseAbiliyDropGoldMinValue", base);
        Enter(MGT_CardGame);
        StartRound(bet);
        bool shown = false;
        PlayOut([&] {
            TurnEveryCard();
            if (IsOpen(UI_MINIGAME_REWARD)) shown |= driver.Shows(text);
        });
        EXPECT_TRUE(shown) << text;
        EXPECT_EQ(paid, (Prizes{{kGold, base * 4 * bet}}));
        LeaveHall();
    }
}

struct Decks {
    double picks;
    int goldCards, pickCards;
    size_t turned;
};
class OddDecks : public Rounds, public testing::WithParamInterface<Decks> {};

TEST_P(OddDecks, RoundEnds) {
    SetDecks(GetParam().picks, GetParam().goldCards, GetParam().pickCards);
    Enter(MGT_CardGame);
    PlayCards(1);
    EXPECT_EQ(Chosen().size(), GetParam().turned);
}
// Five picks turn only the two cards there are, and 20 picks stop at 16 cards despite 30 rows. One
// pick turns both pick cards, since the first one turned brings at least one more pick. Without
// picks, or without cards in group 2, none is turned.
INSTANTIATE_TEST_SUITE_P(Cards, OddDecks,
                         testing::Values(Decks{5, 2, 0, 2}, Decks{20, 30, 0, 16}, Decks{1, 0, 2, 2}, Decks{0, 4, 0, 0},
                                         Decks{3, 0, 0, 0}));

}  // namespace
