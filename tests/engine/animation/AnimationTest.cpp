/*
 * Steps the animator and the clip player through short clips and checks timing, poses, events and
 * the state reported after each move. The fixture builds one graph from YAML and plays it on a
 * node with an arm and a witness component, which records what clips call and set. Requests made
 * with Play or CrossFade wait for the next world step or Advance, so the tests step before they
 * look. Later tests use whole templates, with and without drawing, and faulty graphs that must be
 * refused.
 */
#include <gmock/gmock.h>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Fields.h"
#include "pipeline/build/Yaml.h"
#include "support/Allocations.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Notes what clips tell it.
class ClipWitness : public Component {
public:
    // Clips reach these methods by the names registered here: `call: Note` in an event, or
    // `SetAlpha` as a track.
    void Describe(Fields& fields) override {
        fields.Operation("Note", &ClipWitness::Note);
        fields.Operation("Hide", &ClipWitness::Hide);
        fields.Operation("SetAlpha", &ClipWitness::SetAlpha);
        fields.Operation("SetColor", &ClipWitness::SetColor);
    }
    void Note(const std::string& text) { notes.push_back(text); }
    // Hiding the node from within an event lets a test see what becomes of the events that follow
    // it.
    void Hide() { GetNode().SetActive(false); }
    void SetAlpha(float value) { alpha = value; }
    void SetColor(Color value) { color = value; }

    std::vector<std::string> notes;
    // No clip here sets a negative alpha, so -1 means that none has arrived.
    float alpha = -1;
    Color color;
};
QUORVI_COMPONENT(ClipWitness);

Asset<AnimatorGraph> GraphOf(std::string_view yaml) {
    return AnimatorGraph::FromValue("Test", pipeline::ParseYaml(yaml));
}

class AnimatorTest : public testing::Test {
protected:
    AnimatorTest() {
        // Slide plays a one-second clip at speed 0.5, so it lasts two seconds and Arm moves 4
        // units in each. Close gets its 0.25 seconds from its last key.
        animator.SetGraph(GraphOf(R"(
states:
  Idle: {loop: true, clip: {length: 1}}
  Slide: {clip: {tracks: [{node: Arm, at: [[0, [0, 0, 0]], [1, [8, 0, 0]]]}]}, speed: 0.5}
  Attack1:
    clip: {length: 1}
    transitions: [{to: Attack2, exit: 0.5, when: {bCombo: true}, fade: 0.25}, {to: Idle, exit: 1, fade: 0}]
  Attack2: {clip: {length: 0.5}, then: Idle}
  Spin: {loop: true, clip: {length: 1}, transitions: [{to: Idle, exit: 1, when: {bSkillEnd: true}}]}
  Win: {clip: {length: 1}, then: Idle}
  Close:
    clip:
      tracks: [{SetAlpha: [[0, 1], [0.25, 0]]}]
      events: [{call: Note, argument: closed}, {call: Hide}, {call: Note, argument: late}]
any: [{to: Win, when: {bWin: true}, clear: [bWin]}]
)"));
    }
    // An eighth has an exact binary form, so sums such as 12 * 0.125 = 1.5 can be compared without
    // a tolerance.
    void Step(int eighths = 1) {
        for (int i = 0; i < eighths; ++i) world.Step(0.125f);
    }
    // With no `next` given, this also demands that no fade is under way, which shows as a next
    // state with hash 0.
    bool Is(std::string_view current, std::string_view next = {}) const {
        return animator.CurrentState().hash == StateHash(current) &&
               animator.NextState().hash == (next.empty() ? 0 : StateHash(next));
    }

    // Members are built in this order: the world must stand before its nodes, and the animator
    // before the constructor body gives it a graph.
    World world;
    Node& node = CreateNode("Unit");
    Node& arm = CreateNode("Arm", &node);
    ClipWitness& witness = node.Add<ClipWitness>();
    Animator& animator = node.Add<Animator>();
};

TEST_F(AnimatorTest, AppliesTheLastRequestAtTheNextEvaluationAndRunsOnPastTheEnd) {
    Step(12);
    EXPECT_EQ(animator.CurrentState().normalizedTime, 1.5f);
    // Both requests come before an evaluation, so the later Play replaces the fade. The unknown
    // name returns false and leaves the waiting request alone.
    animator.CrossFade("Attack1", 0.5f);
    animator.Play("Slide");
    EXPECT_FALSE(animator.Play("Missing"));
    EXPECT_TRUE(Is("Idle"));

    // Half a second is a quarter of Slide's two, so Arm is at 2 of 8.
    Step(4);
    EXPECT_TRUE(Is("Slide"));
    EXPECT_EQ(animator.CurrentState().length, 2);
    EXPECT_EQ(arm.LocalPosition().x, 2);
    // Playing the current state without a time does not restart it: 0.5 + 2.5 seconds make 1.5
    // passes, where a restart would give 1.25.
    animator.Play("Slide");
    Step(20);
    EXPECT_EQ(animator.CurrentState().normalizedTime, 1.5f);
    EXPECT_EQ(arm.LocalPosition().x, 8);

    // At speed 0 the time passed to Play still sets the pose: 0.75 * 8 = 6.
    animator.SetSpeed(0);
    animator.Play("Slide", 0.75f);
    animator.Advance(0.1f);
    EXPECT_EQ(arm.LocalPosition().x, 6);
}

TEST_F(AnimatorTest, CrossFadesOverAShareOfTheStateBeingLeftWithoutAllocating) {
    animator.Play("Slide", 1);
    Step();
    const size_t allocations = AllocationCount();
    // A quarter of Slide's two seconds is half a second, or four steps. After three, Slide's 8
    // keeps a quarter of the weight, which gives 2; Idle does not move Arm. The allocation count
    // is taken after a first step, so setting up is not counted.
    animator.CrossFade("Idle", 0.25f);
    Step(3);
    EXPECT_TRUE(Is("Slide", "Idle"));
    EXPECT_EQ(arm.LocalPosition().x, 2);
    Step();
    EXPECT_EQ(AllocationCount(), allocations);
    EXPECT_TRUE(Is("Idle"));
    EXPECT_EQ(animator.CurrentState().normalizedTime, 0.5f);
    EXPECT_EQ(arm.LocalPosition().x, 0);
}

TEST_F(AnimatorTest, SpeedAlsoShortensFadesAndAPlayAtATimeCutsThroughOne) {
    animator.SetSpeed(2);
    // Half a pass of Idle is half a second, a quarter at double speed.
    animator.CrossFade("Slide", 0.5f);
    Step();
    EXPECT_TRUE(Is("Idle", "Slide"));
    Step();
    EXPECT_TRUE(Is("Slide"));
    // A quarter of a second at double speed is half a second of Slide, a quarter of its length.
    EXPECT_EQ(animator.CurrentState().normalizedTime, 0.25f);

    animator.CrossFade("Idle", 1);
    Step();
    EXPECT_TRUE(Is("Slide", "Idle"));
    // With a time given, Play jumps even to the state already current and drops the fade.
    // Advance(0) applies the request without moving time.
    animator.Play("Slide", 0.5f);
    animator.Advance(0);
    EXPECT_TRUE(Is("Slide"));
    EXPECT_EQ(animator.CurrentState().normalizedTime, 0.5f);
    EXPECT_EQ(arm.LocalPosition().x, 4);
}

TEST_F(AnimatorTest, TakesTransitionsByItselfAndShowsEachForAFrame) {
    animator.SetFlag("bCombo", true);
    // A flag the graph does not know is ignored.
    animator.SetFlag("bUnknown", true);
    animator.Play("Attack1");
    // Three steps reach 0.375, short of the exit at 0.5. The fourth starts the fade, which takes
    // 0.25 of Attack1's second, or two steps.
    Step(3);
    EXPECT_TRUE(Is("Attack1"));
    Step();
    EXPECT_TRUE(Is("Attack1", "Attack2"));
    Step(2);
    EXPECT_TRUE(Is("Attack2"));

    animator.SetFlag("bCombo", false);
    animator.Play("Attack1");
    // Five seconds run far past the exit at 1, and the fade is 0, yet this evaluation still
    // reports Attack1 on its way to Idle. The next step completes the change.
    animator.Advance(5);
    EXPECT_TRUE(Is("Attack1", "Idle"));
    Step();
    EXPECT_TRUE(Is("Idle"));

    animator.SetFlag("bWin", true);
    Step();
    EXPECT_TRUE(Is("Idle", "Win"));
    // Win ends after a second and hands over to Idle. Its transition cleared bWin on being taken;
    // otherwise `any` would send Idle back to Win.
    Step(12);
    EXPECT_TRUE(Is("Idle"));
}

TEST_F(AnimatorTest, LeavesALoopOnlyAtTheEndOfAPass) {
    animator.Play("Spin");
    // The flag is set after 1.25 passes. Five more steps reach 1.875, and the sixth reaches 2, the
    // first end of a pass with the flag up.
    Step(10);
    animator.SetFlag("bSkillEnd", true);
    Step(5);
    EXPECT_TRUE(Is("Spin"));
    Step();
    EXPECT_TRUE(Is("Spin", "Idle"));
}

TEST_F(AnimatorTest, SendsAnEventOnceUnlessInterruptedAndStartsOverWhenHidden) {
    animator.Play("Close");
    Step();
    EXPECT_EQ(witness.alpha, 0.5f);
    // Close is left halfway, before its events were sent, so they never come, although the fade
    // lasts longer than the rest of the clip.
    animator.CrossFade("Idle", 2);
    Step(8);
    EXPECT_THAT(witness.notes, ElementsAre());

    // Game time stands still here, so the animator moves by unscaled time alone.
    world.GetClock().SetTimeScale(0);
    animator.SetUnscaledTime(true);
    animator.SetFlag("bCombo", true);
    animator.Play("Close");
    // One step of 0.3 seconds passes the end at 0.25. Hide switches the node off between the two
    // notes, so "late" is not sent, and showing the node again brings back Idle with its flags
    // cleared.
    world.Step(0.3f);
    EXPECT_FALSE(node.IsActive());
    node.SetActive(true);
    Step(4);
    EXPECT_THAT(witness.notes, ElementsAre("closed"));
    EXPECT_TRUE(Is("Idle"));
    EXPECT_FALSE(animator.Flag("bCombo"));
}

TEST(Animator, GivesAModelTheSameTimingAndSettledPoseDrawnOrNot) {
    for (const bool drawn : {false, true}) {
        Driver driver(TestSettings(drawn));
        Node& puppet = Instantiate(TemplateFromYaml("{model: Motion/Puppet, Animator: {graph: Motion/Puppet}}"));
        auto& animator = *puppet.Get<Animator>();
        const Node& hand = *puppet.FindDescendant("Hand");
        animator.Play("Raise");
        driver.GetWorld().Step(0.25f, false);
        EXPECT_EQ(animator.CurrentState().normalizedTime, 0.5f);
        // Undrawn, the state's time moves on but the hand does not. SettlePose then gives both
        // runs the same pose: (2, 1, 0) turned by 45 degrees about (0, 1, 0).
        EXPECT_EQ(hand.Position().y > 1.1f, drawn);
        animator.SettlePose();
        EXPECT_LT(glm::distance(hand.Position(), Vec3(1.414f, 2.414f, 0)), 0.01);

        animator.SetGraph(GraphOf("states: {Still: {clip: {}}}"));
        EXPECT_LT(glm::distance(hand.Position(), Vec3(2, 1, 0)), 0.01);
    }
}

TEST(AnimatorGraph, RefusesMistakes) {
    World world;
    // Among the mistakes are a `then` to a state that does not exist, a speed of 0, keys out of
    // time order and an event at 2 in a clip of length 1.
    for (const char* yaml :
         {"states: {}", "states: {A: {}}", "states: {A: {clip: {}, then: B}}", "states: {A: {clip: {}, speed: 0}}",
          "states: {A: {clip: {}, transitions: [{to: A}]}}", "states: {A: {clip: {tracks: [{size: [[0, 1]]}]}}}",
          "states: {A: {clip: {tracks: [{at: [[1, 0], [0, 1]]}]}}}",
          "states: {A: {clip: {length: 1, events: [{call: X, time: 2}]}}}"})
        EXPECT_THROW(GraphOf(yaml), DataError) << yaml;
}

TEST(ClipPlayer, DrivesNodesAndOperationsAndSendsEventsForEveryPass) {
    Driver driver(TestSettings());
    World& world = driver.GetWorld();
    Node& node = Instantiate(TemplateFromYaml(
        "{ClipWitness: {}, ClipPlayer: {clips: [Motion/Flip, Motion/Tick]}, children: [{name: Card, at: [5, 0]}]}"));
    auto& player = *node.Get<ClipPlayer>();
    const auto& witness = *node.Get<ClipWitness>();
    const Node& card = *node.FindChild("Card");

    // Without a name, Play takes the first clip of the list.
    ASSERT_TRUE(player.Play());
    EXPECT_TRUE(player.IsPlaying("Flip"));
    world.Step(0.25f);
    EXPECT_EQ(card.LocalPosition(), Vec3(5, 3, 0));
    EXPECT_NEAR(card.LocalAngles().z, 270, 0.01);
    EXPECT_EQ(witness.color, (Color{0.5f, 0, 0.5f, 1}));
    // After 0.55 seconds Flip is over, and the card keeps the last pose.
    world.Step(0.3f);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(card.LocalPosition(), Vec3(5, 4, 0));

    player.Play("Tick");
    player.SetSpeed(2);
    // Each step covers two passes of Tick, and events of neither may be lost.
    world.Step(0.25f);
    world.Step(0.25f);
    EXPECT_EQ(player.NormalizedTime(), 4);
    EXPECT_EQ(witness.notes.size(), 5u);

    player.Play("Flip");
    // SetTime poses the card itself, without waiting for a step.
    player.SetTime(0.25f);
    EXPECT_EQ(player.Time(), 0.25f);
    EXPECT_EQ(card.LocalPosition(), Vec3(5, 3, 0)) << "at once";

    node.SetActive(false);
    EXPECT_FALSE(player.Play());
    EXPECT_FALSE(player.IsPlaying());
    // Flip moves Card, so a template without that child is refused on loading, not when it plays.
    EXPECT_THROW(TemplateFromYaml("{ClipWitness: {}, ClipPlayer: {clips: [Motion/Flip]}}"), DataError);
}

TEST(Easing, EveryEaseButStepTravelsFromZeroToOneWithoutAJump) {
    // Walking the enum's own table brings in an ease added later. Neighbouring samples, a
    // thousandth apart, may differ by 0.03 at most; step jumps by design and is left out.
    for (const auto& entry : EnumTableOf<Ease>().Entries()) {
        const auto ease = static_cast<Ease>(entry.value);
        for (float i = 0; ease != Ease::step && i < 1000; ++i)
            ASSERT_NEAR(Eased(ease, i / 1000), Eased(ease, (i + 1) / 1000), 0.03) << entry.name << " " << i;
    }
}

}  // namespace
}  // namespace engine
