#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "RealProgram.h"
#include "data/serializers/SerializerLib.h"
#include "engine/platform/Cipher.h"
#include "player/records/GameData.h"

namespace {

using MemoryRunsOut = RealGame;

#ifdef __SANITIZE_ADDRESS__
/// The address sanitizer reserves terabytes of address space for itself, so its build cannot be held to a limit of
/// address space; it holds itself to one of resident memory instead, past which every allocation fails.
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

/// The most memory that the program has held at once, in kilobytes, as the kernel tells it: address space, or resident
/// memory in the sanitized build; none once it has ended.
std::optional<long> PeakOf(pid_t program) {
    const std::string_view field = kSanitized ? "VmHWM:" : "VmPeak:";
    std::ifstream status("/proc/" + std::to_string(program) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field)) return std::atol(line.c_str() + field.size());
    return std::nullopt;
}

/// How a program that ended by itself ended, from its status and what it wrote as it did.
enum class End {
    /// The sanitizer's allocator could not give what `new` asked for. That `new` cannot return nothing, so the
    /// allocator ends the program itself instead of throwing: out of the game's hands.
    kSanitizerOutOfMemory,
    /// The window's driver or the window system's library ended it once an allocation of its own failed: the driver
    /// does not always look at what it allocates and falls over, and the library ends the program itself.
    kWindowSystem,
    /// Anything else: by the game's own hand, or by a fault of the game's.
    kOther,
};

End HowItEnded(int status, const std::string& said) {
    if (said.find("SUMMARY: AddressSanitizer: out-of-memory") != said.npos) return End::kSanitizerOutOfMemory;
    if (said.find("XIO:  fatal IO error 12 (Cannot allocate memory)") != said.npos) return End::kWindowSystem;
    if (!kSanitized) return WIFSIGNALED(status) ? End::kWindowSystem : End::kOther;
    // The sanitizer tells where it fell over by the first frame of its report, which names the module that holds it.
    const size_t report = said.find("ERROR: AddressSanitizer: SEGV");
    const size_t frame = said.find("#0 ", report);
    if (report == said.npos || frame == said.npos) return End::kOther;
    const std::string line = said.substr(frame, said.find('\n', frame) - frame);
    for (const char* driver : {"_dri.so", "libgallium", "libLLVM", "libGLX_mesa", "libglapi", "libX11", "libxcb"})
        if (line.find(driver) != line.npos) return End::kWindowSystem;
    return End::kOther;
}

/// With less memory than the way from the title to the campsite takes, the game must neither stay on a screen that
/// leads nowhere nor crash: it says that the memory ran out, in its log and in a box, and ends once the box is
/// closed, its save as whole as it was. Where the memory runs out is not quite the same from one start to the next,
/// since the window's driver and its threads take their share as they go, so each limit may also reach the campsite.
/// The driver does not always look at what it allocates, and then it falls over by itself, out of the game's hands: a
/// start that ends so is tried again, and a limit at which every start does so fails. In the sanitized build, whose
/// `new` ends the program where memory runs out instead of throwing, each limit shows instead that nothing goes wrong
/// in the game's hands, and its save stays whole, until the sanitizer or the window system ends it.
TEST_F(MemoryRunsOut, TheGameSaysSoInABoxAndEndsWhenItRunsOutOnTheWayToTheCampsite) {
    // Each thread that allocates may reserve an arena of 64 MB of address space of its own, more of them the busier
    // the machine, and the software rasteriser starts a thread a core unless told otherwise; so the program runs with
    // one arena and two such threads, and what it takes no longer depends on the machine's cores or load. What it
    // takes still depends on the window's driver and its version, so the limits are found on this machine: the program
    // first goes from its title to the campsite without one, and the limits lie between what each of them took.
    const auto launcher = [](const std::string& kilobytes) {
        if (kSanitized)
            return std::vector<std::string>{
                "sh", "-c",
                "ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1:soft_rss_limit_mb="
                "$0 MALLOC_ARENA_MAX=1 LP_NUM_THREADS=2 exec \"$@\"",
                kilobytes == "unlimited" ? "0" : std::to_string(std::stol(kilobytes) / 1024)};
        return std::vector<std::string>{"sh", "-c", "ulimit -v $0 && MALLOC_ARENA_MAX=1 LP_NUM_THREADS=2 exec \"$@\"",
                                        kilobytes};
    };
    const auto howItEnded = [this](int status) { return HowItEnded(status, Output()); };
    WriteSave([](PlayerGameInfo& record) { Strengthen(record); });
    long early = 0, title = 0, campsite = 0;
    {
        m_launcher = launcher("unlimited");
        const pid_t game = StartLife(false);
        // The title is counted once it has been shown and the program has held still for a while.
        auto until = Clock::now() + std::chrono::seconds(60);
        for (auto still = Clock::now(); Clock::now() < until && Clock::now() < still + std::chrono::seconds(2);) {
            const long peak = PeakOf(game).value_or(0);
            if (peak != title || !LogSaysSinceTheStart("[Scenes] 01_Title is loaded")) still = Clock::now();
            // Where the sanitized build's limits begin: what it holds once it has opened its log.
            if (early == 0 && LogSaysSinceTheStart("\n")) early = peak;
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
    std::printf("Without a limit the start took %ld MB of %s, the title %ld MB and the campsite %ld MB\n", early / 1024,
                kSanitized ? "resident memory" : "address space", title / 1024, campsite / 1024);
    // The sanitized build takes little more on the way from the title to the campsite than two of its starts differ by,
    // so its limits lie on the way from its start, past the title, to the campsite.
    const long from = kSanitized ? early : title;
    // Its middle third, where the limits lie, must be wider than the few megabytes that two starts differ by.
    constexpr long kApart = 12 * 1024;
    ASSERT_GE(campsite - from, kApart) << "the campsite takes too little more than where the limits begin";
    // QUORVI_MEMORY_STEPS limits, spread evenly over the middle third between the two. Just above the title the first
    // touch has the driver build shaders, and it falls over where an allocation of its own fails; just short of the
    // campsite a start may well reach it.
    const char* steps = std::getenv("QUORVI_MEMORY_STEPS");
    const int count = std::max(1, steps ? std::atoi(steps) : 2);
    const long third = (campsite - from) / 3;
    std::vector<long> limits;
    for (int step = 0; step < count; ++step)
        limits.push_back(count == 1 ? from + (campsite - from) / 2 : from + third + third * step / (count - 1));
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
        for (int start = 0; start < kStarts && (start == 0 || (status && howItEnded(*status) == End::kWindowSystem));
             ++start) {
            if (status) std::printf("the window system ended a start at %ld MB\n", limit / 1024);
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
        const bool told = LogSaysSinceTheStart("[Game] The memory ran out");
        // The sanitized build rarely throws where memory runs out: it shows that nothing went wrong in the game's own
        // hands, or its save, before the sanitizer or the window system ended it.
        if (kSanitized && status && !told && howItEnded(*status) != End::kOther) {
            std::printf("at %ld MB the %s ended the program\n", limit / 1024,
                        howItEnded(*status) == End::kWindowSystem ? "window system" : "sanitizer's allocator");
            ++ranOut;
            EXPECT_EQ(engine::ToHex(engine::Md5(*m_folder.Read("playergame.bytes"))), engine::ToHex(engine::Md5(save)));
            continue;
        }
        ASSERT_FALSE(status && !told) << (howItEnded(*status) == End::kWindowSystem
                                              ? engine::Format("the window system ended each of {0} starts", kStarts)
                                              : std::string("it ended without a word"))
                                      << ": status " << *status << "; the log ends:\n"
                                      << LogTail();
        ASSERT_TRUE(told) << "it stays on a screen that leads nowhere; the log ends:\n" << LogTail();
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
