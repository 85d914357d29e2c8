/*
 * Runs the whole program inside a test through an engine::Driver and plays it by taps. A chosen
 * day is reached in two stages: a short-lived driver writes a save into the test's folder, then a
 * launched one is taken past the title and from the campsite into the fight. The folder and
 * settings outlast both drivers, which carries progress from one life to the next. The waiting
 * helpers tap leads and chests out of the way meanwhile.
 */
#include "PlayedGame.h"

#include <cstdlib>

#include "app/Game.h"
#include "battle/hits/HitInfo.h"
#include "data/server/ContentServer.h"
#include "data/text/LanguageCode.h"
#include "engine/core/Text.h"
#include "flow/modes/GamePlayManager.h"
#include "player/ports/SaveEntry.h"
#include "support/TestPlayer.h"
#include "support/TestWorld.h"

namespace {

// Null when the variable is unset, which turns pictures off; an empty value still counts as set.
const char* PictureFolder() { return std::getenv("QUORVI_SCREENSHOTS"); }

}  // namespace

// Runs while m_settings is being initialised and reads m_folder, so the folder has to stay
// declared above the settings in the class.
engine::DriverSettings PlayedGame::MakeSettings() const {
    engine::DriverSettings settings = TestSettings(PictureFolder() != nullptr);
    settings.world.dataFolder = m_folder.Root();
    return settings;
}

void PlayedGame::TearDown() {
    // Only the life still running is checked, as a log goes with its driver; a test that
    // relaunches has to collect earlier errors itself.
    if (game) {
        EXPECT_THAT(game->GetLog().Errors(), testing::IsEmpty());
    }
}

void PlayedGame::Close() {
    if (game) game->GetWorld().SetPaused(true);
    game = nullptr;
}

void PlayedGame::Launch() {
    // The old driver has to go first: make_unique would otherwise build the new one while the old
    // still lived.
    Close();
    game = std::make_unique<engine::Driver>(m_settings);
    StartGame(game->GetWorld());
    if (!m_contentServer.empty()) ContentServer::Get().SetAddress(m_contentServer);
}

void PlayedGame::WriteSave(const std::function<void(PlayerGameInfo&)>& prepare) {
    const engine::Driver writer(m_settings);
    PlayerGameInfo& record = StartNewGame();
    record.SetIntroDone();
    record.GetAttendanceInfo().m_NextRewardDate = m_settings.wallClock.Midnight();
    if (prepare) prepare(record);
    // The tables were loaded in English; the player has the device's language, as one who started there would.
    LanguageCode::Set(m_settings.world.device.language);
    SaveEntry::Get().SavePlayerGameInfo(*record.GetGameData());
}

void PlayedGame::TouchTitle() { game->Tap("GameStart", 60); }

void PlayedGame::ReachCampsite() {
    Launch();
    TouchTitle();
    game->WaitForScene("Map_Campsite");
    game->Wait(1);
}

void PlayedGame::StartDay(int nDay, const std::function<void(PlayerGameInfo&)>& prepare,
                          const std::function<void()>& tune) {
    WriteSave([&](PlayerGameInfo& record) {
        record.GetGameData()->m_nSurvivalStageLiveDay = record.GetGameData()->m_nTokenRewardDayCount = nDay;
        // Comes after the day is set, so `prepare` can override it.
        if (prepare) prepare(record);
    });
    ReachCampsite();
    if (tune) tune();
    game->TapAt({0, -389});
    game->WaitUntil([] { return IsIn(GMP_Play); }, "the day to begin");
}

void PlayedGame::AnswerWhatIsAsked() {
    for (const char* target : {"UI_Intro/Shade", "TrainingModeUI/Press", "TrainingModeUI/Speech",
                               "TutorialLeadUI/Press", "TutorialLeadUI/Guide", "UI_RewardBox/Chest"}) {
        if (!game->CanTap(target)) continue;
        engine::Contains(target, "TutorialLeadUI/") ? SeeLead(engine::BareName(target))
                                                    : Picture(engine::BareName(target));
        return game->Tap(target);
    }
}

void PlayedGame::PlayUntil(const std::function<bool()>& condition, std::string_view what, float timeout) {
    constexpr int kFramesBetweenTaps = 15;
    int frame = 0;
    game->WaitUntil(
        [&] {
            // Taps on every 15th poll that finds the condition unmet. The condition is asked again
            // afterwards, so it can run twice in one poll and should have no side effects.
            if (!condition() && ++frame % kFramesBetweenTaps == 0) AnswerWhatIsAsked();
            return condition();
        },
        what, timeout);
}

void PlayedGame::PlayUntil(GameModePhase phase, float timeout) {
    PlayUntil([phase] { return IsIn(phase); }, engine::EnumName(phase), timeout);
}

void PlayedGame::FollowLead(std::string_view steps) {
    for (const char step : steps) {
        // Any letter but 's' taps Press, so "sb" taps Guide and then Press.
        const char* target = step == 's' ? "TutorialLeadUI/Guide" : "TutorialLeadUI/Press";
        game->WaitFor(target);
        game->Wait(0.6f);
        SeeLead("Lead");
        game->Tap(target);
    }
}

void PlayedGame::Picture(std::string_view name) {
    if (!PictureFolder()) return;
    game->SaveScreenshot(engine::Format("{0}/{1}_{2:D5}_{3}.png", PictureFolder(),
                                        testing::UnitTest::GetInstance()->current_test_info()->name(),
                                        game->GetWorld().GetClock().Frame(), name));
}

// Null without a GamePlayManager in the scene, or when its mode is not an AdventureMode. Hero()
// dereferences the result, so callers ask IsIn first.
AdventureMode* PlayedGame::Mode() {
    const auto* controller = engine::TheWorld().FindInScene<GamePlayManager>();
    return controller ? dynamic_cast<AdventureMode*>(controller->GetGameMode()) : nullptr;
}

bool PlayedGame::IsOpen(UI_ID id) {
    const UIPopUp* popup = PopUpManager::Instance() ? PopUpManager::Instance()->GetPopUpUI(id) : nullptr;
    return popup && popup->IsOpened();
}

void PlayedGame::Kill(Unit* unit) {
    HitInfo hit;
    // The hero is not named as attacker when he is the one hit.
    if (unit != &Hero()) hit.unitAttacker = &Hero();
    dynamic_cast<Actor&>(*unit).Damage(hit, unit->GetMaxHp() * 2);
}

void PlayedGame::Strengthen(PlayerGameInfo& record) {
    for (const MainAbilityType ability : {MAT_Attack, MAT_HP, MAT_Defence})
        *record.GetGameData()->m_PlayerInfo.AddLevel(ability) = 150;
}

std::unique_ptr<GameData> PlayedGame::Saved() { return SaveEntry::Get().LoadPlayerGameInfo(); }
