/*
 * Walks the battle screens one after another in each language, for a new and for an advanced
 * player, and expects the layout check to find no fault on them. The fixture loads the language
 * and the player's state before it shows the HUD, and the helpers then open a screen, let it
 * settle, check it and close it again. They share the one HUD and the stack of popups, so each has
 * to clear away what would lie over the next screen. Two further tests measure captions whose
 * length changes with the language.
 */
#include <cstdlib>

#include "engine/widgets/Inspection.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Rects.h"
#include "engine/widgets/text/TextLayout.h"
#include "online/leagues/LeagueData.h"
#include "player/quests/QuestManager.h"
#include "screens/battle/BattleScreens.h"
#include "screens/battle/guardians/UIGuardianSpawnList.h"
#include "screens/battle/guardians/UIGuardianWindow.h"
#include "screens/battle/overlays/UISurvivalMode.h"
#include "screens/battle/overlays/UITrainingMode.h"
#include "screens/battle/revival/UIRevival.h"
#include "screens/battle/roulette/UIBuffRoulette.h"
#include "screens/battle/roulette/UIBuffRouletteItem.h"
#include "screens/battle/rumble/UIBossDungeonMode.h"
#include "screens/battle/rumble/UIBossRumbleRank.h"
#include "screens/battle/rumble/UIBossRumbleResult.h"
#include "screens/battle/timemachine/UITimeMachine.h"
#include "screens/battle/timemachine/UITimeMachineStartEffect.h"
#include "support/FloatingTexts.h"
#include "support/GameLayout.h"

namespace {

using enum rtDataEnum::TABLE;

/// With QUORVI_SCREENSHOTS naming a folder, each screen is also saved there.
const char* ScreenshotFolder() { return std::getenv("QUORVI_SCREENSHOTS"); }

/// By language, and by whether the player is far along.
class Layout : public BattleScreens, public testing::WithParamInterface<std::tuple<rtDataEnum::TABLE, bool>> {
protected:
    // The language and the late game are in place before ShowHud(), so the first texts drawn are
    // already those to be checked.
    Layout() : BattleScreens(ScreenshotFolder() != nullptr) {
        const auto [language, late] = GetParam();
        CorvaneDataManager::LoadLanguageData(language, true);
        if (late) StartLateGame();
        SetTuning("MissionOpenPoint", 0);
        ShowHud();
    }
    // The wait lets opening animations finish; a screen measured halfway through one could show
    // faults that do not last. Screens that take longer pass their own time.
    void Check(std::string_view screen, float settle = 0.6f) {
        Wait(settle);
        EXPECT_THAT(CheckGameLayout(), IsEmpty()) << screen;
        if (ScreenshotFolder()) driver.SaveScreenshot(engine::Format("{0}/{1}.png", ScreenshotFolder(), screen));
    }
    // Takes the topmost popup, so stacked ones need one call each, from the top down.
    void CloseTop() {
        PopUpManager::Instance()->GetTopPopUpUI()->Close();
        Wait(0.5f);
    }

    void CheckHud(UISurvivalMode& survival) {
        survival.SetSurvivalLiveDay(player.GetSurvivalModeLiveDay());
        survival.UpdateStageGamePoint(28, 40);
        // Three points short keeps the dungeon's progress on show instead of an open entrance.
        player.GetGameData()->m_GoldDungeonInfo.m_nOpenPoint = player.m_nGoldDungeonOpenPoint - 3;
        hud->ShowKillCount(11, player.GetGold(), "Effect_Kill_Text_06");
        Check("Hud");
        survival.ShowTargetCountInfo(false);
        hud->ShowBossBtn(true, 3);
        Wait(2);
        for (const char* menu : {"Hero", "Item", "Rebirth"}) {
            TapMenu(menu);
            Check(menu);
        }
        // Raises the limit on guardians far enough that the call tapped below is not refused for
        // it.
        SetTuning("IngameGuardianSpawnMaxCount", 99);
        hud->GetGuardianWindow()->m_GuardianSpawnList->SetInfo(&player, {hud, &UIAdventureMode::OnSelectGuardian}, {});
        hud->OpenGuardian();
        Check("Guardian");
        driver.Tap("101/Call");
        Check("GuardianCalled");
        // The menu and the boss button would otherwise still be there when the popups are checked.
        hud->OnCloseAllMenu();
        hud->ShowBossBtn(false);
    }

    void CheckPopups() {
        hud->OnClickRebirth();
        Check("RebirthQuestion");
        CloseTop();
        Open<UIRevival>(UI_REVIVAL).SetInfo();
        Check("Revival");
        CloseTop();
        Open<UIBuffRoulette>(UI_BUFF_ROULETTE).SetInfo(&Hero());
        Wait(2);
        // Any card will do, so the first one found is turned; the reward that it brings is closed
        // with its own button.
        driver.Tap(driver.Find("Cards")->GetBelow<UIBuffRouletteItem>()->GetNode());
        Check("Roulette", 1);
        driver.Tap("UI_BaseReward/OK");
        Wait(0.5f);
        // The player has been at day 45 and stands at 25 again when the time machine opens.
        player.SetSurvivalModeLiveDay(45);
        player.SetSurvivalModeLiveDay(25);
        Open<UITimeMachine>(UI_TIME_MACHINE).SetInfo(&player);
        Check("TimeMachine");
        driver.Tap(RowAt("UI_TimeMachine", 0));
        Check("TimeMachineQuestion");
        // The question lies on top of the time machine, hence two closings.
        CloseTop();
        CloseTop();
        Open<UITimeMachineStartEffect>(UI_TIME_MACHINE_STARTEFFECT).SetInfo({});
        Check("TimeJourney", 3);
        // Nothing closes this effect by hand; the time has to pass before the training is opened.
        Wait(6);
    }

    void CheckTraining(UISurvivalMode& survival) {
        auto& training = Stack<UITrainingMode>("TrainingModeUI");
        training.SetUIMode(hud, &survival);
        training.InitPlayerUnitInfo(MakeHero(), GMT_TRAINING);
        // The goods and menu icons are put away first, so that the phases bring in what they need
        // themselves.
        root.GetObjMenuGoods()->SetActive(false);
        for (engine::Node* icon : hud->m_arrayMenuIcon) icon->SetActive(false);
        for (TutorialPhase step : {TP_Ready, TP_SkillAttack, TP_UsePotion, TP_UseHolyBullet, TP_Boss, TP_Done}) {
            training.ActiveTutorialPhase(step);
            // A phase can have several speeches. Each is checked before the tap in the middle
            // moves on, and the loop ends when no speech is left.
            for (; driver.Find("Speech"); driver.TapAt({0, 0})) Check(engine::EnumName(step));
            // The first phase has speeches but no guide to press.
            if (step == TP_Ready) continue;
            Check(engine::Format("{0}_Guide", step), 0.2f);
            driver.Tap("TrainingModeUI/Press");
        }
        training.GetNode().SetActive(false);
        hud->m_arrayMenuIcon[0]->SetActive(false);
        hud->ShowBossBtn(false);
        hud->OnCloseAllMenu();
    }

    void CheckRumble() {
        Stack<UIBossDungeonMode>("BossDungeonModeUI").SetNextBossRemainTime(28.25f);
        hud->ShowBossHP(true);
        hud->ShowWarnning(true);
        Check("Rumble");
        driver.Tap("BossDungeonModeUI/Pause");
        Check("Pause");
        CloseTop();
        const auto chest = std::make_shared<COpenCoolTimeItemInfo>();
        chest->Init(41003, 1, 1);
        Open<UIBossRumbleResult>(UI_BOSSRUMBLERESULT)
            .SetInfo(24, 23, 754, 12345, 987600, true,
                     {Record(1008, 12).PlainCopy(), Record(1002, 150).PlainCopy(), chest});
        // The announcement of the best score lies over the result and takes longer to play out;
        // closing it uncovers the result for the next check.
        Check("BestScore", 6);
        CloseTop();
        Check("Result");
        CloseTop();
        const auto board = std::make_shared<LeagueData>();
        board->myLeagueScore = stRankScore::Parse("1|1242000|0|Wanderer||0");
        // Six equal rows fill the board without depending on any real scores.
        board->listLeagueScore.assign(6, board->myLeagueScore);
        Open<UIBossRumbleRank>(UI_BOSSRUMBLERANK).SetInfo(board);
        Check("Ranking");
    }
};

TEST_P(Layout, IsCleanOnEveryScreen) {
    auto& survival = Stack<UISurvivalMode>("SurvivalModeUI");
    CheckHud(survival);
    CheckPopups();
    CheckTraining(survival);
    // The survival display has to go before the boss dungeon's, or the two would be checked on top
    // of each other.
    survival.GetNode().SetActive(false);
    CheckRumble();
}

// The video's twin says the same word: the two captions have one size and one line, whatever the language; so do the
// revival's two offers, one of which stands beside the video's icon.
TEST_P(Layout, TheTwoOffersOfARebirthOrARevivalSayTheirWordAlike) {
    // Hands out a reference into the label, so the sizes and lines are compared before the popup
    // closes.
    const auto layout = [&](std::string_view target) -> const engine::TextLayout& {
        return driver.WaitFor(target, 0).Get<engine::Label>()->Layout();
    };
    for (const auto& [popup, video, other] :
         {std::tuple{"UI_Rebirth", "Watch", "Start"}, {"UI_Revival", "Watch", "Revive"}}) {
        // The name is a plain character pointer; wrapping one side compares the text and not the
        // addresses.
        if (popup == std::string_view("UI_Rebirth"))
            hud->OnClickRebirth();
        else
            Open<UIRevival>(UI_REVIVAL).SetInfo();
        Wait(0.6f);
        const std::string at(popup);
        const engine::TextLayout &watch = layout(at + "/" + video + "/Text"),
                                 &start = layout(at + "/" + other + "/Text");
        EXPECT_EQ(watch.FontSize(), start.FontSize()) << popup;
        EXPECT_EQ(watch.Lines().size(), 1u) << popup;
        EXPECT_EQ(start.Lines().size(), 1u) << popup;
        CloseTop();
    }
}

// A caption beside an icon keeps a step of the design clear of it, however long the language makes it.
TEST_P(Layout, TheTrainingsSkipKeepsItsWordClearOfItsIcon) {
    auto& training = Stack<UITrainingMode>("TrainingModeUI");
    training.SetUIMode(hud, nullptr);
    Wait(0.2f);
    const engine::Node& skip = driver.WaitFor("TrainingModeUI/Skip", 0);
    const engine::Label& caption = *skip.FindChild("Text")->Get<engine::Label>();
    // The caption has a node of its own, so its rectangle is carried through world space into that
    // of the button, where the icon is measured too.
    const engine::Rect words = engine::Around(caption.TextRect(), [&](const engine::Vec3& point) {
        return engine::Vec2(skip.ToLocal(caption.GetNode().ToWorld(point)));
    });
    const engine::Rect icon = CoveredRect(*skip.FindChild("Icon"), skip);
    // An icon from 10 to 40 would need the words to begin at 48 or later.
    EXPECT_GE(words.x - (icon.x + icon.width), 8) << caption.PlainText();
}

// Seven languages times two states of the player make 14 runs of each test.
INSTANTIATE_TEST_SUITE_P(Battle, Layout,
                         testing::Combine(testing::Values(LanguageEnglish, LanguageKorean, LanguageChinaSim,
                                                          LanguageChinaTrad, LanguageRussia, LanguageIndonesia,
                                                          LanguageVietnam),
                                          testing::Bool()));

}  // namespace
