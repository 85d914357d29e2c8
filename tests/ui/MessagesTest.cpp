/*
 * Follows messages, question boxes, notifications and the ticker from opening to closing. The
 * tests open them through the pop-up manager or their own Show functions, let time pass, and check
 * what is on the screen and what the manager still holds open. The event text collected by the
 * scene tells when the game was paused and resumed. Waits are chosen to fall just before or after
 * a change, so changing an animation's length can move them.
 */
#include "PopUpScene.h"
#include "data/text/LanguageCode.h"
#include "engine/widgets/Inspection.h"
#include "presentation/sound/AudioManager.h"
#include "support/GameLayout.h"
#include "ui/messages/UIAlramLevelUp.h"
#include "ui/messages/UIAlramLineMessage.h"
#include "ui/messages/UIMessage.h"
#include "ui/messages/UIMessageBox.h"

namespace {

using Messages = PopUpScene;

TEST_F(Messages, ShowOneAtATimeAndAnswerOnlyOnceOpen) {
    for (const char* text : {"First", "Second"}) UIMessageString::Show(text);
    // Comes while the first message is still opening and has to be ignored, or the second would
    // already be up after the wait.
    manager.GetOpenUIMessage()->OnOk();
    driver.Wait(1);
    EXPECT_TRUE(driver.Shows("First"));
    EXPECT_FALSE(driver.Shows("Second"));

    driver.Tap("OK");
    driver.Wait(1);
    EXPECT_TRUE(driver.Shows("Second"));
    manager.UpdateAndroidKey(AKR_Back);
    driver.Wait(1);
    EXPECT_EQ(manager.GetOpenUIMessage(), nullptr);
    // One resume for each of the two messages closed.
    EXPECT_EQ(events, "resume resume ");
}

TEST_F(Messages, CloseThemselvesTwoSecondsAfterOpeningAlsoAtSpeedZero) {
    driver.GetWorld().GetClock().SetTimeScale(0);
    UIMessageString::Show("Soon gone", true);
    // The two seconds start once the message is open, so 2.1 s after the call it is not closing
    // yet. They run although the game's clock is stopped.
    driver.Wait(2.1f);
    EXPECT_FALSE(manager.GetOpenUIMessage()->IsClosing());
    driver.Wait(0.5f);
    EXPECT_EQ(manager.GetOpenUIMessage(), nullptr);
}

TEST_F(Messages, ABoxLeavesClosingToItsListenerAndForgetsTheLastQuestion) {
    std::string answers;
    // Makes a listener that notes its answer and does nothing else. It does not close the box,
    // which is why the box can be answered twice below.
    const auto note = [&answers](const char* answer) {
        return [&answers, answer](UIMessageBox*) { answers += answer; };
    };
    UIMessageBox* box = UIMessageBox::Show(UI_MESSAGEBOX_YSENO, "Shop", "Sure?", "Buy", note("yes "), note("no "));
    box->SetDisableAndroidKey(true);
    box->SetExitActive(false);
    driver.Wait(1);
    driver.Tap("Buy");
    driver.Tap("No");
    // The back key is switched off for this box, so it neither answers nor closes.
    manager.UpdateAndroidKey(AKR_Back);
    EXPECT_EQ(answers, "yes no ");
    EXPECT_FALSE(box->IsClosing());
    EXPECT_FALSE(driver.CanTap("Close"));

    // The same box asks again. The new question must bring back the close button and the back key,
    // and an empty text for the yes button gives its usual name.
    box->SetInfo("Shop", "Again?", "", note("yes "), note("no "));
    EXPECT_TRUE(driver.Shows("Yes"));
    EXPECT_TRUE(driver.CanTap("Close"));
    // The back key closes the box without calling either listener, so the answers stay as they
    // were.
    manager.UpdateAndroidKey(AKR_Back);
    EXPECT_TRUE(box->IsClosing());
    EXPECT_EQ(answers, "yes no ");
}

TEST_F(Messages, AYesMayHaveASoundOfItsOwn) {
    UIMessageBox::Show(UI_MESSAGEBOX_YSE, "Points", "Apply?")->SetYseSound("FX_bossrumble_pointapply");
    driver.Wait(1);
    driver.Tap("OK");
    // The box's own sound is added to the usual one and does not replace it, and a yes must not
    // sound like closing.
    EXPECT_TRUE(AudioManager::Instance()->IsSoundPlaying("FX_select"));
    EXPECT_TRUE(AudioManager::Instance()->IsSoundPlaying("FX_bossrumble_pointapply"));
    EXPECT_FALSE(AudioManager::Instance()->IsSoundPlaying("FX_button_back_close"));

    // No listener is given here or above, so the boxes close by themselves and nothing is left
    // open at the end.
    UIMessageBox::Show(UI_MESSAGEBOX_YSE, "Points", "Apply?");
    driver.Wait(1);
    EXPECT_TRUE(manager.UpdateAndroidKey(AKR_Back));
    driver.Wait(1);
    EXPECT_EQ(manager.GetTopPopUpUI(), nullptr);
}

TEST_F(Messages, ANotificationWaitsForAnEmptyScreenAndForLeave) {
    int closed = 0;
    UIPopUp* block = manager.OpenPopUpUI(UI_SCREEN_BLOCK);
    // The listener adds to the count only if the notice is not closing yet, so the 1 checked below
    // also proves that it is called before closing begins.
    manager.OpenAlramUI(
        AlramData::CreateAlramLevelUpData(27, 1, [&closed](UIAlram* notice) { closed += !notice->IsClosing(); }));
    block->Close();
    driver.Wait(1);
    // The screen is empty by now, but notifications have not been allowed yet, so this one still
    // waits.
    EXPECT_EQ(manager.GetReserveAlramUICount(), 1);

    SpawnScreen("- {name: Below, TouchArea: {size: 100}}");
    manager.SetUsableAlram(true);
    driver.Wait(1.4f);
    EXPECT_TRUE(driver.Shows("Lv. 27"));
    Keep("LevelUp");
    // Touches pass through the notification to what lies below until OnScreenBlock is called.
    EXPECT_TRUE(driver.CanTap("Below"));
    dynamic_cast<UIAlramLevelUp&>(*manager.GetOpenAlramUI()).OnScreenBlock();
    EXPECT_FALSE(driver.CanTap("Below"));
    EXPECT_EQ(closed, 0);

    driver.Wait(0.4f);
    EXPECT_EQ(closed, 1);
    EXPECT_NE(manager.GetOpenAlramUI(), nullptr) << "it is still fading";
    driver.Wait(0.4f);
    EXPECT_EQ(manager.GetOpenAlramUI(), nullptr);
    EXPECT_EQ(events, "pause resume ");
}

TEST_F(Messages, APlainNotificationFadesInStaysTwoSecondsAndFadesOut) {
    const engine::Node& screen = SpawnScreen(R"(
- {name: Notice, Panel: {}, Animator: {graph: Popup}, UIAlram: {m_panel: .}, children: [{name: Frame, Widget: {}}, {name: Dimmer, Widget: {}}]})");
    auto& notice = PartOf<UIAlram>(screen, "Notice");
    stAlramData data = AlramData::CreateAlramData();
    data.m_eOpenType = AOAT_Fade;
    notice.Init({});
    notice.SetAlramData(data);
    notice.Open();
    // The back key must not shorten a plain notification, whose times below run from its opening.
    notice.UpdateAndroidKey(AKR_Back);
    // Each wait adds to the last. The alphas fit half a second of fading at either end: 0.2 / 0.5
    // is 0.4, and after 2.8 s the fade-out, begun at 2.5 s, has come down to about 0.4.
    for (const auto& [fSeconds, fAlpha] : {std::pair{0.2f, 0.4f}, {2.2f, 1.0f}, {0.4f, 0.45f}}) {
        driver.Wait(fSeconds);
        EXPECT_NEAR(PartOf<engine::Panel>(screen, "Notice").Alpha(), fAlpha, 0.1);
    }
    driver.Wait(0.4f);
    EXPECT_FALSE(notice.IsOpened());
}

TEST_F(Messages, TheTickerGivesEachLineASecondOnTopThenFadesOut) {
    manager.OpenAlramUI(AlramData::CreateAlramLineMessageData("A"));
    auto& ticker = dynamic_cast<UIAlramLineMessage&>(*manager.GetOpenAlramUI());
    // Handed to a ticker that is already open, these two texts wait for their turn.
    ticker.SetInfo("B");
    ticker.SetInfo("C");
    driver.Wait(0.9f);
    EXPECT_FALSE(driver.Shows("B"));
    EXPECT_TRUE(ticker.IsExistReserveMessage("C"));

    driver.Wait(1.7f);
    // By now 2.6 s have passed and all three lines are up. Each new line pushes the older ones
    // down by 27 and makes them fainter.
    for (const auto& [text, y, alpha] : {std::tuple{"C", 0, 0.9f}, {"B", -27, 0.5f}, {"A", -54, 0.2f}}) {
        const engine::Node& line = *driver.Find(text)->Parent();
        EXPECT_FLOAT_EQ(line.LocalPosition().y, y);
        EXPECT_FLOAT_EQ(line.Get<engine::Widget>()->Alpha(), alpha);
    }
    driver.Wait(2.2f);
    EXPECT_NE(manager.GetOpenAlramUI(), nullptr);
    driver.Wait(0.5f);
    EXPECT_EQ(manager.GetOpenAlramUI(), nullptr);
    // Closing keeps the texts the ticker has had. The next opening clears them, so D stands alone
    // and A is forgotten.
    EXPECT_TRUE(ticker.IsExistReserveMessage("B"));

    manager.OpenAlramUI(AlramData::CreateAlramLineMessageData("D"));
    EXPECT_EQ(engine::VisibleLabels().size(), 1u);
    EXPECT_FALSE(ticker.IsExistReserveMessage("A"));
}

// At four frames a second each frame takes exactly a quarter off the least second on top: after four frames it is
// at 0, which is not yet past, so the waiting text shows on the fifth. The last line (C, shown on the tenth frame
// with two seconds to show, a quarter of which that frame already takes) runs out on the 17th, so the fade-out first
// dims the ticker on the 18th.
TEST_F(Messages, TheTickerShowsTheNextTextOnlyOnceTheLeastTimeIsPast) {
    // A quarter of a second has an exact binary value, so no rounding can move a change to the
    // frame before or after.
    driver.GetWorld().SetFrameRate(4);
    manager.OpenAlramUI(AlramData::CreateAlramLineMessageData("A"));
    auto& ticker = dynamic_cast<UIAlramLineMessage&>(*manager.GetOpenAlramUI());
    ticker.SetInfo("B");
    ticker.SetInfo("C");
    std::map<std::string, int> firstFrame;
    int fadeFrame = 0;
    for (int frame = 1; frame <= 17; ++frame) {
        driver.Step();
        // Adding a text that is already in the map changes nothing, so the first frame that showed
        // it is kept.
        for (const char* text : {"B", "C"})
            if (driver.Shows(text)) firstFrame.emplace(text, frame);
        if (!fadeFrame && PartOf<engine::Widget>(ticker.GetNode(), "Lines").Alpha() < 1) fadeFrame = frame;
    }
    EXPECT_EQ(firstFrame, (std::map<std::string, int>{{"B", 5}, {"C", 10}}));
    EXPECT_EQ(fadeFrame, 0);
    driver.Step();
    EXPECT_LT(PartOf<engine::Widget>(ticker.GetNode(), "Lines").Alpha(), 1);
}

TEST_F(Messages, FitInEveryLanguageAndFollowAChange) {
    using CorvaneDataManager::ToLocalize;
    for (const rtDataEnum::TABLE language : LanguageCode::m_arrayLanguage) {
        CorvaneDataManager::LoadLanguageData(language, true);
        // What was built under the previous language has to take up the new one before the layout
        // is checked.
        manager.StartRoutine(manager.LanguageChange());
        manager.OpenAlramUI(AlramData::CreateAlramLevelUpData(999, 1, {}));
        const std::string text = ToLocalize("$strKey_UI_Atrifact_Refresh_Error_Description");
        // Several kinds of message are opened on top of each other with one long text, to put the
        // layout under strain in each language.
        UIMessageBox::Show(UI_MESSAGEBOX_YSE, ToLocalize("$strKey_UI_Warning"), text);
        AndroidKeyManager::MessageApplicationQuit();
        UIMessageString::Show(text);
        driver.Wait(0.5f);
        EXPECT_THAT(CheckGameLayout(), testing::IsEmpty());
        Keep(engine::Format("Messages-{0}", CorvaneDataManager::GetLanguage()));
        EXPECT_EQ(driver.Find("No/Text")->Get<engine::Label>()->Text(), ToLocalize("$strKey_UI_NO"));
        while (UIPopUp* top = manager.GetTopPopUpUI()) top->CloseWindow();
        // Gives the closed messages time to go, so that the next language starts without them.
        driver.Wait(2);
    }
}

}  // namespace
