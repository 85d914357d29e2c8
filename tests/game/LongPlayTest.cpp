#include <gmock/gmock.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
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

/// The slope of the least-squares line through the points, in the points' units of y per unit of x.
double TrendOf(const std::vector<std::pair<double, double>>& points) {
    double meanX = 0, meanY = 0;
    for (const auto& [x, y] : points) {
        meanX += x / static_cast<double>(points.size());
        meanY += y / static_cast<double>(points.size());
    }
    double covariance = 0, variance = 0;
    for (const auto& [x, y] : points) {
        covariance += (x - meanX) * (y - meanY);
        variance += (x - meanX) * (x - meanX);
    }
    return variance > 0 ? covariance / variance : 0;
}

TEST(LongPlay, LeastSquaresTrendIsTheSlopeOfTheBestLine) {
    EXPECT_NEAR(TrendOf({{1, 10}, {2, 10}, {3, 10}}), 0, 1e-12);
    EXPECT_NEAR(TrendOf({{1, 10}, {2, 12}}), 2, 1e-12);
    // A single high sample in the middle moves the line's height, not its slope.
    EXPECT_NEAR(TrendOf({{1, 10}, {2, 13}, {3, 10}}), 0, 1e-12);
    EXPECT_NEAR(TrendOf({{1, 10}, {2, 10}, {3, 11}, {4, 11}}), 0.4, 1e-12);
}

// The heap is sampled at every hour of play after the first, and judged by the trend of the samples: a single
// sample lies within the noise of what happens to be held at that moment, which the line through all of them does not.
TEST(LongPlay, MemoryStaysLevelAfterTheFirstHour) {
    constexpr double kMostGrowthPerHour = 0.0025;
    const double hours = std::max(2.0, SoakHours());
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
    std::vector<std::pair<double, double>> samples;
    std::string shown;
    for (double hour = 1; hour <= hours; ++hour) {
        samples.emplace_back(hour, liveMebibytesAfter(hour * 60));
        shown += " " + std::to_string(std::lround(samples.back().second * 100) / 100.0).substr(0, 6);
    }
    const double first = samples.front().second, growthPerHour = TrendOf(samples) / first;
    std::printf("live heap in MiB at each hour from the first:%s; trend %+.3f%% an hour, day %d\n", shown.c_str(),
                growthPerHour * 100, bot.GetDiary().runs.back().day);
    EXPECT_LT(growthPerHour, kMostGrowthPerHour);
    EXPECT_THAT(errors, testing::IsEmpty());
}
#endif

}  // namespace
