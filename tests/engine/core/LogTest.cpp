/*
 * Writes log files under bad conditions: a full disk, a link or a pipe in the file's place, and
 * more lines than one file may hold. Each body opens and writes its log in a child process, and
 * the parent reads the folder once that child has ended.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "engine/core/Log.h"
#include "engine/platform/Files.h"
#include "support/SmallDisk.h"

namespace engine {
namespace {

/// Runs `body` in a child process, whose log file then stays its own; standard error goes nowhere.
void InChild(const std::function<void()>& body) {
    const pid_t child = fork();
    if (child == 0) {
        freopen("/dev/null", "w", stderr);
        body();
        // _exit skips the exit handlers and buffered output inherited from the test program, which
        // the parent will run and write itself.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    // A child ended by a signal fails here too. A failed expectation inside `body` would stay in
    // the child, so bodies only act and the parent does the checking.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

TEST(LogFile, KeepsItsLastLinesWhenTheDiskIsFull) {
    const SmallDisk disk(256 << 10);
    ASSERT_TRUE(disk.IsMounted()) << "mounting a small file system takes root, or unshare --map-root-user --mount";
    InChild([&disk] {
        OpenLogFile(disk.Root() + "/quorvi.log");
        LogInfo("The game starts");
        // From here on the disk has no room to give, so later lines can land only in space the log
        // already holds.
        disk.Fill();
        for (int line = 0; line < 100; ++line) LogInfo("Played on, line {0}", line);
        LogError("[Files] Cannot write playergame.bytes: No space left on device");
    });
    const std::string log = disk.Files().Read("quorvi.log").value_or("");
    for (const char* line : {"The game starts", "Played on, line 99", "No space left on device"})
        EXPECT_THAT(log, testing::HasSubstr(line));
}

TEST(LogFile, DoesNotFollowALinkInItsPlace) {
    const TemporaryFolder folder, elsewhere;
    elsewhere.Write("precious", "mine");
    // The link stands where the log should go; following it would overwrite "mine".
    std::filesystem::create_symlink(*elsewhere.Locate("precious"), *folder.Locate("quorvi.log"));
    InChild([&folder] {
        OpenLogFile(*folder.Locate("quorvi.log"));
        LogError("A line that must not land in the link's target");
    });
    EXPECT_EQ(elsewhere.Read("precious"), "mine");
}

TEST(LogFile, WaitsForNoReaderOfAPipeOrAnythingElseInItsPlace) {
    const TemporaryFolder folder;
    for (const bool pipe : {true, false}) {
        SCOPED_TRACE(pipe ? "a pipe" : "a folder");
        const std::string path = *folder.Locate(pipe ? "pipe.log" : "folder.log");
        // Opening a pipe for writing normally waits until someone reads from it, and a folder
        // cannot be opened for writing at all.
        ASSERT_TRUE(pipe ? mkfifo(path.c_str(), 0644) == 0 : std::filesystem::create_directory(path));
        InChild([&path] {
            // A child held by the open is ended by the alarm, and the test fails.
            alarm(20);
            OpenLogFile(path);
            LogError("A line with nowhere to go");
        });
    }
}

TEST(LogFile, KeepsOneOlderPartOnceItIsFull) {
    const TemporaryFolder folder;
    InChild([&folder] {
        OpenLogFile(*folder.Locate("quorvi.log"));
        // Each line is a little over a kilobyte; the file holds a megabyte.
        for (int line = 0; line < 1500; ++line) LogInfo("{0} {1}", line, std::string(1024, 'x'));
    });
    // About 1.5 megabytes fill one part and start a second, so there must be exactly one older
    // file.
    EXPECT_THAT(folder.List(), testing::ElementsAre("quorvi.1.log", "quorvi.log"));
    EXPECT_LE(folder.Size("quorvi.log"), 1u << 20);
    // About 970 lines fill a part.
    const auto holds = [&folder](const char* file, const char* line) {
        return folder.Read(file).value_or("").find(line) != std::string::npos;
    };
    // The bracket before and the x after tie the match to the whole line number.
    EXPECT_TRUE(holds("quorvi.log", "] 1499 x"));
    EXPECT_TRUE(holds("quorvi.1.log", "] 500 x"));
    EXPECT_FALSE(holds("quorvi.log", "] 500 x"));
}

}  // namespace
}  // namespace engine
