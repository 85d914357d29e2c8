// The web leaderboard's replies: a board of one line for each entry, and the one line of the player's own entry.

#include "engine/core/Text.h"
#include "engine/platform/Files.h"
#include "engine/scene/World.h"
#include "online/leagues/LeagueData.h"
#include "online/leagues/LocalLeagues.h"
#include "support/FuzzInput.h"

std::vector<engine::Bytes> fuzz::MadeSeeds() {
    const fuzz::Input world(nullptr, 0);
    const engine::TemporaryFolder folder;
    const engine::DateTime now = engine::TheWorld().GetClock().UtcNow();
    for (const char* post : {"write-board/add/first/120/35/Mira", "write-board/add/second/90/41/Tom%5Bff0000%5Dred",
                             "write-board/add/third/90/12/Ana"})
        LocalLeagues::Answer(post, folder, now);
    return {LocalLeagues::Answer("read-board/pipe", folder, now).body,
            LocalLeagues::Answer("read-board/pipe-get/second", folder, now).body};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Input input(data, size);
    stRankScore::Parse(input.Bytes());
    for (const std::string& line : engine::Split(input.Bytes(), '\n')) {
        const stRankScore entry = stRankScore::Parse(line);
        fuzz::Expect(entry.rank == stRankScore::kUnranked || entry.rank > INT32_MIN, "a rank is a number");
    }
    return 0;
}
