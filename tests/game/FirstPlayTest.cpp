/*
 * Plays the opening by touch, from the title through the training and the campsite to the second
 * day, and then the guided leads for enchant, potion, rebirth and tokens. The FirstPlay tests
 * launch the game and touch the title, mostly through ReachTraining; the Leads tests start on a
 * prepared day, with the tutorial phases under test set back to not done. FollowLead carries out a
 * lead's steps, given as a string of letters. Results are checked in the running Record() and in
 * Saved(), since progress that is shown but not written would be lost.
 */
#include "PlayedGame.h"
#include "data/time/TimeManager.h"
#include "engine/widgets/Inspection.h"
#include "player/items/GameItemInfo.h"
#include "player/records/ItemRecords.h"
#include "presentation/sound/AudioManager.h"
#include "support/GameLayout.h"

namespace {

class FirstPlay : public PlayedGame {
protected:
    // Launches the game each time, so a test may call it repeatedly. It returns as soon as the
    // training's screen exists, and checks the title's music and layout on the way.
    void ReachTraining() {
        Launch();
        game->WaitFor("GameStart");
        EXPECT_EQ(AudioManager::Instance()->GetCurBGMName(), "BGM_main_theme");
        EXPECT_THAT(CheckGameLayout(), testing::IsEmpty());
        TouchTitle();
        PlayUntil([this] { return game->Find("TrainingModeUI"); }, "the training");
    }

    // Asks the folder and not the running record, so it tells whether a save was really written.
    bool HasSave() const { return m_folder.Exists("playergame.bytes"); }
};

/// The wings come a moment after the touch, and may take longer to show the first time; the touch itself is answered
/// in the frame after the finger lands, and a second touch starts nothing more.
TEST_F(FirstPlay, TheTitleAnswersTheTouchAtOnce) {
    Launch();
    const engine::Node& start = game->WaitFor("GameStart");
    game->Wait(0.4f);
    // A wait of zero: the words must be there already after the 0.4 seconds.
    const engine::Node& words = game->WaitFor("Front/Status", 0);
    // The mark is a sibling of the words, so it is reached through their parent. It is looked up
    // before the touch, while it is still inactive.
    const engine::Node* mark = words.Parent()->FindChild("Answer");
    ASSERT_TRUE(mark);
    const engine::Node& answer = *mark;
    EXPECT_FALSE(answer.IsActiveInHierarchy());
    // The finger is down for a single frame, and the mark must be active and nearly opaque one
    // frame after it lifts.
    game->Press(game->PositionOf(start));
    game->Step();
    game->Release();
    game->Step();
    EXPECT_TRUE(answer.IsActiveInHierarchy());
    EXPECT_GT(answer.Get<engine::Widget>()->Alpha(), 0.9f);
    // The words must not fade in answer to the touch, neither at once nor half a second later.
    EXPECT_EQ(words.Get<engine::Label>()->Alpha(), 1.0f);
    game->Wait(0.5f);
    EXPECT_EQ(words.Get<engine::Label>()->Alpha(), 1.0f);
    // The second touch, after which the training must still come as usual.
    game->Tap("GameStart");
    PlayUntil([this] { return game->Find("TrainingModeUI"); }, "the training");
}

TEST_F(FirstPlay, LeadsFromTheTitleToTheSecondDayByTouchAlone) {
    ReachTraining();
    // The guides are awaited in this order, and the fight has to stand still under each. A dead
    // hero ends the test at once, as no later guide could be reached.
    for (const char* guide : {"SkillGuide", "HolyBulletGuide", "BossGuide", "CampsiteGuide"}) {
        PlayUntil([&] { return game->Find(guide); }, guide);
        ASSERT_FALSE(Hero().IsDead());
        EXPECT_TRUE(Hero().IsPause()) << guide;
    }
    // Nothing is saved during the training; the save appears by the time the campsite is reached.
    EXPECT_FALSE(HasSave());
    PlayUntil([this] { return game->GetWorld().GetScenes().Current() == "02_Loading_InGame"; }, "the loading scene");
    game->Wait(1.8f);
    Picture("Loading");
    game->WaitForScene("Map_Campsite");
    EXPECT_TRUE(HasSave());

    FollowLead("sbsbsbssbsb");
    EXPECT_TRUE(Saved()->m_listFirstTutorialInfo[FTP_CampsiteIntroduction].m_bDone);
    game->WaitFor("Day 1");
    // Waits for play as well as for the day's number, so the checks below run once the second day
    // is under way.
    PlayUntil([] { return IsIn(GMP_Play) && Record().GetSurvivalModeLiveDay() == 2; }, "the second day", 180);
    Picture("Day2");
    EXPECT_EQ(Saved()->m_nSurvivalStageLiveDay, 2);
    EXPECT_EQ(Record().GetClearDayCount(), 2);
    EXPECT_TRUE(Record().GetTutorialCompleted(FTP_UnitEnchant));
    EXPECT_TRUE(Record().GetTutorialCompleted(FTP_HolyAndPotion));
}

TEST_F(FirstPlay, TheCampsitesTipsStayWhileItsLeadRuns) {
    ReachTraining();
    // The question's button is found by its localized text, so the tap does not depend on one
    // language.
    game->Tap("Skip");
    game->Tap(CorvaneDataManager::ToLocalize("$strKey_UI_Quit"));
    game->WaitForScene("Map_Campsite");
    // The lead's first control is the inventory's tab, just under the tips' line.
    FollowLead("s");
    // The lead is left standing after its first step, so that the tip can be checked while the
    // lead is on screen.
    game->WaitFor("TutorialLeadUI/Press");
    game->Wait(0.6f);
    EXPECT_TRUE(game->Find("Camp/Tip")) << game->DescribeScreen();
    Picture("LeadOverTips");
    // The rest of the same lead: "s" and these ten letters make up the "sbsbsbssbsb" that the
    // campsite's lead takes in full elsewhere.
    FollowLead("bsbsbssbsb");
    game->WaitUntilGone("TutorialLeadUI", 5);
    EXPECT_TRUE(game->Find("Camp/Tip"));
}

TEST_F(FirstPlay, TheTrainingEndsWhateverTheDice) {
    // Seeds 2 to 7, six trainings in all. The seed is a setting of the fixture, so it has to be
    // changed before ReachTraining launches the game.
    for (m_settings.world.seed = 2; m_settings.world.seed < 8; ++m_settings.world.seed) {
        SCOPED_TRACE(m_settings.world.seed);
        ReachTraining();
        // The hero's death also ends the wait, so a lost fight fails on the check below and not by
        // running out of time.
        PlayUntil([] { return IsIn(GMP_BossReward) || Hero().IsDead(); }, "the boss's reward");
        EXPECT_FALSE(Hero().IsDead());
    }
}

TEST_F(FirstPlay, SkippingTheTrainingKeepsItsReward) {
    ReachTraining();
    game->Tap("Skip");
    game->WaitFor("UI_MessageBox");
    game->Wait(0.5f);
    // The back key dismisses the question without quitting, so the training goes on and can be
    // skipped again below.
    game->PressBack();
    game->WaitUntilGone("UI_MessageBox");
    EXPECT_TRUE(Hero().IsPause()) << "a closing popup must not resume the fight under a speech";

    game->Tap("Skip");
    game->Tap(CorvaneDataManager::ToLocalize("$strKey_UI_Quit"));
    game->WaitForScene("Map_Campsite");
    EXPECT_TRUE(Saved()->m_bIntroDone);
    // The skipped training's reward waits in the save as unconfirmed.
    EXPECT_FALSE(Saved()->m_listUnconfirmedReward.empty());
}

using Leads = PlayedGame;

// The phase is used directly as an index, so the record's list must already hold an entry for it.
void Undo(PlayerGameInfo& record, FirstTutorialPhase phase) {
    record.GetGameData()->m_listFirstTutorialInfo[phase].m_bDone = false;
}

TEST_F(Leads, EnchantAndPotionFollowOneAnotherWhileTheFightWaits) {
    StartDay(1, [](PlayerGameInfo& record) {
        Undo(record, FTP_UnitEnchant);
        Undo(record, FTP_HolyAndPotion);
    });
    game->Wait(0.5f);
    EXPECT_FALSE(game->Find("TutorialLeadUI")) << "the enchant cannot be paid yet";
    // Taken before the leads, as the base for the 30 potions that the second one adds.
    const double potions = Record().GetPotionItem()->GetItemCount();
    Record().AddGold(1000);

    FollowLead("sbbs");
    EXPECT_EQ(Record().GetUnitEnchantLevel(MAT_Defence), 2);
    // A popup that opens and closes between the two leads must not set the fight going again.
    PopUpManager::Instance()->OpenPopUpUI(UI_SCREEN_BLOCK)->Close();
    game->Wait(1);
    EXPECT_TRUE(Hero().IsPause());

    FollowLead("sbsb");
    EXPECT_EQ(Record().GetPotionItem()->GetItemCount(), potions + 30);
    EXPECT_EQ(Saved()->m_byPotionIndex, 1);
    // Only with the second lead finished does the fight go on.
    EXPECT_FALSE(Hero().IsPause());
}

TEST_F(Leads, RebirthIsExplainedThenPaidAndItsTokensShown) {
    StartDay(41, [](PlayerGameInfo& record) {
        Undo(record, FTP_Rebirth);
        Undo(record, FTP_TokenPassive);
        Strengthen(record);
        record.AddGold(5000);
    });
    FollowLead("sbsss");
    EXPECT_TRUE(Record().GetTutorialCompleted(FTP_Rebirth));

    // The gold given at the start, beyond what the rebirth itself needs, makes sure that there is
    // some for the reset to take away.
    game->Tap("Windows/Rebirth");
    game->Tap("UI_Rebirth/Watch");
    game->WaitUntil([] { return IsOpen(UI_BASE_REWARD); }, "the tokens", 60);
    // The run falls back from day 41 to day 1, and the attack's enchant to its first level.
    EXPECT_EQ(Record().GetSurvivalModeLiveDay(), 1);
    EXPECT_EQ(Record().GetUnitEnchantLevel(MAT_Attack), 1);
    const double reward =
        Record().m_dRebirthGoldReward * CorvaneDataManager::Tuning("SurvivalModeRebirthGoldMonsterCount");
    // With a reward of zero the next check would pass even if nothing had been paid.
    EXPECT_GT(reward, 0);
    EXPECT_EQ(Record().GetGold(), reward) << "the run's gold is gone, and the video's is in";
    const double tokens = Record().GetToken();
    EXPECT_GT(tokens, 0);
    // The run is reset and saved before the campsite, and nothing in the save says that its rewards are owed: what is
    // not saved with the first popup is lost to a player who closes the game on it.
    const auto saved = Saved();
    // Item 1003 holds the tokens and item 1001 the gold; the save must match the running record
    // while the first popup is still open.
    EXPECT_EQ(FindShared(saved->m_listItem, 1003, &CItemBaseInfo::m_nDataIndex)->m_dCount, tokens);
    EXPECT_EQ(FindShared(saved->m_listItem, 1001, &CItemBaseInfo::m_nDataIndex)->m_dCount, reward);

    game->Tap("UI_BaseReward/OK");
    // Tokens and gold use the same popup type, so its closing has to be seen first, or the wait
    // for the gold would end on the tokens' popup.
    game->WaitUntil([] { return !IsOpen(UI_BASE_REWARD); }, "the tokens to go");
    game->WaitUntil([] { return IsOpen(UI_BASE_REWARD); }, "the gold");
    EXPECT_EQ(Record().GetGold(), reward) << "and shown, not paid a second time";
    game->Tap("UI_BaseReward/OK");
    // The back key on the campsite's page asks to quit while the lead runs. The question waits under the lead's
    // overlay, whose guide and ring still take their taps, and is answered once the lead is over.
    game->WaitFor("TutorialLeadUI/Guide");
    // The back key must find no popup on top, or it would not reach the campsite's page.
    game->WaitUntil([] { return !PopUpManager::Instance()->GetTopPopUpUI(); }, "the gold's popup to go");
    game->PressBack();
    game->Wait(1);
    EXPECT_TRUE(IsOpen(UI_MESSAGEBOX_YSENO));
    FollowLead("sbbs");
    EXPECT_TRUE(Saved()->m_listFirstTutorialInfo[FTP_TokenPassive].m_bDone);
    game->WaitUntilGone("TutorialLeadUI/Guide");
    // Answering no keeps the game running, and the question can be tapped now that the guide is
    // gone.
    game->Tap("No");
    game->WaitUntil([] { return !IsOpen(UI_MESSAGEBOX_YSENO); }, "the question to go");
}

TEST_F(Leads, AnAttendanceDueAfterARebirthOpensOnceItsPopupsAreClosedWhileTheTokenLeadRuns) {
    StartDay(41, [](PlayerGameInfo& record) {
        Undo(record, FTP_Rebirth);
        Undo(record, FTP_TokenPassive);
        Strengthen(record);
    });
    // A day has gone by since the last attendance while the run went on.
    Record().GetAttendanceInfo().m_NextRewardDate =
        TimeManager::Instance()->GetCurUtcTimeZone() - engine::Duration::FromHours(25);
    // An attendance date 25 hours in the past is overdue, yet nothing may open for it until both
    // reward popups are closed.
    FollowLead("sbsss");
    game->Tap("Windows/Rebirth");
    game->Tap("UI_Rebirth/Watch");
    game->WaitUntil([] { return IsOpen(UI_BASE_REWARD); }, "the tokens", 60);
    game->Tap("UI_BaseReward/OK");
    game->WaitUntil([] { return !IsOpen(UI_BASE_REWARD); }, "the tokens to go");
    game->WaitUntil([] { return IsOpen(UI_BASE_REWARD); }, "the gold");
    // The gold's popup is still open here, and the attendance has to wait for it.
    EXPECT_FALSE(IsOpen(UI_ATTENDANCE));
    game->Tap("UI_BaseReward/OK");
    game->WaitUntil([] { return IsOpen(UI_ATTENDANCE); }, "the attendance", 5);
    EXPECT_TRUE(game->Find("TutorialLeadUI/Guide")) << "the token lead has begun alongside it";
    Picture("AttendanceOverTheTokenLead");
    // The lead's ring and guide still take their taps through it.
    FollowLead("sbbs");
    EXPECT_TRUE(Record().GetTutorialCompleted(FTP_TokenPassive));
    // The lead's taps must have reached the lead alone: the attendance is still open after them.
    EXPECT_TRUE(IsOpen(UI_ATTENDANCE));
}

}  // namespace
