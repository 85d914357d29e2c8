/*
 * Shows a fixture with one untranslated label in every language and expects the layout check to
 * name it in each but English.
 */
#include "data/CorvaneDataManager.h"
#include "data/text/LanguageCode.h"
#include "support/GameLayout.h"
#include "support/TestScreens.h"
#include "support/TestWorld.h"

namespace {

using ForeignText = ScreenTest;

TEST_F(ForeignText, FindsTheLabelLeftInEnglishInEveryOtherLanguage) {
    engine::Node& screen = SpawnTemplate("UI/Fixtures/Layout/ForeignWords");
    // The report begins with the screen's name, so the name is set here.
    screen.SetName("ForeignWords");
    InEveryLanguage([&] {
        driver.Step();
        const rtDataEnum::TABLE language = CorvaneDataManager::GetLanguage();
        // Stays empty for English. The whole list is compared, so any further complaint fails too.
        std::vector<std::string> expected;
        if (language != rtDataEnum::TABLE::LanguageEnglish)
            expected.push_back(engine::Format("ForeignWords/Untranslated: \"Spoils\" is not in {0}",
                                              LanguageCode::TableToCode(language)));
        EXPECT_EQ(CheckGameLayout(&screen), expected) << LanguageCode::TableToCode(language);
    });
}

}  // namespace
