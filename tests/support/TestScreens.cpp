/*
 * Plugs the game into a test world and works its popups through the driver. The fixture builds the
 * world, the popup manager and the new player, in that order, and the helpers then reach the
 * popups through the global manager. After each test the log must hold no errors.
 */
#include "support/TestScreens.h"

#include "app/Game.h"
#include "data/CorvaneDataManager.h"
#include "data/text/LanguageCode.h"
#include "engine/widgets/Inspection.h"
#include "support/GameLayout.h"
#include "support/TestPlayer.h"
#include "ui/root/UIManager.h"

namespace {

const char* ScreenshotFolder() { return std::getenv("QUORVI_SCREENSHOTS"); }

PlayerGameInfo& SetUpGame(engine::World& world) {
    PlugGame(world);
    engine::CreateNode("Popups").Add<PopUpManager>();
    return StartNewGame();
}

/// Changes the language as the options do: the popups are told first, then the screens under them.
void SwitchTo(rtDataEnum::TABLE language, engine::Driver& driver) {
    CorvaneDataManager::LoadLanguageData(language, true);
    PopUpManager* popups = PopUpManager::Instance();
    const engine::RunningRoutine change = popups->StartRoutine(popups->LanguageChange());
    driver.WaitUntil([&] { return change.IsDone(); }, "the popups to change language");
    // A scene without root screens has no UIManager, and then the popups are all there is to
    // change.
    if (UIManager* root = UIManager::Instance()) {
        const engine::RunningRoutine screens = root->StartRoutine(root->LanguageChange());
        driver.WaitUntil([&] { return screens.IsDone(); }, "the screens to change language");
    }
}

}  // namespace

// The class declares the driver before the player, so the world exists by the time the game is
// plugged into it.
ScreenTest::ScreenTest() : driver(TestSettings(ScreenshotFolder() != nullptr)), player(SetUpGame(driver.GetWorld())) {}

void ScreenTest::TearDown() { EXPECT_THAT(driver.GetLog().Errors(), testing::IsEmpty()); }

bool ScreenTest::IsOpen(UI_ID eUIID) {
    // A null popup counts as closed.
    const UIPopUp* popup = PopUpManager::Instance()->GetPopUpUI(eUIID);
    return popup && popup->IsOpened();
}

void ScreenTest::Inspect(std::string_view name) {
    driver.Wait(0.6f);
    const std::string title = engine::Format("{0}-{1}", name, CorvaneDataManager::GetLanguage());
    // An expectation does not stop the test, so a bad layout still gets its picture.
    EXPECT_THAT(CheckGameLayout(), testing::IsEmpty()) << title;
    if (ScreenshotFolder()) driver.SaveScreenshot(engine::Format("{0}/{1}.png", ScreenshotFolder(), title));
}

void ScreenTest::InEveryLanguage(const std::function<void()>& body) {
    for (const rtDataEnum::TABLE language : LanguageCode::m_arrayLanguage) {
        SwitchTo(language, driver);
        body();
    }
    SwitchTo(rtDataEnum::TABLE::LanguageEnglish, driver);
}
