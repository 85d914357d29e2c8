#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "RealProgram.h"
#include "data/serializers/SerializerLib.h"
#include "engine/platform/Cipher.h"
#include "foundation/helpers/Extentions.h"
#include "player/records/GameData.h"

namespace {

using MemoryRunsOut = RealGame;

/// With less memory than the way from the title to the campsite takes, the game must neither stay on a screen that
/// leads nowhere nor crash: it says that the memory ran out, in its log and in a box, and ends once the box is
/// closed, its save as whole as it was. Where the memory runs out is not quite the same from one start to the next,
/// since the window's driver and its threads take their share as they go, so each limit may also reach the campsite.
/// The driver does not always look at what it allocates, and then it falls over by itself, out of the game's hands: a
/// start that ends so is tried again, and a limit at which every start does so fails.
TEST_F(MemoryRunsOut, TheGameSaysSoInABoxAndEndsWhenItRunsOutOnTheWayToTheCampsite) {
    // In megabytes of address space. Each thread that allocates may reserve an arena of 64 MB of its own, more of them
    // the busier the machine, so the program runs with one arena: then the title takes some 540 MB and the campsite a
    // little more under a software rasteriser. Below about 500 MB the window's driver falls over by itself as the
    // window is made, and the rasteriser's threads, one a core, move that line, so only a long run tries the limits
    // that QUORVI_MEMORY_LIMITS names for its machine.
    const char* wanted = std::getenv("QUORVI_MEMORY_LIMITS");
    if (!wanted) GTEST_SKIP() << "QUORVI_MEMORY_LIMITS names no limits";
    std::vector<int> limits;
    for (const std::string& limit : engine::Split(wanted, ',')) limits.push_back(Extentions::ToInt(limit));
    WriteSave([](PlayerGameInfo& record) { Strengthen(record); });
    // The game's tables, to decode what the program saved.
    const engine::Driver reader(m_settings);
    int ranOut = 0;
    constexpr int kStarts = 4;
    for (const int limit : limits) {
        SCOPED_TRACE(engine::Format("{0} MB", limit));
        const engine::Bytes save = *m_folder.Read("playergame.bytes");
        m_launcher = {"sh", "-c", "ulimit -v $0 && MALLOC_ARENA_MAX=1 exec \"$@\"", std::to_string(limit * 1024)};
        pid_t game = 0;
        std::optional<int> status;
        for (int start = 0; start < kStarts && (start == 0 || (status && WIFSIGNALED(*status))); ++start) {
            if (status) std::printf("a start at %d MB fell over by signal %d\n", limit, WTERMSIG(*status));
            ASSERT_EQ(engine::ToHex(engine::Md5(*m_folder.Read("playergame.bytes"))), engine::ToHex(engine::Md5(save)));
            game = StartLife(false);
            status.reset();
            const auto until = Clock::now() + std::chrono::seconds(90);
            while (!status && !LogSaysSinceTheStart("[Scenes] Map_Campsite is loaded") &&
                   !LogSaysSinceTheStart("[Game] The memory ran out") && Clock::now() < until) {
                if (int ended = 0; waitpid(game, &ended, WNOHANG) == game) status = ended;
                Click(0, 0);
                usleep(1'000'000);
            }
        }
        if (LogSaysSinceTheStart("[Scenes] Map_Campsite is loaded")) {
            EXPECT_EQ(EndLife(game, SIGTERM), 0) << LogTail();
            continue;
        }
        ASSERT_FALSE(status) << "it ended without a word in each of " << kStarts << " starts: status " << *status
                             << "; the log ends:\n"
                             << LogTail();
        ASSERT_TRUE(LogSaysSinceTheStart("[Game] The memory ran out"))
            << "it stays on a screen that leads nowhere; the log ends:\n"
            << LogTail();
        ++ranOut;
        bool closed = false;
        for (const auto shown = Clock::now(); !closed && Clock::now() < shown + std::chrono::seconds(20);) {
            closed = Finish(Start({"sh", "-c",
                                   "box=$(xwininfo -name 'Quorvi ran out of memory' | awk '/Window id:/ { print $4 }') "
                                   "&& [ -n \"$box\" ] && xdotool key --window $box Return"},
                                  {{"DISPLAY", m_display.Name()}})) == 0;
            usleep(300'000);
        }
        EXPECT_TRUE(closed) << "no box said that the memory ran out";
        for (const auto closedAt = Clock::now(); !status;) {
            if (int ended = 0; waitpid(game, &ended, WNOHANG) == game) status = ended;
            if (!status && Clock::now() > closedAt + std::chrono::seconds(10)) {
                ADD_FAILURE() << "it did not end once the box was closed";
                status = EndLife(game, SIGKILL);
            }
            usleep(100'000);
        }
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << "status " << *status;

        const std::optional<engine::Bytes> left = m_folder.Read("playergame.bytes");
        ASSERT_TRUE(left);
        GameData record;
        record.Init();
        EXPECT_TRUE(SerializerLib::LoadToBinaryJson(*left, record));
        EXPECT_EQ(engine::ToHex(engine::Md5(*left)), engine::ToHex(engine::Md5(save)));
    }
    EXPECT_GT(ranOut, 0) << "the memory never ran out, so the test shows nothing";
}

}  // namespace
