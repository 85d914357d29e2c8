#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "PlayedGame.h"
#include "RealProgram.h"
#include "data/CorvaneDataManager.h"
#include "data/serializers/SerializerLib.h"
#include "engine/platform/Cipher.h"
#include "online/cloud/CloudDataManager.h"
#include "support/GameLayout.h"
#include "support/SmallDisk.h"

namespace {

/// What the player is told when the save cannot be read or written.
class SaveTrouble : public PlayedGame {};

/// What a failure prints of a file, which is too long to print whole.
std::string Digest(const std::optional<engine::Bytes>& bytes) {
    return bytes ? engine::ToHex(engine::Md5(*bytes)) : "nothing";
}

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

TEST_F(SaveTrouble, WhereAnUnreadableSaveIsKeptIsReadBeforeTheCloudsChoice) {
    WriteSave([](PlayerGameInfo& record) {
        record.SetUniqueID("2122ABCDEFGHIJKL");
        record.GetGameData()->m_nSurvivalStageLiveDay = 5;
    });
    ASSERT_TRUE(m_folder.Write("Cloud/LastQuorviData", *m_folder.Read("playergame.bytes")));
    m_folder.Write("playergame.bytes", SerializerLib::EncryptByte("{\"AccrueGold\": 5,"));
    Launch();
    game->WaitFor("GameStart", 60);
    game->WaitUntil([] { return CloudDataManager::Instance()->GetCloudDataComplete(); }, "the cloud check");
    game->Wait(2);
    // The cloud's choice, whose either answer replaces a copy, waits for the message to be read.
    ASSERT_TRUE(IsOpen(UI_MESSAGEBOX_YSE));
    EXPECT_TRUE(game->Shows("could not be read"));
    EXPECT_FALSE(IsOpen(UI_CLOUDDATA)) << game->DescribeScreen();
    game->Tap("OK");
    game->WaitUntil([] { return IsOpen(UI_CLOUDDATA); }, "the cloud's choice");
    EXPECT_FALSE(IsOpen(UI_MESSAGEBOX_YSE));
}

TEST_F(SaveTrouble, ADownloadOntoAFullDiskSaysThatTheDiskIsFull) {
    // Another device's day 5 in the cloud, and a new game on this one.
    WriteSave([](PlayerGameInfo& record) {
        record.SetUniqueID("2122ABCDEFGHIJKL");
        record.GetGameData()->m_nSurvivalStageLiveDay = 5;
    });
    const engine::Bytes cloudCopy = *m_folder.Read("playergame.bytes");
    for (const char* language : {"English", "Russian"}) {
        SCOPED_TRACE(language);
        const SmallDisk disk(1 << 20);
        ASSERT_TRUE(disk.IsMounted()) << "mounting a small file system takes root, or unshare --map-root-user --mount";
        ASSERT_TRUE(disk.Files().Write("Cloud/LastQuorviData", cloudCopy));
        m_settings.world.dataFolder = disk.Root();
        m_settings.world.device.language = language;
        Launch();
        game->WaitUntil([] { return IsOpen(UI_CLOUDDATA); }, "the cloud's choice");
        game->Wait(1);
        game->Tap("UI_MessageString/OK");
        game->Wait(1);
        disk.Fill();
        game->Tap("Download");
        game->Tap("Apply");
        game->Tap("Yes");
        game->Wait(1);
        if (std::string_view(language) == "English") {
            EXPECT_TRUE(game->Shows("its disk is full")) << game->DescribeScreen();
        }
        EXPECT_FALSE(game->Shows(CorvaneDataManager::ToLocalize("$strKey_UI_CloudData_Download_Fail")))
            << game->DescribeScreen();
        EXPECT_TRUE(game->Shows(CorvaneDataManager::ToLocalize("$strKey_UI_CloudData_Download_DiskFull")));
        EXPECT_THAT(CheckGameLayout(), testing::IsEmpty());
        Picture(engine::Format("DiskFullDownload{0}", language));
        EXPECT_EQ(Record().GetSurvivalModeLiveDay(), 1);
        EXPECT_EQ(Digest(disk.Files().Read("Cloud/LastQuorviData")), Digest(cloudCopy));
        // The disk's refusals are in the log; the player has been told.
        game->GetLog().Clear();
        Close();
    }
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

TEST_F(SaveTrouble, ADataFolderMovedAwayIsToldAndNeitherMadeAgainNorSharedWithAnotherCopy) {
    for (const char* language : {"English", "Russian"}) {
        SCOPED_TRACE(language);
        m_settings.world.device.language = language;
        StartDay(3);
        const std::string root = m_folder.Root(), moved = root + ".moved";
        const engine::Bytes saved = *m_folder.Read("playergame.bytes");
        std::filesystem::rename(root, moved);
        Record().SaveDataEverywhere();
        game->Wait(1);
        ASSERT_TRUE(IsOpen(UI_MESSAGEBOX_YSE));
        if (std::string_view(language) == "English") {
            EXPECT_TRUE(game->Shows("was moved or deleted")) << game->DescribeScreen();
        }
        EXPECT_TRUE(game->Shows(root));
        EXPECT_THAT(CheckGameLayout(), testing::IsEmpty());
        Picture(engine::Format("FolderGone{0}", language));
        EXPECT_FALSE(std::filesystem::exists(root));
        // Another copy of the game, started on the same path, has it to itself.
        {
            const engine::FolderLock other(root);
            Record().SaveDataEverywhere();
            game->Wait(31);
            EXPECT_TRUE(engine::Folder(root).List().empty());
        }
        EXPECT_EQ(engine::ReadFile(moved + "/playergame.bytes"), saved);
        // The refused writes are in the log; the player has been told.
        game->GetLog().Clear();
        Close();
        std::filesystem::remove_all(root);
        std::filesystem::rename(moved, root);
    }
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
        EXPECT_THAT(CheckGameLayout(), testing::IsEmpty());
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
        EXPECT_THAT(CheckGameLayout(), testing::IsEmpty());
        Picture(engine::Format("UnmovableCloud{0}", language));

        // Whatever the new game does, neither file changes, and no box gives the wrong reason.
        Record().SetTutorialComplete(FTP_Training);
        Record().SaveDataEverywhere();
        game->Wait(1);
        EXPECT_FALSE(IsOpen(UI_MESSAGEBOX_YSE)) << game->DescribeScreen();
        EXPECT_EQ(Digest(disk.Files().Read("Cloud/LastQuorviData")), Digest(cloudCopy));
        EXPECT_EQ(Digest(disk.Files().Read("playergame.bytes")), Digest(damaged));
        // The save that could not be saved over is in the log; the player has been told.
        game->GetLog().Clear();
        Close();
        SetImmutable(save, false);
    }
}

/// The same, met on the real program by clicks: the box at the title closed, then upload, apply and yes where the
/// cloud's choice offers them, as the player did; then through the intro and out of the training to the campsite.
TEST_F(SaveTrouble, OnTheRealProgramTheWayToTheCampsiteLeavesTheCloudCopyWhole) {
    const std::string program = engine::ProgramFolder() + "/quorvi";
    ASSERT_TRUE(std::filesystem::exists(program)) << "the game has not been built beside the tests";
    const VirtualDisplay display;
    ASSERT_FALSE(display.Name().empty()) << "no display server can be started";
    WriteSave([](PlayerGameInfo& record) {
        record.SetUniqueID("2122ABCDEFGHIJKL");
        record.GetGameData()->m_nSurvivalStageLiveDay = 5;
    });
    const engine::Bytes cloudCopy = *m_folder.Read("playergame.bytes");
    const engine::TemporaryFolder cloud;
    ASSERT_TRUE(cloud.Write("LastQuorviData", cloudCopy));
    const SmallDisk disk(16 << 20);
    ASSERT_TRUE(disk.IsMounted()) << "mounting a small file system takes root, or unshare --map-root-user --mount";
    const engine::Bytes damaged = SerializerLib::EncryptByte("{\"AccrueGold\": 5,");
    const std::string save = disk.Root() + "/playergame.bytes";
    ASSERT_TRUE(disk.Files().Write("playergame.bytes", damaged));
    ASSERT_TRUE(SetImmutable(save, true)) << "the file system does not keep a file immutable";

    // What the program says is kept, for a start that ends before its log begins.
    const engine::TemporaryFolder output;
    pid_t game = Start({program, "--data", disk.Root(), "--cloud-folder", cloud.Root(), "--size",
                        engine::Format("{0}x{1}", kWidth, kHeight)},
                       {{"DISPLAY", display.Name()}, {"SDL_AUDIODRIVER", "dummy"}}, -1, output.Root() + "/said");
    // A test that stops early takes the program with it.
    const std::unique_ptr<const pid_t, void (*)(const pid_t*)> running(&game, [](const pid_t* child) {
        if (*child > 0 && kill(*child, SIGKILL) == 0) Finish(*child);
    });
    // The program runs on real time, so its log tells when it has come so far.
    const auto logged = [&](std::string_view line, int times, int seconds) {
        for (int tries = 0;; ++tries) {
            const std::string log = disk.Files().Read("quorvi.log").value_or("");
            int found = 0;
            for (size_t at = log.find(line); at != log.npos; at = log.find(line, at + 1)) ++found;
            if (found >= times) return true;
            if (tries >= seconds * 10) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    };
    // The end of the program's log, which tells how far it came when a step is not reached.
    const auto logEnd = [&] {
        const std::string log = disk.Files().Read("quorvi.log").value_or("");
        constexpr size_t kTail = 3000;
        return "\nThe log ends:\n" + log.substr(log.size() > kTail ? log.size() - kTail : 0) + "\nThe program said:\n" +
               output.Read("said").value_or("");
    };
    const auto pause = [](double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); };
    // Clicks these places in turn, again and again, until the log tells of the next step.
    const auto clickUntil = [&](const std::vector<std::pair<int, int>>& places, std::string_view line, int times) {
        for (int round = 0; round < 40 && !logged(line, times, 0); ++round) {
            for (const auto& [x, y] : places) {
                Click(display, static_cast<float>(x), static_cast<float>(y));
                pause(1.5);
            }
        }
        return logged(line, times, 0);
    };
    ASSERT_TRUE(logged("cannot be read, nor set aside", 1, 120)) << logEnd();
    ASSERT_TRUE(logged("Signed in!", 1, 60)) << logEnd();
    pause(3);
    // The box at the title, then upload, apply and yes.
    for (const auto& [x, y] : {std::pair{0, -130}, {-172, -312}, {0, -486}, {144, -136}}) {
        Click(display, x, y);
        pause(1);
    }
    // The title and the intro's pages, up to the training.
    EXPECT_TRUE(clickUntil({{0, -200}}, "LoadingManager.Loading() - exit", 1))
        << "the training did not begin" << logEnd();
    pause(3);
    // Out of it by its skip button and the question's quit; the campsite asks again whether this build is the latest.
    EXPECT_TRUE(clickUntil({{236, 580}, {144, -136}}, "check version", 2))
        << "the campsite was not reached" << logEnd();
    pause(2);
    kill(game, SIGTERM);
    EXPECT_TRUE(WIFEXITED(Finish(std::exchange(game, -1))));

    EXPECT_EQ(Digest(cloud.Read("LastQuorviData")), Digest(cloudCopy));
    EXPECT_EQ(Digest(disk.Files().Read("playergame.bytes")), Digest(damaged));
    SetImmutable(save, false);
}

}  // namespace
