#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <filesystem>

#include "PlayedGame.h"
#include "data/serializers/SerializerLib.h"
#include "online/cloud/CloudDataManager.h"
#include "support/SmallDisk.h"

namespace {

/// What the player is told when the save cannot be read or written.
class SaveTrouble : public PlayedGame {};

/// Makes a file immutable or not, as chattr does: not even the super-user may then write, rename or remove it.
bool SetImmutable(const std::string& path, bool immutable) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    int flags = 0;
    bool done = file >= 0 && ioctl(file, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ioctl(file, FS_IOC_SETFLAGS, &flags) == 0;
    if (file >= 0) close(file);
    return done;
}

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

TEST_F(SaveTrouble, AnUnreadableSaveThatCannotBeSetAsideIsToldAndNeverStandsInForTheCloudCopy) {
    // The player's own day 5, in the cloud of this account.
    WriteSave([](PlayerGameInfo& record) {
        record.SetUniqueID("2122ABCDEFGHIJKL");
        record.GetGameData()->m_nSurvivalStageLiveDay = 5;
    });
    const engine::Bytes cloudCopy = *m_folder.Read("playergame.bytes");
    const engine::Bytes damaged = SerializerLib::EncryptByte("{\"AccrueGold\": 5,");
    for (const char* language : {"English", "Russian"}) {
        SCOPED_TRACE(language);
        const SmallDisk disk(1 << 20);
        ASSERT_TRUE(disk.IsMounted()) << "mounting a small file system takes root, or unshare --map-root-user --mount";
        const std::string save = disk.Root() + "/playergame.bytes";
        ASSERT_TRUE(disk.Files().Write("Cloud/LastQuorviData", cloudCopy));
        ASSERT_TRUE(disk.Files().Write("playergame.bytes", damaged));
        ASSERT_TRUE(SetImmutable(save, true)) << "the file system does not keep a file immutable";
        m_settings.world.dataFolder = disk.Root();
        m_settings.world.device.language = language;

        Launch();
        game->WaitFor("GameStart", 60);
        ASSERT_TRUE(IsOpen(UI_MESSAGEBOX_YSE)) << game->DescribeScreen();
        EXPECT_TRUE(game->Shows(save)) << game->DescribeScreen();
        if (std::string_view(language) == "English") {
            EXPECT_TRUE(game->Shows("could not be read"));
        }
        Picture(engine::Format("Unmovable{0}", language));
        game->Tap("OK");
        game->WaitUntil([] { return !IsOpen(UI_MESSAGEBOX_YSE); }, "the box to close");

        // The check of the cloud has run, and offers no new game in place of the player's day 5.
        game->WaitUntil([] { return CloudDataManager::Instance()->GetCloudDataComplete(); }, "the cloud check");
        game->Wait(2);
        EXPECT_FALSE(IsOpen(UI_CLOUDDATA)) << game->DescribeScreen();
        // Asked for, the cloud says again why it cannot be matched.
        CloudDataManager::Instance()->OnCloudDataSyc();
        game->Wait(1);
        EXPECT_FALSE(IsOpen(UI_CLOUDDATA)) << game->DescribeScreen();
        EXPECT_TRUE(game->Shows(save)) << game->DescribeScreen();
        Picture(engine::Format("UnmovableCloud{0}", language));

        // Whatever the new game does, neither file changes, and no box gives the wrong reason.
        Record().SetTutorialComplete(FTP_Training);
        Record().SaveDataEverywhere();
        game->Wait(1);
        EXPECT_FALSE(IsOpen(UI_MESSAGEBOX_YSE)) << game->DescribeScreen();
        EXPECT_EQ(disk.Files().Read("Cloud/LastQuorviData"), cloudCopy);
        EXPECT_EQ(disk.Files().Read("playergame.bytes"), damaged);
        // The save that could not be saved over is in the log; the player has been told.
        game->GetLog().Clear();
        Close();
        SetImmutable(save, false);
    }
}

}  // namespace
