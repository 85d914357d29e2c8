#include <gmock/gmock.h>
#include <malloc.h>

#include <cstdio>
#include <cstdlib>

#include "app/Game.h"
#include "engine/platform/Files.h"
#include "game/balance/Bot.h"

namespace {

// The local account is named after its folder and the hour of its making, so the replay is played in the same folder,
// emptied: another folder is another device, with an account of its own.
TEST(LongPlay, HalfAnHourOfTouchesPlaysAgainToTheSameSave) {
    constexpr uint64_t kSeed = 11;
    constexpr double kMinutes = 30;
    const engine::TemporaryFolder folder;
    std::vector<engine::RecordedInput> inputs;
    int64_t end = 0;
    std::optional<engine::Bytes> saved;
    {
        Bot bot(kSeed, Bot::Policy::ByTouchAlone, true, folder.Root());
        bot.PlayUntil([&] { return bot.Minutes() >= kMinutes; });
        inputs = bot.Game().Recording();
        end = bot.Game().GetWorld().GetClock().Frame();
        saved = folder.Read("playergame.bytes");
        EXPECT_GT(bot.GetDiary().runs.back().day, 10) << "the half hour must have been played, not watched";
        EXPECT_THAT(bot.Game().GetLog().Errors(), testing::IsEmpty());
    }
    ASSERT_TRUE(saved);
    for (const std::string& file : folder.List()) ASSERT_TRUE(folder.Remove(file));

    engine::Driver replay(Bot::Settings(kSeed, folder.Root()));
    StartGame(replay.GetWorld());
    replay.Replay(inputs, end);
    const auto again = folder.Read("playergame.bytes");
    ASSERT_TRUE(again);
    EXPECT_TRUE(*again == *saved) << "the save differs after replaying " << inputs.size() << " inputs";
    EXPECT_THAT(replay.GetLog().Errors(), testing::IsEmpty());
}

// QUORVI_SOAK_HOURS=24 plays a whole day. The figures go to the output, for the notes on performance. Under the
// sanitizers it is not built: their allocator holds freed memory back, and the heap's figures are not its own.
#ifndef __SANITIZE_ADDRESS__

/// The hours of the soak: QUORVI_SOAK_HOURS, or two.
double SoakHours() {
    const char* hours = std::getenv("QUORVI_SOAK_HOURS");
    return hours ? std::atof(hours) : 2;
}

/// The bytes that the program holds on the heap now, small blocks and large ones.
double LiveMebibytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20);
}

TEST(LongPlay, MemoryStaysLevelAfterTheFirstHour) {
    constexpr double kMostGrowth = 0.02;
    const double hours = SoakHours();
    Bot bot(3, Bot::Policy::Plain);
    // The driver keeps every line that the game logs, some two thousand an hour; the game itself keeps none. That
    // record is the test's, so it is read and let go as the game goes, and never grows to be measured with the game.
    std::vector<std::string> errors;
    const auto liveMebibytesAfter = [&](double minutes) {
        bot.PlayUntil([&] {
            const auto& logged = bot.Game().GetLog().Errors();
            errors.insert(errors.end(), logged.begin(), logged.end());
            bot.Game().GetLog().Clear();
            return bot.Minutes() >= minutes;
        });
        return LiveMebibytes();
    };
    const double first = liveMebibytesAfter(60);
    const double last = liveMebibytesAfter(hours * 60);
    std::printf("live heap %.2f MiB after the first hour, %.2f MiB after %.1f hours (%+.2f%%), day %d\n", first, last,
                hours, (last / first - 1) * 100, bot.GetDiary().runs.back().day);
    EXPECT_LT(last, first * (1 + kMostGrowth));
    EXPECT_THAT(errors, testing::IsEmpty());
}
#endif

}  // namespace
