// The files that the embedded game service keeps in its folder: the account, the best scores, the progress of the
// achievements and the description of a slot. Each input takes the place of each of them in turn, as another game
// sharing the folder, or a damaged disk, might have left it, and the service is used as a game uses it.

#include <cmath>

#include "engine/platform/Files.h"
#include "engine/scene/World.h"
#include "online/social/LocalGameService.h"
#include "support/FuzzInput.h"

namespace {

constexpr const char* kFiles[] = {"account.json", "scores.json", "achievements.json", "slot.json"};

/// Runs the frame on which the service answers.
void Answer() { engine::TheWorld().Step(0, false); }

void UseWith(const engine::Folder& folder) {
    LocalGameService service(folder.Root());
    bool signedIn = false;
    service.Authenticate(false, [&](bool bSignedIn) { signedIn = bSignedIn; });
    Answer();
    fuzz::Expect(signedIn && service.LocalUser() && !service.LocalUser()->id.empty(),
                 "whatever the account file held, signing in gives an account with an id");

    service.ReportScore(12, "board");
    std::optional<ServiceScores> scores;
    service.LoadScores("board", 10, [&](const std::optional<ServiceScores>& answer) { scores = answer; });
    service.ReportProgress("goal", 3);
    std::vector<ServiceAchievement> achievements;
    service.LoadAchievements([&](const std::vector<ServiceAchievement>& answer) { achievements = answer; });
    std::optional<ServiceSlot> slot;
    service.OpenSlot("slot", [&](const std::optional<ServiceSlot>& answer) { slot = answer; });
    Answer();
    fuzz::Expect(scores && scores->own, "a reported score is on the board");
    for (const ServiceAchievement& achievement : achievements) {
        fuzz::Expect(achievement.percentCompleted >= 0 && achievement.percentCompleted <= 100,
                     "an achievement is between none and all done");
    }
    fuzz::Expect(slot.has_value(), "a slot opens whatever its description held");
}

}  // namespace

std::vector<engine::Bytes> fuzz::MadeSeeds() {
    const fuzz::Input world(nullptr, 0);
    const engine::TemporaryFolder folder;
    {
        LocalGameService service(folder.Root());
        service.Authenticate(false, nullptr);
        Answer();
        service.ReportScore(1200, "board");
        service.ReportProgress("goal", 30);
        service.CommitSlot({"slot", {}}, "Day 12", "bytes", nullptr);
        Answer();
    }
    std::vector<engine::Bytes> seeds;
    for (const char* file : kFiles) seeds.push_back(folder.Read(file).value_or(""));
    return seeds;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Input input(data, size);
    for (const char* file : kFiles) {
        const engine::TemporaryFolder folder;
        folder.Write(file, input.Bytes());
        UseWith(folder);
    }
    return 0;
}
