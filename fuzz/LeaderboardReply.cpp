// The web leaderboard's replies: a board of one line for each entry, and the one line of the player's own entry. An
// entry that the local board is sent comes back from it as it was sent.

#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/platform/Files.h"
#include "engine/platform/Http.h"
#include "engine/scene/World.h"
#include "online/leagues/LeagueData.h"
#include "online/leagues/LocalLeagues.h"
#include "support/FuzzInput.h"

namespace {

/// The local board keeps to one line for each entry and one piece of the path for each field.
bool IsPostable(std::string_view field) { return field.find_first_of("\r\n/") == field.npos; }

void PostAndReadBack(const stRankScore& entry) {
    static const engine::TemporaryFolder folder;
    const engine::DateTime now = engine::TheWorld().GetClock().UtcNow();
    folder.Remove("leaderboards/board.txt");
    const auto piece = [](std::string_view text) { return engine::Http::Escape(text); };
    LocalLeagues::Answer(engine::Format("write-board/add/{0}/{1}/{2}/{3}", piece(entry.playerName), entry.score,
                                        entry.seconds, piece(entry.strUID)),
                         folder, now);
    const engine::HttpReply reply = LocalLeagues::Answer("read-board/pipe-get/" + piece(entry.playerName), folder, now);
    const stRankScore back = stRankScore::Parse(reply.body);
    fuzz::Expect(back.playerName == entry.playerName && back.strUID == entry.strUID && back.score == entry.score &&
                     back.seconds == entry.seconds && back.rank == 1,
                 "an entry reads back as it was posted");
    constexpr std::string_view kSeconds = "yyyy-MM-dd HH:mm:ss";
    fuzz::Expect(back.dateRecord.ToText(kSeconds) == now.ToText(kSeconds), "an entry keeps its date");
}

}  // namespace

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
    const stRankScore own = stRankScore::Parse(input.Bytes());
    for (const std::string& line : engine::Split(input.Bytes(), '\n')) {
        const stRankScore entry = stRankScore::Parse(line);
        fuzz::Expect(entry.rank == stRankScore::kUnranked || entry.rank > INT32_MIN, "a rank is a number");
    }
    if (own.IsFound() && IsPostable(own.playerName) && IsPostable(own.strUID)) PostAndReadBack(own);
    return 0;
}
