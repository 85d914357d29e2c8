#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>

#include "RealProgram.h"
#include "data/serializers/SerializerLib.h"
#include "engine/platform/Cipher.h"
#include "player/records/GameData.h"

namespace {

using LostDisplay = RealGame;

/// Whether a save has begun since the last call: its temporary file has been made in the folder.
bool SaveBegan(int watch) {
    bool began = false;
    alignas(inotify_event) char buffer[8192];
    for (ssize_t count; (count = read(watch, buffer, sizeof buffer)) > 0;) {
        for (ssize_t at = 0; at < count;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->len && std::string_view(event->name).starts_with("playergame.bytes.writing-")) began = true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return began;
}

/// The display dies while the program is held in the middle of a save. Once let go on, it must finish the save and
/// end at once, letting go of its folder, rather than draw on for half a minute to a display that is gone.
TEST_F(LostDisplay, TheGameEndsAtOnceWithItsSaveWholeWhenTheDisplayDiesInTheMiddleOfASave) {
    WriteSave([](PlayerGameInfo& record) { Strengthen(record); });
    // The game's tables, to decode what the program saved.
    const engine::Driver reader(m_settings);
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    inotify_add_watch(watch, m_folder.Root().c_str(), IN_CREATE);
    const pid_t game = StartLife(true);
    ASSERT_FALSE(LastLoaded().empty()) << "the save was not loaded; the log ends:\n" << LogTail();

    // The title, then the battle button, until a day's end saves; the program is stopped the moment it begins.
    std::atomic<bool> began = false, stopped = false;
    std::thread player([&] {
        for (int step = 0; !began; ++step) {
            Click(0, step % 2 == 0 ? 0 : -389);
            usleep(400'000);
        }
    });
    pollfd waiting{.fd = watch, .events = POLLIN};
    for (const auto until = Clock::now() + std::chrono::seconds(150); !began && Clock::now() < until;)
        if (poll(&waiting, 1, 100) > 0 && SaveBegan(watch)) {
            kill(game, SIGSTOP);
            began = stopped = true;
        }
    began = true;
    player.join();
    close(watch);
    if (!stopped) EndLife(game, SIGKILL);
    ASSERT_TRUE(stopped) << "no save began; the log ends:\n" << LogTail();
    m_display.Kill();
    usleep(300'000);
    kill(game, SIGCONT);

    const auto continued = Clock::now();
    bool ended = false;
    while (!(ended = waitpid(game, nullptr, WNOHANG) == game) && Clock::now() < continued + std::chrono::seconds(10))
        usleep(10'000);
    const double took = std::chrono::duration<double>(Clock::now() - continued).count();
    if (!ended) EndLife(game, SIGKILL);
    EXPECT_LT(took, 2) << "the log ends:\n" << LogTail();

    const std::optional<engine::Bytes> save = m_folder.Read("playergame.bytes");
    ASSERT_TRUE(save);
    GameData record;
    record.Init();
    EXPECT_TRUE(SerializerLib::LoadToBinaryJson(*save, record));
    // The next start loads it as it is, with the folder free again.
    const pid_t next = StartLife(true);
    EXPECT_EQ(LastLoaded(), engine::ToHex(engine::Md5(*save))) << "the log ends:\n" << LogTail();
    EndLife(next, SIGTERM);
}

}  // namespace
