/*
 * Exercises two overlays stacked over the battle HUD: the survival strip with its target bar, and
 * the training that hands the player one control at a time. The fixture shows the HUD first and
 * stacks the survival overlay on it; training is added later, because it is given both of the
 * others. Callbacks go through Note, so tests compare the order of the collected events with the
 * order of the taps.
 */
#include "screens/battle/BattleScreens.h"
#include "screens/battle/overlays/UISurvivalMode.h"
#include "screens/battle/overlays/UITrainingMode.h"
#include "ui/options/OptionManager.h"

namespace {

class Overlays : public BattleScreens {
protected:
    Overlays() {
        ShowHud();
        survival = &Stack<UISurvivalMode>("SurvivalModeUI");
    }
    UITrainingMode& StartTraining() {
        auto& training = Stack<UITrainingMode>("TrainingModeUI");
        training.SetUIMode(hud, survival);
        training.SetEvent(Note("phase"), Note("guided skill"), Note("skip"));
        training.InitPlayerUnitInfo(MakeHero(), GMT_TRAINING);
        return training;
    }
    /// Taps through the lines, and answers who spoke: 'H' for the hero and 'M' for the mentor.
    std::string Listen() {
        std::string speakers;
        // A tap in the middle moves the talk on, and the loop ends once no Speech node is left, so
        // silence gives an empty string. A line without a Speech/Hero node counts as the mentor's.
        for (; driver.Find("Speech"); driver.TapAt({0, 0})) speakers += driver.Find("Speech/Hero") ? 'H' : 'M';
        return speakers;
    }

    UISurvivalMode* survival;
};

TEST_F(Overlays, TheStripShowsTheDaysAroundAndMarksTheBosses) {
    SetTuning("SurvivalModeBossStageCount", 3);
    survival->SetSurvivalLiveDay(1);
    // On day 1 the place Day2 is today, so the two before it would be days -1 and 0 and stay
    // hidden. Day4 then stands for day 3, the first multiple of the boss interval.
    EXPECT_FALSE(driver.Find("Day0") || driver.Find("Day1"));
    EXPECT_EQ(Text("Day2/Number"), "1");
    EXPECT_TRUE(driver.Find("Day4/Boss") && !driver.Find("Day3/Boss"));

    const bool before = OptionManager::GetBossAutoSpawn();
    driver.Tap("AutoBoss");
    EXPECT_NE(OptionManager::GetBossAutoSpawn(), before);
    EXPECT_NE(driver.Find("AutoBoss/Check") != nullptr, before);
}

TEST_F(Overlays, TheTargetBarStaysWithinItsEnds) {
    // Twelve of ten is cut to a full bar, and a goal of zero must give an empty bar although no
    // ratio exists.
    survival->UpdateStageGamePoint(12, 10);
    EXPECT_EQ(Text("Target/Text"), "Monsters 10/10");
    EXPECT_EQ(Fill("Target"), 1);
    survival->UpdateStageGamePoint(0, 0);
    EXPECT_EQ(Fill("Target"), 0);
    survival->UpdateStageBonusTime(7.5f, 30);
    EXPECT_EQ(Text("Target/Text"), "Time left : 7.5");
    EXPECT_EQ(Fill("Target"), 0.25f);
    survival->UpdateStageBonusTime(0, 0);
    EXPECT_EQ(Fill("Target"), 0);
}

TEST_F(Overlays, TheBackKeyDoesNothingDuringATutorialLead) {
    UIMode& lead = StartTraining();
    survival->SetUITutorialLead(&lead);
    // Disabling the lead does not free the back key; it stays blocked until the lead's node is
    // inactive.
    lead.SetEnabled(false);
    driver.PressBack();
    Wait(0.5f);
    EXPECT_FALSE(IsAnyPopupOpen());
    lead.GetNode().SetActive(false);
    driver.PressBack();
    Wait(0.5f);
    EXPECT_TRUE(IsAnyPopupOpen());
}

TEST_F(Overlays, EachTrainingStepSpeaksAndThenTakesOnlyItsOwnControl) {
    Have(GAT_POTION, 3);
    Have(GAT_HOLYBULLET, 3);
    UITrainingMode& training = StartTraining();
    training.ActiveTutorialPhase(TP_NormalAttack);
    EXPECT_FALSE(training.GetActive());
    training.ActiveTutorialPhase(TP_Ready);
    EXPECT_EQ(Listen(), "MHM");

    const struct {
        TutorialPhase phase;
        const char *speakers, *control;
    } steps[] = {{TP_SkillAttack, "HM", "Skill0"},
                 {TP_UsePotion, "M", "AdventureModeUI/Potion"},
                 {TP_UseHolyBullet, "M", "AdventureModeUI/HolyBullet"},
                 {TP_Boss, "MH", "CallBoss"},
                 {TP_Done, "HM", "AdventureModeUI/Campsite"}};
    for (auto [step, speakers, control] : steps) {
        training.ActiveTutorialPhase(step);
        EXPECT_EQ(Listen(), speakers);
        EXPECT_FALSE(driver.CanTap("HeroMenu"));
        EXPECT_TRUE(training.GetActive() && driver.Find("TrainingPointer"));
        driver.TapAt(Place(control));
        EXPECT_FALSE(training.GetActive() || driver.Find("TrainingPointer"));
    }
    EXPECT_THAT(events, ElementsAre("phase 1", "phase 3", "guided skill 0", "phase 4", "phase 5", "holy 1", "phase 6",
                                    "phase 7"));
    // Drinking leaves no event, so the potion step is proven by the stock falling from 3 to 2.
    EXPECT_EQ(player.GetPotionItem()->GetItemCount(), 2);
}

TEST_F(Overlays, TheTrainingIsSkippedOnceAndOnlyWhenConfirmed) {
    StartTraining().ActiveTutorialPhase(TP_Ready);
    driver.Tap("TrainingModeUI/Skip");
    // Both answers are tapped twice, so a second tap must neither reopen the question nor skip
    // again.
    DoubleTap("No");
    EXPECT_THAT(events, IsEmpty());
    driver.Tap("TrainingModeUI/Skip");
    DoubleTap("Quit");
    EXPECT_THAT(events, ElementsAre("skip"));
    EXPECT_FALSE(driver.Find("Speech") || driver.Find("TrainingModeUI/Skip"));
}

}  // namespace
