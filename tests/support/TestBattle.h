#pragma once

#include <functional>
#include <vector>

#include "battle/units/UnitManager.h"
#include "support/TestWorld.h"

/// A battle without screens or stage rules: the game's tables, a new player, and a level square of ground with one
/// pillar. It stands in for the mode, and notes what the units report.
class TestBattle : public UnitMode, public engine::Tracked {
public:
    static constexpr float kHalfWidth = 20;
    static inline const engine::Vec3 kPillar{12, 0, 12};
    static constexpr float kPillarRadius = 2;

    explicit TestBattle(uint64_t seed = 1, bool draw = false);

    /// None of these steps a frame, so a new unit is not ready yet.
    Player& AddHero(const engine::Vec3& position = {});
    Monster& AddMonster(int index, const engine::Vec3& position, bool boss = false, int level = 1);
    Guardian& AddGuardian(int index, const engine::Vec3& position);
    Player& Hero() const { return *units.GetPlayer(); }
    /// Learns the rune and puts its skill in the slot. A hero that is there already takes it at once.
    void EquipRune(int playerSkill, int rune, int slot = 0);
    /// Ends the battle as a scene change does: every unit goes back to its pool.
    void ParkAll();

    void Step(int frames = 1) { driver.Step(frames); }
    void Wait(float seconds) { driver.Wait(seconds); }
    /// Answers the seconds it took, and throws when the time is over first.
    float Until(const std::function<bool()>& condition, float timeout = 10);

    void StartKillCount(int nSkillIndex) override { countedSkill = nSkillIndex; }
    void CalKillCount() override { countedSkill = 0; }
    void GoldReward(Unit*, float fRate) override { goldRates.push_back(fRate); }
    CloneOneSelf* CreateClone(Unit* master, int nIndex) override;
    void CreateSpawnBuffMonster(Unit* owner, int nMonsterIndex) override;

    /// The amounts of one unit, in order.
    std::vector<double> DamageTo(const Unit& unit) const { return AmountsOf(damages, unit); }
    std::vector<double> HealsOf(const Unit& unit) const { return AmountsOf(heals, unit); }

    engine::Driver driver;
    UnitManager units;
    GameModePhase phase = GMP_Play;

    struct Report {
        const Unit* unit;
        double amount;
    };
    std::vector<Report> damages, heals, deaths;
    std::vector<float> goldRates;
    int countedSkill = 0;

private:
    static std::vector<double> AmountsOf(const std::vector<Report>& reports, const Unit& unit);
    template <class Kind>
    Kind& Watch(Kind* actor);
};
