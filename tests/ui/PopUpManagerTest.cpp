/*
 * Puts the popup manager through opening, stacking, queueing and closing, and checks that its
 * owner is paused by the first popup and resumed after the last. The owner's calls are collected
 * in the string events, where "pause resume " stands for one full cycle. A popup that is closing
 * still exists for a while, so several checks act within that time: it must ignore presses, yet
 * can be opened again.
 */
#include "PopUpScene.h"
#include "engine/widgets/Inspection.h"
#include "ui/messages/UIMessage.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/popups/UIDebugString.h"
#include "ui/popups/UIScreenBlock.h"

using engine::Vec3;

namespace {

using PopUps = PopUpScene;

TEST_F(PopUps, StackInPlaceAndDepthAndTellTheOwnerOfTheFirstAndTheLast) {
    // An id that the manager has no popup for gives null and leaves the stack as it was.
    EXPECT_EQ(manager.OpenPopUpUI(UI_HERO), nullptr);
    UIPopUp* first = manager.OpenPopUpUI(UI_MESSAGEBOX_YSENO);
    UIPopUp* second = manager.OpenPopUpUI(UI_DEBUG_STRING);
    UIPopUp* third = manager.OpenPopUpUI(UI_SCREEN_BLOCK);
    // Each place in the stack lies 2000 lower and 10 deeper than the one before: the third is at 3
    // x -2000 and 200 + 2 x 10.
    EXPECT_EQ(first->GetUIPos(), Vec3(0, -2000, 0));
    EXPECT_EQ(third->GetUIPos(), Vec3(0, -6000, 0));
    EXPECT_EQ(first->GetDepth(), 200);
    EXPECT_EQ(third->GetDepth(), 220);
    driver.Wait(1);
    // The screen block on top covers the first popup's button.
    EXPECT_FALSE(driver.CanTap("Close"));

    // Closes the middle one, which must not disturb the top. The owner hears nothing until the
    // last popup has gone.
    second->CloseWindow();
    EXPECT_EQ(manager.GetTopPopUpUI(), third);
    UIScreenBlock::Hide();
    EXPECT_EQ(manager.GetTopPopUpUI(), first);
    EXPECT_EQ(events, "pause ");
    driver.Tap("Close");
    driver.Wait(1);
    EXPECT_EQ(events, "pause resume ");
    EXPECT_TRUE(first->IsClosing());
    // With nothing open the key is reported as unused. The popup opened next is the same object as
    // before.
    EXPECT_FALSE(manager.UpdateAndroidKey(AKR_Back));
    EXPECT_EQ(manager.OpenPopUpUI(UI_MESSAGEBOX_YSENO), first);
}

TEST_F(PopUps, AnEffectCameraLiesOneAbove) {
    UIPopUp* popup = manager.OpenPopUpUI(UI_SCREEN_BLOCK);
    // The return value is the highest depth in use: 300 without an effect camera, 201 with one at
    // 200. The popup's own depth stays 200.
    EXPECT_EQ(popup->SetPosAndDepth({}, 300), 300);
    popup->m_PopupEffectCamera = &engine::CreateNode("Effects").Add<engine::Camera>();
    EXPECT_EQ(popup->SetPosAndDepth({}, 200), 201);
    EXPECT_EQ(popup->GetDepth(), 200);
}

TEST_F(PopUps, OneThatIsClosingTakesNoPressesAndCanBeOpenedAgain) {
    int paid = 0;
    const auto pay = [&paid](UIMessageBox* box) {
        ++paid;
        box->Close();
    };
    UIMessageBox* box = UIMessageBox::Show(UI_MESSAGEBOX_YSENO, "Shop", "Buy?", "", pay);
    driver.Wait(1);
    const engine::Vec2 yes = driver.PositionOf(*driver.Find("Yes"));
    driver.TapAt(yes);
    driver.TapAt(yes);
    EXPECT_EQ(paid, 1);

    // Still counted as opened while it closes. Opening it now cancels the close and keeps the pay
    // callback, so the next Yes pays again, and the owner sees no second pause.
    ASSERT_TRUE(box->IsOpened());
    manager.OpenPopUpUI(UI_MESSAGEBOX_YSENO);
    driver.Wait(1);
    driver.Tap("Yes");
    driver.Wait(1);
    EXPECT_EQ(paid, 2);
    EXPECT_EQ(events, "pause resume ");
}

TEST_F(PopUps, ThoseThatWantAnEmptyScreenWaitTheirTurnOnce) {
    UIScreenBlock::Show();
    UIPopUp* first = manager.OpenPopUpUI(UI_DEBUG_STRING, true);
    // Asked for twice while waiting, it is still shown once: the message box follows it directly.
    manager.OpenPopUpUI(UI_DEBUG_STRING, true);
    UIPopUp* second = manager.OpenPopUpUI(UI_MESSAGEBOX_YSE, true);
    // Each Back closes the current popup and lets the next in line open. The null at the end
    // stands for an empty stack.
    for (UIPopUp* next : {first, second, static_cast<UIPopUp*>(nullptr)}) {
        driver.Wait(1);
        EXPECT_TRUE(!next || !next->IsOpened());
        EXPECT_TRUE(manager.UpdateAndroidKey(AKR_Back));
        driver.Wait(1);
        EXPECT_EQ(manager.GetTopPopUpUI(), next);
    }
}

TEST_F(PopUps, RandomUseNeverLeavesTheStackStuckOrTheOwnerPaused) {
    const UI_ID ids[] = {UI_MESSAGEBOX_YSENO, UI_MESSAGEBOX_YSE, UI_DEBUG_STRING, UI_SCREEN_BLOCK};
    for (int round = 0; round < 30; ++round) {
        for (int i = 0; i < 60; ++i) {
            // There are four ids, so the draw has to stay within 0 to 3.
            const UI_ID id = ids[engine::RandomInt(0, 4)];
            const int action = engine::RandomInt(0, 12);
            if (action < 3) manager.OpenPopUpUI(id, action == 0);
            if (action == 3 && i % 4 == 0) UIMessageString::Show("Note", i % 8 == 0);
            if (action == 4 && manager.GetPopUpUI(id)) manager.GetPopUpUI(id)->Close();
            if (action == 5 || action == 6) manager.UpdateAndroidKey(AKR_Back);
            if (action == 7 || action == 8) driver.TapAt({100, -132});
            if (action > 8) driver.Step(engine::RandomInt(1, 6));
        }
        // One Back per frame for 150 frames clears the open popups as well as those still waiting
        // for their turn.
        for (int frame = 0; frame < 150; ++frame, driver.Step()) manager.UpdateAndroidKey(AKR_Back);
        ASSERT_EQ(manager.GetTopPopUpUI(), nullptr);
        ASSERT_THAT(engine::VisibleLabels(), testing::IsEmpty());
        ASSERT_TRUE(events.ends_with("resume "));
        // No two pauses in a row, together with a final resume, means that the owner is never left
        // paused.
        ASSERT_FALSE(engine::Contains(events, "pause pause"));
    }
}

TEST_F(PopUps, TheQuitBoxIgnoresTheBackKeyAndQuitsOnYes) {
    driver.Press({}, engine::Key::Escape);
    EXPECT_EQ(AndroidKeyManager::CheckKey(), AKR_Back);
    driver.Press({}, engine::Key::Home);
    EXPECT_EQ(AndroidKeyManager::CheckKey(), AKR_Home);

    for (const char* answer : {"No", "Yes"}) {
        EXPECT_FALSE(driver.GetWorld().IsQuitRequested());
        // For 20 frames both the key and the quit request arrive in each frame, and the question
        // must still be standing afterwards.
        for (int frame = 0; frame < 20; ++frame, driver.Step()) {
            manager.UpdateAndroidKey(AKR_Back);
            AndroidKeyManager::MessageApplicationQuit();
        }
        EXPECT_TRUE(driver.Shows("Do you want to quit the game?"));
        // "No" comes first: the check at the top of the second round shows that it did not quit.
        driver.Tap(answer);
        driver.Wait(1);
    }
    EXPECT_TRUE(driver.GetWorld().IsQuitRequested());
}

TEST_F(PopUps, TheDebugWindowCollectsLines) {
    auto* debug = manager.OpenPopUpUI<UIDebugString>(UI_DEBUG_STRING);
    debug->SetInfo("one");
    // Empties the window, so "one" is gone. Each later line is added after a line break, which is
    // why the text begins with one.
    debug->SetInitString();
    debug->SetInfo("two");
    debug->SetInfo("three");
    driver.Wait(1);
    EXPECT_NE(driver.Find("\ntwo\nthree"), nullptr);
}

}  // namespace
