// The content server's league calendars, read into the leagues and the race league as the league screens read them.

#include "engine/platform/Json.h"
#include "engine/scene/World.h"
#include "online/leagues/LeagueData.h"
#include "online/leagues/LocalLeagues.h"
#include "support/FuzzInput.h"

std::vector<engine::Bytes> fuzz::MadeSeeds() {
    const fuzz::Input world(nullptr, 0);
    return {LocalLeagues::Calendar(engine::TheWorld().GetClock().UtcNow()).body, LocalLeagues::BossRumbleBoard().body};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Input input(data, size);
    const auto calendar = engine::ParseJson(input.Bytes());
    if (!calendar) return 0;
    LeagueDataList leagues;
    loaderRankData::StartLeagueLoadData(leagues, *calendar);
    for (const auto& league : leagues) {
        for (int board = 0; board < league->GetRankingCount(); ++board) league->GetLeagueScore(board);
        (void)(league->endDateTime - league->startDateTime);
    }
    loaderRankData::StartRankLoadData(*calendar);
    return 0;
}
