/*
 * Drives an AnimationManager over a small animator graph and checks which animation events reach
 * their handlers, how often and in what order. The fixture parses the graph and the event table,
 * hands the manager a Recorder and keeps a pointer to it. A test then plays animations and calls
 * Run, which steps manager and world frame by frame and returns the strings noted so far. One test
 * does without the fixture and feeds an AnimationEventControl with hand-made state times.
 */
#include <gmock/gmock.h>

#include "TestUnit.h"
#include "pipeline/build/Yaml.h"
#include "pipeline/presentation/ModelInfoSource.h"
#include "presentation/animation/AnimationManager.h"
#include "support/TestWorld.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Every clip lasts one second, so a time in the event table reads as a share of the pass and as
// seconds alike. Swing leaves for Idle at 0.95, or for Thrust at 0.7 once bCombo is set.
constexpr std::string_view kGraph = R"(
states:
  Idle: {clip: {length: 1}, loop: true}
  Move: {clip: {length: 1}, loop: true}
  Swing:
    clip: {length: 1}
    transitions: [{to: Thrust, exit: 0.7, when: {bCombo: true}, fade: 0.15}, {to: Idle, exit: 0.95}]
  Thrust: {clip: {length: 1}, then: Idle}
  Dash: {clip: {length: 1}}
  Death: {clip: {length: 1}}
)";

constexpr std::string_view kInfo = R"(
animations:
  Idle: {blend: 0.3}
  Move:
    events: [{time: 0.05, event: SoundPlay, value: left}, {time: 0.95, event: SoundPlay, value: right}]
  Attack:
    state: Swing
    events:
      - {time: 0, event: ShowEffect, effect: glow, undo: true}
      - {time: 0.5, event: AttackHit, effect: swing}
      - {time: 0.55, event: SoundPlay, value: swish}
      - {time: 0.6, event: SoundPlay, value: forced, force: true}
  Thrust:
    blend: 0.1
    events: [{time: 0.1, event: SoundPlay, value: grunt}, {time: 0.5, event: AttackHit, effect: thrust}]
  Dash:
    events: [{time: 0.5, event: Dash_Start}]
  Death:
    blend: 0.1
    events: [{time: 0.4, event: SoundPlay, value: thud}]
)";

class Recorder : public AnimationEventControl {
public:
    void EventLink(PresentedUnit&) override {
        OnEvent_SoundPlay = [this](const AniEventInfo& e) { return Note(e.As<AniEvent_String>()->m_strValue); };
        OnEvent_HideEffect = [this](const AniEventInfo& e) { return Note("-" + e.As<AniEvent_String>()->m_strValue); };
        OnEvent_ShowEffect = [this](const AniEventInfo& e) { return Note(e.As<AniEvent_Effect>()->m_strEffectName); };
        OnEvent_AttackHit = [this](const AniEventInfo& e) { return Note(e.As<AniEvent_AttackHit>()->m_strEffectName); };
        OnEvent_Dash_Start = [this](const AniEventInfo&) { return Note("dash"); };
    }
    // Noted before the reaction runs, so whatever a reaction sets off is listed behind the event
    // that caused it.
    bool Note(const std::string& what) {
        fired.push_back(what);
        reaction(what);
        return true;
    }

    std::vector<std::string> fired;
    engine::Listener<void(const std::string&)> reaction;
};

class Animation : public testing::Test {
protected:
    Animation() {
        node.Add<engine::Animator>().SetGraph(engine::AnimatorGraph::FromValue("Test", pipeline::ParseYaml(kGraph)));
        TestUnit& unit = TestUnit::On(node);
        unit.modelInfo =
            std::make_shared<CharacterModelInfo>(pipeline::ReadModelInfo(pipeline::ParseYaml(kInfo), "Test"));
        auto recorder = std::make_unique<Recorder>();
        // Init takes over the recorder, so the raw pointer has to be taken before the move.
        events = recorder.get();
        animation.Init(unit, node, std::move(recorder));
        Run(0.2f);
    }
    /// What fired meanwhile, or since the last run. The front end is stepped before the animator, as a unit's is.
    std::vector<std::string> Run(float seconds, float step = 1.0f / 30) {
        // Rounded to whole frames, so the time run can differ from the time asked for: 2.5 s in
        // steps of 0.13 is 19 frames or 2.47 s, in steps of 0.33 it is 8 frames or 2.64 s.
        for (long frames = std::lround(seconds / step); frames > 0; --frames) {
            animation.OnUpdate();
            driver.GetWorld().Step(step);
        }
        return std::exchange(events->fired, {});
    }

    engine::Driver driver{TestSettings()};
    engine::Node& node = engine::CreateNode("Unit");
    AnimationManager animation;
    Recorder* events = nullptr;
};

TEST_F(Animation, EachEventFiresOncePerPassHoweverLongTheFrames) {
    for (const float step : {1.0f / 120, 1.0f / 30, 0.13f, 0.33f}) {
        animation.PlayAttack("Attack", false);
        EXPECT_THAT(Run(2.5f, step), ElementsAre("glow", "swing", "swish", "forced", "-glow")) << step;
        EXPECT_TRUE(animation.IsIdlePlaying());

        animation.PlayRun();
        // Move's marks are passed at 0.05, 0.95, 1.05, 1.95 and 2.05 s; the next would come at
        // 2.95, which none of the step sizes reaches.
        EXPECT_THAT(Run(2.7f, step), ElementsAre("left", "right", "left", "right", "left")) << step;
    }
}

TEST_F(Animation, AComboThatTheAnimatorChainsByItselfFiresBothAttacks) {
    animation.PlayAttack("Attack", false);
    animation.SetCombo(true);
    // The chain leaves Swing at 0.7 and fades for 0.15. Thrust's grunt at 0.1 thus falls at 0.8,
    // before the fade ends at 0.85 and the glow is undone.
    EXPECT_THAT(Run(3), ElementsAre("glow", "swing", "swish", "forced", "grunt", "-glow", "thrust"));
}

TEST_F(Animation, FadingOutDropsTheHitButNotTheOtherEvents) {
    animation.PlayAttack("Attack", false);
    Run(0.4f);
    // Idle blends in over 0.3 s, so Swing fades from 0.4 to 0.7. The marks at 0.5, 0.55 and 0.6
    // all lie inside the fade, and only the plain hit at 0.5 is dropped.
    animation.PlayIdle();
    EXPECT_THAT(Run(1), ElementsAre("swish", "forced", "-glow"));
}

// Stepped by hand: the swing is at 0.9 of its pass, with both hits still ahead, when the fade to idle begins; the
// next step wraps past its end while it fades out, which drops both hits for the pass; then the fade completes and
// ends the swing, which forces the forced hit that never fired. The plain hit is lost, as a fading hit should be.
TEST(AnimationEvents, AHitDroppedWhileFadingPastTheEndIsStillForcedAtTheEnd) {
    AnimationEventControl control;
    std::vector<std::string> fired;
    control.OnEvent_AttackHit = [&fired](const AniEventInfo& e) {
        fired.push_back(e.As<AniEvent_AttackHit>()->m_strEffectName);
        return true;
    };
    control.AddEvents();

    const int32_t swing = engine::StateHash("Swing"), idle = engine::StateHash("Idle");
    AniInfo swingInfo, idleInfo;
    swingInfo.m_AniState = swing;
    idleInfo.m_AniState = idle;
    for (const auto& [name, bForced] : {std::pair{"plain", false}, {"forced", true}}) {
        auto hit = std::make_shared<AniEvent_AttackHit>();
        hit->m_strEventName = AniEventName::kAttackHit;
        hit->m_fEventTimeScale = 0.95f;
        hit->m_bForceExcute = bForced;
        hit->m_strEffectName = name;
        swingInfo.m_listAniEvent.push_back(hit);
    }
    control.SetCurAnimationEvent(swingInfo);
    control.SetAnimationEvent(idleInfo);

    control.OnUpdate({.hash = swing, .normalizedTime = 0.9f}, {.hash = idle, .normalizedTime = 0.1f});
    // Both hits sit at 0.95, between 0.9 and 1.02, so this is the call that passes them.
    control.OnUpdate({.hash = swing, .normalizedTime = 1.02f}, {.hash = idle, .normalizedTime = 0.2f});
    EXPECT_THAT(fired, IsEmpty());
    control.OnUpdate({.hash = idle, .normalizedTime = 0.3f, .loops = true}, {});
    EXPECT_THAT(fired, ElementsAre("forced"));
}

TEST_F(Animation, ACutFiresWhatIsForcedOnceAndUndoesWhatWasShown) {
    animation.PlayAttack("Attack", false);
    Run(0.3f);
    animation.PlayForceIdle();
    EXPECT_THAT(Run(1), ElementsAre("forced", "-glow"));

    animation.PlayAttack("Attack", false);
    Run(0.8f);
    // By 0.8 the forced sound has had its turn, so this restart may not fire it again.
    animation.PlayAttack("Attack", false);
    EXPECT_THAT(Run(0.3f), ElementsAre("-glow", "glow"));
}

TEST_F(Animation, AnAnimationThatEndsInPlaceFiresOnceUntilItIsAskedForAgain) {
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(animation.PlayBossDead(), engine::StateHash("Death"));
        // Death neither loops nor has a way out, so the state rests at its end and thud may not
        // repeat there. The second round asks for a state the animator is already in and must
        // still get a fresh pass.
        EXPECT_THAT(Run(3.5f), ElementsAre("thud"));
        EXPECT_FALSE(animation.IsDeahPlaying());
    }
}

TEST_F(Animation, ARestartWithoutTheCheckFiresTheRestAtOnce) {
    animation.PlayAttack("Attack", false);
    Run(0.3f);
    animation.Play("Attack", false, false);
    // At 0.3 these marks are still 0.2 s or more ahead, so within 0.1 s they can come only from
    // the restart itself.
    EXPECT_THAT(Run(0.1f), ElementsAre("swing", "swish", "forced"));
    EXPECT_THAT(Run(0.7f), IsEmpty());
}

TEST_F(Animation, OfTheRequestsDuringATransitionTheLastIsPlayedAfterIt) {
    animation.PlayRun();
    Run(0.1f);
    animation.PlayIdle();
    Run(0.1f);
    animation.PlayAttack("Thrust", true);
    animation.PlayDead();
    EXPECT_TRUE(animation.IsIdlePlaying());
    // The missing grunt shows that Thrust, asked for first, was replaced and never began.
    EXPECT_THAT(Run(0.9f), ElementsAre("thud"));
    EXPECT_EQ(animation.GetCurPlayAnimationName(), "Death");
}

TEST_F(Animation, AHandlerMayPlayAnotherAnimation) {
    events->reaction = [this](const std::string& what) {
        if (what == "dash" || what == "swing") animation.PlayRun();
    };
    // From the forced event of an animation that is being cut.
    animation.PlayAttack("Dash", false);
    // Dash_Start sits at 0.5 and carries no force flag, yet the cut at 0.2 is expected to fire it.
    // Its handler asks for Move in the middle of PlayAttack, and Thrust must still win.
    Run(0.2f);
    animation.PlayAttack("Thrust", false);
    EXPECT_THAT(Run(0.3f), ElementsAre("dash", "grunt"));
    EXPECT_EQ(animation.GetCurPlayAnimationName(), "Thrust");

    // From inside a step, whose time must not reach the new animation's events.
    animation.PlayAttack("Attack", false);
    // The second step goes from 0.3 to 0.6 and passes the hit, whose handler plays Move. That ends
    // the attack inside the step: swish at 0.55 is lost, the forced sound fires and the glow is
    // undone.
    EXPECT_THAT(Run(0.9f, 0.3f), ElementsAre("glow", "swing", "forced", "-glow"));
    EXPECT_THAT(Run(0.2f), ElementsAre("left"));
}

TEST_F(Animation, AUnitThatWasHiddenOrChangedItsMindFiresNothingStale) {
    animation.PlayAttack("Attack", false);
    Run(0.8f);
    node.SetActive(false);
    node.SetActive(true);
    EXPECT_THAT(Run(2), ElementsAre("-glow"));

    animation.PlayRun();
    animation.PlayDead();
    EXPECT_THAT(Run(2), ElementsAre("thud"));
}

TEST_F(Animation, LooksUpNamesAndDoesWithoutAnAnimator) {
    // The hit count is found under the state's name, while GetAniNameHash goes by the entry's name
    // and answers 0 for Swing.
    EXPECT_EQ(animation.GetAnimationHitCount("Swing"), 1);
    EXPECT_EQ(animation.GetAniNameHash("Swing"), 0);
    EXPECT_EQ(animation.GetAniNameHash("Attack"), engine::StateHash("Swing"));
    EXPECT_EQ(animation.PlayKnock(), 0);

    AnimationManager bare;
    bare.Init(*node.Get<TestUnit>(), engine::CreateNode("NoAnimator"), nullptr);
    bare.OnUpdate();
    EXPECT_EQ(bare.PlayDead(), 0);
    EXPECT_EQ(bare.GetPlaySpeed(), 0);
    EXPECT_EQ(bare.GetCurPlayAnimationName(), "none");
}

}  // namespace
