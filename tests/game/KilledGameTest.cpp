#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "PlayedGame.h"
#include "RealProgram.h"
#include "data/serializers/SerializerLib.h"
#include "engine/core/Random.h"
#include "engine/platform/Cipher.h"
#include "player/records/GameData.h"

namespace {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

/// How many times the game is killed in one run, on one data folder; each run is a test of its own, so that none
/// takes long.
constexpr int kKillsPerRun = 6;

/// How many runs there are; QUORVI_KILLS sets more kills for a long run.
int Runs() {
    const char* wanted = std::getenv("QUORVI_KILLS");
    return std::max(1, (wanted ? std::atoi(wanted) : kKillsPerRun) / kKillsPerRun);
}

/// The real program, started on one data folder again and again, with its folder lock and its log, played by clicks
/// on its window and killed at a random moment each time: while it starts, while it plays and in the middle of a
/// save. What the folder holds is watched as it changes, so that each start can be held to the last whole save.
class KilledGame : public RealGame, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        RealGame::SetUp();
        m_watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        inotify_add_watch(m_watch, m_folder.Root().c_str(), IN_CREATE | IN_MOVED_TO);
    }
    void TearDown() override {
        if (m_watch >= 0) close(m_watch);
        RealGame::TearDown();
    }

    /// What changed in the folder since the last call: a save being written, and a save renamed into place.
    struct Changes {
        bool writing = false, saved = false;
    };
    Changes Watch() const {
        Changes changes;
        alignas(inotify_event) char buffer[8192];
        for (ssize_t count; (count = read(m_watch, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < count;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                const std::string_view name = event->len ? event->name : "";
                if ((event->mask & IN_CREATE) && name.starts_with("playergame.bytes.writing-")) changes.writing = true;
                if ((event->mask & IN_MOVED_TO) && name == "playergame.bytes") changes.saved = true;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return changes;
    }

    /// Plays by clicks, as a player would: the title, a back key and "No" for whatever popup stands in the way, the
    /// battle button, the hero's enchants. Meanwhile the days pass and save.
    void PlayAWhile(engine::Random& dice, Clock::time_point until, bool killInsideASave, bool& killedInsideASave) {
        enum Action { kTitle, kBack, kBattle, kHeroMenu, kEnchant };
        for (int step = 0; Clock::now() < until; ++step) {
            const Changes changes = Watch();
            if (killInsideASave && changes.writing) {
                killedInsideASave = true;
                return;
            }
            if (changes.saved) ++m_saves;
            // First the way into the fight, then anything.
            const int action = step < 12 ? step % 3 : dice.Int(0, 8) == 0 ? kBack : dice.Int(kBattle, kEnchant + 4);
            if (action == kTitle) Click(0, 0);
            if (action == kBack) {
                // The back key closes a popup, or asks whether to quit, which "No" answers.
                PressBack();
                usleep(400'000);
                Click(-110, -113);
            }
            if (action == kBattle) Click(0, -389);
            if (action == kHeroMenu) Click(-270, -598);
            if (action >= kEnchant) Click(224, static_cast<float>(-131 - 116 * (action - kEnchant)));
            usleep(dice.Int(300, 900) * 1000);
        }
    }

    int m_watch = -1;
    int m_saves = 0;
};

TEST_P(KilledGame, EachStartLoadsTheWholeOfTheLastSaveThatWasWrittenWherever) {
    WriteSave([](PlayerGameInfo& record) {
        Strengthen(record);
        record.AddGold(1e9);
    });
    // The game's tables, to decode what the program saved.
    const engine::Driver reader(m_settings);
    engine::Random dice(7 + GetParam());
    std::string lastSave = *m_folder.Read("playergame.bytes");
    int killedWhileStarting = 0, killedInsideASave = 0;
    const int kills = kKillsPerRun;
    for (int life = 0; life < kills; ++life) {
        // Half the lives are killed the moment a save begins; of the others, some while the game starts, the rest at
        // any moment of play.
        const bool insideASave = life % 2 == 1;
        const bool duringStart = !insideASave && life > 0 && dice.Int(0, 4) == 0;
        const pid_t game = StartLife(!duringStart);
        bool killedInside = false;
        if (duringStart) {
            usleep(dice.Int(0, 3000) * 1000);
            ++killedWhileStarting;
        } else {
            // A life to be killed inside a save plays until one begins, which a busy machine may take long to reach.
            const auto length = std::chrono::seconds(insideASave ? 100 : dice.Int(25, 45));
            PlayAWhile(dice, Clock::now() + length, insideASave, killedInside);
        }
        EndLife(game, SIGKILL);
        if (Watch().saved) ++m_saves;
        killedInsideASave += killedInside;

        // Whatever the moment, the folder holds a whole save, which the next start must load as it is.
        const std::optional<engine::Bytes> save = m_folder.Read("playergame.bytes");
        ASSERT_TRUE(save) << "life " << life << " left no save";
        GameData record;
        record.Init();
        EXPECT_TRUE(SerializerLib::LoadToBinaryJson(*save, record)) << "life " << life << " left a damaged save";
        const std::string loaded = LastLoaded();
        if (!duringStart) {
            EXPECT_EQ(loaded, engine::ToHex(engine::Md5(lastSave)))
                << "life " << life << " loaded another save; its log ends:\n"
                << LogTail();
        }
        lastSave = *save;
        for (const std::string& name : m_folder.List())
            ASSERT_EQ(name.find("unreadable"), std::string::npos) << "life " << life << " found its save unreadable";
    }
    // The next start clears what a write cut short left behind.
    {
        const pid_t game = StartLife(true);
        EXPECT_EQ(LastLoaded(), engine::ToHex(engine::Md5(lastSave))) << "the last start's log ends:\n" << LogTail();
        EndLife(game, SIGTERM);
    }
    for (const std::string& name : m_folder.List()) EXPECT_EQ(name.find(".writing-"), std::string::npos) << name;
    RecordProperty("killed_while_starting", killedWhileStarting);
    RecordProperty("killed_inside_a_save", killedInsideASave);
    RecordProperty("saves", m_saves);
    std::printf("%d lives: %d killed while starting, %d inside a save, %d saves written\n", kills, killedWhileStarting,
                killedInsideASave, m_saves);
    EXPECT_GT(killedInsideASave, 0) << "no kill came in the middle of a save, so the test shows nothing";
    EXPECT_GT(m_saves, 0) << "no life saved, so the test shows nothing";
}

INSTANTIATE_TEST_SUITE_P(Runs, KilledGame, testing::Range(0, Runs()));

}  // namespace
