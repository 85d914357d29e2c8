#include <gmock/gmock.h>
#include <malloc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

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

/// The least-squares line through samples, in their units of y per unit of x: its slope, and the standard error of
/// that slope as the scatter of the samples about the line gives it, which takes three samples at least.
struct Trend {
    explicit Trend(const std::vector<std::pair<double, double>>& samples) {
        const auto count = static_cast<double>(samples.size());
        double meanX = 0, meanY = 0;
        for (const auto& [x, y] : samples) {
            meanX += x / count;
            meanY += y / count;
        }
        double covariance = 0, spread = 0;
        for (const auto& [x, y] : samples) {
            covariance += (x - meanX) * (y - meanY);
            spread += (x - meanX) * (x - meanX);
        }
        if (!(spread > 0)) return;
        slope = covariance / spread;
        double scatter = 0;
        for (const auto& [x, y] : samples) scatter += std::pow(y - meanY - slope * (x - meanX), 2);
        sampleNoise = count > 2 ? std::sqrt(scatter / (count - 2)) : 0;
        spreadRoot = std::sqrt(spread);
    }
    /// The slope's standard error had each sample this much noise, or the scatter more.
    double ErrorWith(double noise) const { return spreadRoot > 0 ? std::max(noise, sampleNoise) / spreadRoot : 0; }

    double slope = 0, sampleNoise = 0, spreadRoot = 0;
};

TEST(LongPlay, TheTrendIsTheSlopeOfTheLeastSquaresLineWithItsError) {
    const std::tuple<std::vector<std::pair<double, double>>, double, double> cases[] = {
        {{{1, 10}, {2, 10}, {3, 10}}, 0, 0},
        {{{1, 10}, {2, 12}}, 2, 0},
        // A single high sample in the middle moves the line's height, not its slope; it scatters by 1, 2 and 1.
        {{{1, 10}, {2, 13}, {3, 10}}, 0, std::sqrt(3.0)},
        // The line runs 9.9, 10.3, 10.7 and 11.1: the scatter is the root of 0.2 / 2, over the root of 5.
        {{{1, 10}, {2, 10}, {3, 11}, {4, 11}}, 0.4, std::sqrt(0.02)},
    };
    for (const auto& [samples, slope, error] : cases) {
        const Trend trend(samples);
        EXPECT_NEAR(trend.slope, slope, 1e-12);
        EXPECT_NEAR(trend.ErrorWith(0), error, 1e-12);
    }
    // Two samples an hour apart spread by the root of 0.5 about their middle.
    EXPECT_NEAR(Trend({{1, 10}, {2, 12}}).ErrorWith(0.5), 0.5 / std::sqrt(0.5), 1e-12);
}

// The heap is sampled at the start of a day of battle after each hour of play from the first on, and judged by the
// trend of the samples. A single sample is off by up to 6% of the heap, by the level and what else happens to be loaded
// then, but the trend through many of them is not: it may rise by 0.25% of the first sample an hour, and by twice its
// own standard error more, which a short soak needs and a long one hardly.
TEST(LongPlay, MemoryStaysLevelAfterTheFirstHour) {
    constexpr double kMostGrowthPerHour = 0.0025, kSampleNoise = 0.06;
    const double hours = std::max(2.0, SoakHours());
    Bot bot(3, Bot::Policy::Plain);
    // The driver keeps every line that the game logs, some two thousand an hour; the game itself keeps none. That
    // record is the test's, so it is read and let go as the game goes, and never grows to be measured with the game.
    std::vector<std::string> errors;
    const auto playUntil = [&](const std::function<bool()>& done) {
        bot.PlayUntil([&] {
            const auto& logged = bot.Game().GetLog().Errors();
            errors.insert(errors.end(), logged.begin(), logged.end());
            bot.Game().GetLog().Clear();
            return done();
        });
    };
    const auto dayNumber = [&] { return std::pair(bot.GetDiary().runs.size(), bot.GetDiary().runs.back().day); };
    std::vector<std::pair<double, double>> samples;
    std::string shown;
    for (double hour = 1; hour <= hours; ++hour) {
        playUntil([&] { return bot.Minutes() >= hour * 60; });
        // Day 1 of a run is entered from the campsite, where no battle is loaded.
        const auto day = dayNumber();
        playUntil([&] { return dayNumber() != day && dayNumber().second > 1; });
        samples.emplace_back(bot.Minutes() / 60, LiveMebibytes());
        shown += " " + std::to_string(std::lround(samples.back().second * 100) / 100.0).substr(0, 6);
    }
    const double first = samples.front().second;
    const Trend trend(samples);
    const double growth = trend.slope / first, error = trend.ErrorWith(kSampleNoise * first) / first;
    std::printf(
        "live heap in MiB after each hour from the first:%s; trend %+.3f%% an hour, standard error %.3f%%, "
        "day %d\n",
        shown.c_str(), growth * 100, error * 100, bot.GetDiary().runs.back().day);
    EXPECT_LT(growth, kMostGrowthPerHour + 2 * error);
    EXPECT_THAT(errors, testing::IsEmpty());
}
#endif

}  // namespace
