/*
 * Gives the minigame tests a hall whose owner charges medals, starts rounds and records prizes.
 * The hall reports a wish to play through its first callback; Start checks the price and answers
 * with the matching OnStart call, or counts a refusal and leaves the hall unanswered. Prizes come
 * back through the second callback into paid and the player's goods. OpenHall must run first,
 * since the other helpers use the hall pointer it sets.
 */
#pragma once

#include <map>

#include "data/CorvaneDataManager.h"
#include "player/economy/ContentsManager.h"
#include "screens/rewards/minigames/UIMiniGame.h"
#include "support/TestScreens.h"
#include "support/TestTables.h"

/// The hall, with an owner that charges and grants as the campsite does.
class MiniGameTest : public ScreenTest {
protected:
    using Prizes = std::map<int, double>;
    static constexpr int kGold = 1001, kGem = 1002;

    void OpenHall(double dMedals) {
        SetMedals(dMedals);
        hall = &Open<UIMiniGame>(UI_MINIGAME);
        hall->Init([this](const rtDataMiniGame* game, int nBatting) { Start(*game, nBatting); },
                   [this](const rtDataItem* item, double dCount) {
                       paid[item->Index] += dCount;
                       ContentsManager::Instance()->AddItem(item, dCount);
                   },
                   {});
        hall->SetInfo(player.GetMedal());
        driver.Wait(0.5f);
    }
    void LeaveHall() {
        driver.Tap("UI_MiniGame/Close");
        driver.WaitUntilGone("UI_MiniGame");
    }
    // The manager takes a difference, so going from 12 medals to 3 adds -9.
    void SetMedals(double dMedals) { ContentsManager::Instance()->UpdateAddMedal(dMedals - player.GetMedal()); }

    void Choose(MiniGameType eType) {
        // Tiles stand in the order of the enum, whose first game has the value 1.
        driver.Tap(*driver.WaitFor("Tiles/Rows").Children()[eType - 1]->FindDescendant("Play"));
    }
    std::string TextOf(std::string_view target) { return driver.WaitFor(target).Get<engine::Label>()->PlainText(); }

    void ConfirmPrize() {
        driver.Tap("UI_MiniGameReward/OK", 40);
        driver.WaitUntilGone("UI_MiniGameReward");
    }

    /// Runs on in long frames, without touches, until the round is over and paid.
    void PlayOut(const std::function<void()>& eachFrame = [] {}) {
        // A prize popup keeps the loop going even when the round itself is over. The cap of 2000
        // frames at 0.3 seconds is about ten minutes of game time.
        for (int frame = 0; hall->CheckGamePlaying() || IsOpen(UI_MINIGAME_REWARD); ++frame) {
            if (frame > 2000) throw std::runtime_error("The round does not end\n" + driver.DescribeScreen());
            eachFrame();
            if (IsOpen(UI_MINIGAME_REWARD)) PopUpManager::Instance()->UpdateAndroidKey(AKR_Back);
            driver.GetWorld().Step(0.3f, false);
        }
    }

    UIMiniGame* hall = nullptr;
    Prizes paid;
    int refusals = 0;

private:
    void Start(const rtDataMiniGame& game, int nBatting) {
        const int nCost = game.m_MiniGameCost * nBatting;
        if (player.GetMedal() < nCost) return void(++refusals);
        // Returns before the charge, so darts takes no medals.
        if (game.m_MiniGameType == MGT_Dart) return hall->OnStartDart();
        ContentsManager::Instance()->UpdateAddMedal(-nCost);
        if (game.m_MiniGameType == MGT_Slot) return hall->OnStartSlotGame();
        if (game.m_MiniGameType == MGT_CardGame) return hall->OnStartCardGame();
        const int nPosition = engine::RandomInt(0, 10);
        // Positions count from 0 and table rows from 1, so position 4 takes row 5.
        hall->OnStartRoulette(CorvaneDataManager::Row<rtDataRoulette>(nPosition + 1), nPosition);
    }
};
