#include <filesystem>

#include "PlayedGame.h"
#include "data/serializers/SerializerLib.h"

namespace {

/// What the player is told when the save cannot be read or written.
class SaveTrouble : public PlayedGame {};

TEST_F(SaveTrouble, AnUnreadableSaveIsToldOnceWithWhereItIsKept) {
    m_folder.Write("playergame.bytes", SerializerLib::EncryptByte("{\"AccrueGold\": 5,"));
    Launch();
    game->WaitFor("GameStart", 60);
    ASSERT_TRUE(IsOpen(UI_MESSAGEBOX_YSE));
    const std::vector<std::string> kept = m_folder.List();
    const auto keptAs = std::ranges::find_if(kept, [](auto& name) { return name.starts_with("playergame.bytes.un"); });
    ASSERT_NE(keptAs, kept.end());
    EXPECT_TRUE(game->Shows("could not be read"));
    EXPECT_TRUE(game->Shows(m_folder.Root() + "/" + *keptAs));
    Picture("SetAside");
    game->Tap("OK");
    game->WaitUntil([] { return !IsOpen(UI_MESSAGEBOX_YSE); }, "the box to close");

    // The new game starts, and the next start has nothing to tell.
    TouchTitle();
    game->WaitUntil([] { return IsOpen(UI_INTRO); }, "the intro");
    Launch();
    game->WaitFor("GameStart", 60);
    EXPECT_FALSE(IsOpen(UI_MESSAGEBOX_YSE));
}

TEST_F(SaveTrouble, ASaveThatFailsIsToldOnce) {
    StartDay(3);
    // The save cannot replace what now stands in its place.
    m_folder.Remove("playergame.bytes");
    std::filesystem::create_directories(m_folder.Root() + "/playergame.bytes/in the way");
    Record().SaveData();
    game->Wait(1);
    ASSERT_TRUE(IsOpen(UI_MESSAGEBOX_YSE));
    EXPECT_TRUE(game->Shows("could not be saved"));
    EXPECT_TRUE(game->Shows(m_folder.Root()));
    Picture("SaveFailed");
    game->Tap("OK");
    game->WaitUntil([] { return !IsOpen(UI_MESSAGEBOX_YSE); }, "the box to close");
    Record().SaveData();
    game->Wait(1);
    EXPECT_FALSE(IsOpen(UI_MESSAGEBOX_YSE));
    // The failures are in the log; the player has been told, which is all the game can do.
    game->GetLog().Clear();
}

}  // namespace
