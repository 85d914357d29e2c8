#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <memory>

#include "battle/units/Player.h"
#include "data/CorvaneDataManager.h"
#include "data/records/Records.h"
#include "engine/driver/Driver.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "flow/modes/AdventureMode.h"
#include "player/state/PlayerGameInfo.h"
#include "support/TestTables.h"
#include "ui/popups/PopUpManager.h"

/// The whole game, started on a data folder that outlives it, and played by touch.
class PlayedGame : public testing::Test {
protected:
    void TearDown() override;

    /// Starts the program; a running one is first closed as its window would close it.
    void Launch();
    /// Closes the running program as its window would, which first pauses it.
    void Close();
    /// Writes the save of a player who has been through every lead, as changed by `prepare`.
    void WriteSave(const std::function<void(PlayerGameInfo&)>& prepare = {});
    void TouchTitle();
    /// From the start of the program to the campsite, with nothing in the way.
    void ReachCampsite();
    /// From a new save to the first frame of play on that day. `tune` may change the tables first.
    void StartDay(int nDay, const std::function<void(PlayerGameInfo&)>& prepare = {},
                  const std::function<void()>& tune = {});

    /// Waits, and meanwhile opens chests and reads speeches as a player would.
    void PlayUntil(const std::function<bool()>& condition, std::string_view what, float timeout = 120);
    void PlayUntil(GameModePhase phase, float timeout = 120);
    /// Taps the overlay's steps: 's' for a speech and 'b' for a button.
    void FollowLead(std::string_view steps);
    /// Saves a picture when QUORVI_SCREENSHOTS names a folder.
    void Picture(std::string_view name);
    /// What is done with a lead's screen before it is touched: it is pictured, and a walk that checks layouts checks
    /// it.
    virtual void SeeLead(std::string_view name) { Picture(name); }

    static PlayerGameInfo& Record() { return *PlayerGameInfo::Instance(); }
    /// None outside a battle.
    static AdventureMode* Mode();
    static bool IsIn(GameModePhase phase) { return Mode() && Mode()->GetGameModePhase() == phase; }
    static Player& Hero() { return *Mode()->GetUnitManager().GetPlayer(); }
    static bool IsOpen(UI_ID id);
    static void Kill(Unit* unit);
    /// Makes the hero a match for any early day.
    static void Strengthen(PlayerGameInfo& record);
    /// The record as the save file holds it now.
    static std::unique_ptr<GameData> Saved();

    const engine::TemporaryFolder m_folder;
    engine::DriverSettings m_settings = MakeSettings();
    std::string m_contentServer;
    std::unique_ptr<engine::Driver> game;

private:
    engine::DriverSettings MakeSettings() const;
    void AnswerWhatIsAsked();
};
