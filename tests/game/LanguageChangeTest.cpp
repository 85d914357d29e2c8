/*
 * Picks Russian by taps and expects the campsite's text in it at once, then again after a second
 * ReachCampsite with no new WriteSave.
 */
#include "PlayedGame.h"

namespace {

using LanguageChange = PlayedGame;

TEST_F(LanguageChange, RedrawsTheCampsiteAndSurvivesARestart) {
    WriteSave();
    ReachCampsite();
    for (const char* target : {"Options", "Choose", "Русский", "OK"}) game->Tap(target);
    game->Wait(2);
    EXPECT_TRUE(game->Shows("Лагерь"));

    ReachCampsite();
    EXPECT_TRUE(game->Shows("Лагерь"));
    EXPECT_FALSE(game->Shows("Campsite"));
}

}  // namespace
