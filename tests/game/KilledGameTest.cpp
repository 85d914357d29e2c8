#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "PlayedGame.h"
#include "engine/core/Random.h"

namespace {

/// How many times the game is killed; QUORVI_KILLS sets more for a long run.
int Kills() {
    constexpr int kShortRun = 25;
    const char* wanted = std::getenv("QUORVI_KILLS");
    return wanted ? std::atoi(wanted) : kShortRun;
}

/// A game that is started on one data folder again and again, and killed at a random moment each time: while it
/// starts, while it plays and while it saves. Its child processes tell over a pipe what they loaded and saved.
class KilledGame : public PlayedGame {
protected:
    /// What a child has said so far.
    struct Heard {
        std::optional<double> loaded, saving, saved;
        bool finishedStarting = false;
    };

    /// In the child: starts the game on the folder, says what it found, then earns and saves gold until it is killed.
    [[noreturn]] void PlayUntilKilled(int say, bool first, unsigned seed) {
        try {
            PlayAndSave(say, first, seed);
        } catch (const std::exception& error) {
            const std::string line = engine::Format("failed {0}\n", error.what());
            if (write(say, line.data(), line.size()) < 0) _exit(3);
        }
        _exit(2);
    }

    void PlayAndSave(int say, bool first, unsigned seed) {
        const auto tell = [say](std::string_view what, double gold) {
            const std::string line = engine::Format("{0} {1}\n", what, gold);
            if (write(say, line.data(), line.size()) < 0) _exit(3);
        };
        m_settings.world.seed = seed;
        if (first) WriteSave();
        ReachCampsite();
        tell("loaded", Record().GetGold());
        engine::Random dice(seed);
        for (;;) {
            const double next = Record().GetGold() + 1;
            tell("saving", next);
            Record().AddGold(1);
            Record().SaveData();
            tell("saved", next);
            game->Step(dice.Int(1, 6));
        }
    }

    /// In the parent: reads what the child says until the moment to kill it, or until it has started when
    /// `untilStarted`.
    static void Listen(int from, Heard& heard, std::string& pending, std::chrono::steady_clock::time_point until,
                       bool untilStarted = false) {
        while (!(untilStarted && heard.finishedStarting)) {
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            pollfd waiting{.fd = from, .events = POLLIN};
            // Once the time is over, what was said already is still read.
            if (poll(&waiting, 1, static_cast<int>(std::max<int64_t>(left.count(), 0))) <= 0) return;
            char buffer[4096];
            const ssize_t count = read(from, buffer, sizeof buffer);
            if (count <= 0) return;
            pending.append(buffer, count);
            for (size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
                const std::string line = pending.substr(0, end);
                if (line.starts_with("failed")) ADD_FAILURE() << line;
                if (line.starts_with("failed")) continue;
                const size_t space = line.find(' ');
                const double gold = std::stod(line.substr(space + 1));
                const std::string what = line.substr(0, space);
                if (what == "loaded") heard.loaded = gold, heard.finishedStarting = true;
                if (what == "saving") heard.saving = gold;
                if (what == "saved") heard.saved = gold;
            }
        }
    }
};

TEST_F(KilledGame, EachStartLoadsTheLastSaveThatWasWholeWhereverTheLastLifeEnded) {
    const int kills = Kills();
    engine::Random dice(7);
    std::optional<double> lastSaved, lastSaving;
    int killedWhileStarting = 0, killedWhileSaving = 0;
    for (int life = 0; life < kills; ++life) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const bool first = life == 0;
        const auto seed = static_cast<unsigned>(dice.Int(1, 1 << 30));
        const pid_t child = fork();
        if (child == 0) {
            close(pipe[0]);
            PlayUntilKilled(pipe[1], first, seed);
        }
        close(pipe[1]);

        // A few lives end while the game is still starting; the rest while it plays and saves.
        const bool duringStart = !first && dice.Int(0, 5) == 0;
        Heard heard;
        std::string pending;
        const auto now = std::chrono::steady_clock::now;
        if (duringStart) {
            Listen(pipe[0], heard, pending, now() + std::chrono::milliseconds(dice.Int(0, 400)));
        } else {
            Listen(pipe[0], heard, pending, now() + std::chrono::seconds(60), true);
            ASSERT_TRUE(heard.finishedStarting) << "life " << life << " never reached the campsite";
            Listen(pipe[0], heard, pending, now() + std::chrono::milliseconds(dice.Int(1, 120)));
        }
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        // The child is gone and the pipe is closed at its end: all that it said can be read.
        Listen(pipe[0], heard, pending, now() + std::chrono::seconds(10));
        close(pipe[0]);

        if (heard.loaded && lastSaved) {
            // What it loaded is what the life before last finished saving, or the one it was writing when it died.
            const bool isWhole = *heard.loaded == *lastSaved || (lastSaving && *heard.loaded == *lastSaving);
            EXPECT_TRUE(isWhole) << "life " << life << " loaded " << *heard.loaded << " after " << *lastSaved
                                 << " was saved";
        }
        if (!heard.finishedStarting) ++killedWhileStarting;
        if (heard.saving != heard.saved) ++killedWhileSaving;
        // What a life loaded was whole, though the life before may have died before it could say so.
        if (heard.loaded) lastSaved = heard.loaded;
        if (heard.saved) lastSaved = heard.saved;
        if (heard.saving) lastSaving = heard.saving;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.Root()))
            ASSERT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos)
                << "life " << life << " found its save unreadable";
    }
    RecordProperty("killed_while_starting", killedWhileStarting);
    RecordProperty("killed_while_saving", killedWhileSaving);
    EXPECT_GT(killedWhileSaving, 0) << "no kill came in the middle of a save, so the test shows nothing";
}

}  // namespace
