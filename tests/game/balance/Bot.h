#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/driver/Driver.h"

class UIPopUp;

/// What a bot has seen. Times are minutes of game time since the program started.
struct Diary {
    /// From day 1 to a rebirth.
    struct Run {
        int day = 1;
        int deaths = 0;
        double end = 0;
    };

    double trainingEnd = 0;
    bool diedInTraining = false;
    double firstBossFell = 0;
    /// The longest stretch of the first hour in which nothing was bought or won.
    double longestLull = 0;
    /// The last is still going on.
    std::vector<Run> runs{1};
};

/// Plays a new game with a plain policy: it casts every skill that is ready, buys the cheapest enchant, calls each boss
/// at once, visits the campsite after a death, and is reborn when stuck. It watches no video and summons no guardian.
/// A game that stops moving throws a `DriverError`.
class Bot {
public:
    /// `ByTouchAlone` is the plain policy without the chores that the campsite's screens would need.
    enum class Policy { Plain, UpgradesNothing, ByTouchAlone };

    /// With `record`, the driver keeps every input from the first. An empty data folder is a temporary one.
    Bot(uint64_t seed, Policy policy, bool record = false, const std::string& dataFolder = {});
    static engine::DriverSettings Settings(uint64_t seed, const std::string& dataFolder = {});

    void PlayUntil(const std::function<bool()>& done);
    /// Whether the run has not gained a day for a good while.
    bool IsStuck() const;
    double Minutes();
    const Diary& GetDiary() const { return m_diary; }
    engine::Driver& Game() { return m_game; }

private:
    void Observe();
    void ObserveBattle();
    void NoteGain();
    void Act();
    bool TryTap(std::string_view target);
    bool FollowGuide();
    void Answer(UIPopUp& popup);
    void Fight();
    void BuyEnchants();
    void StartRebirth();
    void Camp();

    engine::Driver m_game;
    const Policy m_policy;
    Diary m_diary;
    double m_now = 0, m_lastNewDay = 0, m_lastGain = 0, m_lastSignOfLife = 0, m_lastShopping = 0, m_lastCamp = 0;
    double m_experience = 0;
    int m_level = 1;
    bool m_dead = false, m_wantsCamp = false;
};
