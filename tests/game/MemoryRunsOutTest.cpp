#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "RealProgram.h"
#include "data/serializers/SerializerLib.h"
#include "engine/platform/Cipher.h"
#include "player/records/GameData.h"

namespace {

using MemoryRunsOut = RealGame;

/// The most address space that the program has held at once, in kilobytes, as the kernel tells it; none once it has
/// ended.
std::optional<long> PeakOf(pid_t program) {
    std::ifstream status("/proc/" + std::to_string(program) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with("VmPeak:")) return std::atol(line.c_str() + 7);
    return std::nullopt;
}

/// With less memory than the way from the title to the campsite takes, the game must neither stay on a screen that
/// leads nowhere nor crash: it says that the memory ran out, in its log and in a box, and ends once the box is
/// closed, its save as whole as it was. Where the memory runs out is not quite the same from one start to the next,
/// since the window's driver and its threads take their share as they go, so each limit may also reach the campsite.
/// The driver does not always look at what it allocates, and then it falls over by itself, out of the game's hands: a
/// start that ends so is tried again, and a limit at which every start does so fails.
TEST_F(MemoryRunsOut, TheGameSaysSoInABoxAndEndsWhenItRunsOutOnTheWayToTheCampsite) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the address sanitizer reserves terabytes of address space for itself, and its allocator ends the "
                    "program where memory runs out instead of throwing";
#endif
    // Each thread that allocates may reserve an arena of 64 MB of address space of its own, more of them the busier
    // the machine, and the software rasteriser starts a thread a core unless told otherwise; so the program runs with
    // one arena and two such threads, and what it takes no longer depends on the machine's cores or load. What it
    // takes still depends on the window's driver and its version, so the limits are found on this machine: the program
    // first goes from its title to the campsite without one, and the limits lie between what each of them took.
    const auto launcher = [](const std::string& kilobytes) {
        return std::vector<std::string>{"sh", "-c", "ulimit -v $0 && MALLOC_ARENA_MAX=1 LP_NUM_THREADS=2 exec \"$@\"",
                                        kilobytes};
    };
    WriteSave([](PlayerGameInfo& record) { Strengthen(record); });
    long title = 0, campsite = 0;
    {
        m_launcher = launcher("unlimited");
        const pid_t game = StartLife(false);
        // The title is counted once it has been shown and the program has held still for a while.
        auto until = Clock::now() + std::chrono::seconds(60);
        for (auto still = Clock::now(); Clock::now() < until && Clock::now() < still + std::chrono::seconds(2);) {
            const long peak = PeakOf(game).value_or(0);
            if (peak != title || !LogSaysSinceTheStart("[Scenes] 01_Title is loaded")) still = Clock::now();
            title = peak;
            usleep(100'000);
        }
        if (!LogSaysSinceTheStart("[Scenes] 01_Title is loaded")) {
            EndLife(game, SIGKILL);
            FAIL() << "no title without a limit:\n" << LogTail();
        }
        for (until = Clock::now() + std::chrono::seconds(90);
             !LogSaysSinceTheStart("[Scenes] Map_Campsite is loaded") && Clock::now() < until;) {
            Click(0, 0);
            usleep(500'000);
        }
        campsite = PeakOf(game).value_or(0);
        const bool reached = LogSaysSinceTheStart("[Scenes] Map_Campsite is loaded");
        EXPECT_EQ(EndLife(game, SIGTERM), 0) << LogTail();
        ASSERT_TRUE(reached) << "no campsite without a limit:\n" << LogTail();
    }
    std::printf("Without a limit the title took %ld MB of address space and the campsite %ld MB\n", title / 1024,
                campsite / 1024);
    // Its middle third, where the limits lie, must be wider than the few megabytes that two starts differ by.
    constexpr long kApart = 12 * 1024;
    ASSERT_GE(campsite - title, kApart) << "the campsite takes too little more than the title to run out between them";
    // QUORVI_MEMORY_STEPS limits, spread evenly over the middle third between the two. Just above the title the first
    // touch has the driver build shaders, and it falls over where an allocation of its own fails; just short of the
    // campsite a start may well reach it.
    const char* steps = std::getenv("QUORVI_MEMORY_STEPS");
    const int count = std::max(1, steps ? std::atoi(steps) : 2);
    const long third = (campsite - title) / 3;
    std::vector<long> limits;
    for (int step = 0; step < count; ++step)
        limits.push_back(count == 1 ? title + (campsite - title) / 2 : title + third + third * step / (count - 1));
    // The game's tables, to decode what the program saved.
    const engine::Driver reader(m_settings);
    int ranOut = 0;
    constexpr int kStarts = 4;
    for (const long limit : limits) {
        SCOPED_TRACE(engine::Format("{0} MB", limit / 1024));
        const engine::Bytes save = *m_folder.Read("playergame.bytes");
        m_launcher = launcher(std::to_string(limit));
        pid_t game = 0;
        std::optional<int> status;
        for (int start = 0; start < kStarts && (start == 0 || (status && WIFSIGNALED(*status))); ++start) {
            if (status) std::printf("a start at %ld MB fell over by signal %d\n", limit / 1024, WTERMSIG(*status));
            ASSERT_EQ(engine::ToHex(engine::Md5(*m_folder.Read("playergame.bytes"))), engine::ToHex(engine::Md5(save)));
            game = StartLife(false);
            status.reset();
            const auto until = Clock::now() + std::chrono::seconds(90);
            while (!status && !LogSaysSinceTheStart("[Scenes] Map_Campsite is loaded") &&
                   !LogSaysSinceTheStart("[Game] The memory ran out") && Clock::now() < until) {
                // Noted as the life's end too, so that what it wrote on its way out is shown with its log.
                if (int ended = 0; waitpid(game, &ended, WNOHANG) == game) status = m_ended = ended;
                Click(0, 0);
                usleep(1'000'000);
            }
        }
        if (LogSaysSinceTheStart("[Scenes] Map_Campsite is loaded")) {
            EXPECT_EQ(EndLife(game, SIGTERM), 0) << LogTail();
            continue;
        }
        const bool said = LogSaysSinceTheStart("[Game] The memory ran out");
        ASSERT_FALSE(status && !said) << "it ended without a word in each of " << kStarts << " starts: status "
                                      << *status << "; the log ends:\n"
                                      << LogTail();
        ASSERT_TRUE(said) << "it stays on a screen that leads nowhere; the log ends:\n" << LogTail();
        // Where the memory ran out to the last page, the box must still have had room to be made.
        ASSERT_FALSE(status) << "it said in its log that the memory ran out, but ended without the box that says so: "
                                "status "
                             << *status << "; the log ends:\n"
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
