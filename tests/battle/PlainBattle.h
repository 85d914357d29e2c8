#pragma once

#include <gmock/gmock.h>

#include "battle/ai/AI.h"
#include "battle/buffs/BuffManager.h"
#include "battle/states/StateManager.h"
#include "player/state/PlayerGameInfo.h"
#include "presentation/animation/AnimationManager.h"
#include "presentation/effects/EffectManager.h"
#include "support/TestBattle.h"
#include "support/TestTables.h"

using engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;

/// A battle of round numbers, on the game's models, in which units move but do not think until `phase` is `GMP_Play`.
///
/// The hero has attack 100, skill attack 200, defence 10 and 1,000 HP, and stands at the origin facing +z. A monster
/// has attack 30, skill attack 50, no defence and 10,000 HP. Damage does not vary, and a critical hit deals 1.5 times.
class PlainBattle : public testing::Test, public TestBattle {
protected:
    PlainBattle();

    /// An active skill that deals plain damage at rate 1 to its target, from up to 10 away.
    rtDataSkill& NewSkill(SKILL_DETAIL_TYPE kind, std::string clip = {});
    /// The same for everyone within that range.
    rtDataSkill& NewAreaSkill(SKILL_DETAIL_TYPE kind, std::string clip, float range);
    rtDataBuff& NewBuff(BUFF_TYPE type, float seconds, float value = 0, int value2 = 0);
    /// A goblin without skills that sees 10 far.
    rtDataEnemy& NewEnemy();
    /// The same with a normal attack of range 1.
    rtDataEnemy& NewBrawler();
    /// A monster that is ready.
    Monster& Place(const rtDataEnemy& row, const Vec3& position, bool boss = false);
    Monster& Dummy(const Vec3& position) { return Place(dummyRow, position); }

    /// Starts the skill, or also runs it to its end.
    static void Start(Unit& unit, const rtDataSkill& skill, Unit* target);
    void Cast(Unit& unit, const rtDataSkill& skill, Unit* target);
    /// One hit at rate 1.
    static HitInfo HitBy(Unit& attacker, const rtDataSkill& skill);
    void Kill(Actor& victim, Unit& killer);
    static Buff* Give(Unit& unit, const rtDataBuff& buff, Unit* attacker = nullptr);
    /// Gives the hero a title with that bonus.
    void RaiseHero(AbilityType type, float value);
    void ExpectNoErrors() { EXPECT_THAT(driver.GetLog().Errors(), IsEmpty()); }

    static STATES_TYPE StateOf(const Unit& unit) { return unit.GetStateManager()->GetCurStateType(); }
    static bool Plays(const Unit& unit, std::string_view clip) { return unit.GetAnimationManager()->IsPlaying(clip); }
    static float Gap(const Unit& a, const Unit& b) { return glm::distance(a.GetPosition(), b.GetPosition()); }
    /// How many of that effect are out of their pool.
    static int Showing(std::string_view effect);

    int nextRow = 900000;
    rtDataEnemy& dummyRow;
    Player& hero;

private:
    rtDataEnemy& SetUpRules();
};
