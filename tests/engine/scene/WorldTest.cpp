/*
 * Drives a small world step by step and compares the order of component hooks, routines and scene
 * loads with an expected string. Components and routines write words into a Diary kept by the
 * world; Heard takes the text out, and Frame clears it, steps the world once and returns what that
 * step wrote. Probe can also run a listener at a hook, so that a test can change the tree in the
 * middle of a walk. Other tests cover look-ups by type, reparenting, copies of templates, and how
 * errors in resources are told apart.
 */
#include <gmock/gmock.h>

#include "engine/core/Listener.h"
#include "engine/platform/Http.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "pipeline/build/Yaml.h"
#include "support/TestWorld.h"

namespace engine {
namespace {

using testing::HasSubstr;

struct Diary {
    std::string text;
};

// Each word ends in a space, so the expected strings do too. The diary belongs to the current
// world, so a world must exist before anything is noted.
void Note(const std::string& line) { TheWorld().Get<Diary>().text += line + ' '; }

/// Writes each hook into the diary, and then does what the test asked for at that hook.
class Probe : public Component {
public:
    struct Pair {
        Handle<Node> node;
        int number = 0;

        void Describe(Fields& fields) {
            fields.Add("node", node);
            fields.Add("number", number);
        }
    };

    void Describe(Fields& fields) override {
        fields.Add("other", other);
        fields.Add("pairs", pairs);
        fields.Add("click", click);
        // Registering Pick by name lets a template's click binding and Node::Send call it with an
        // argument.
        fields.Operation("Pick", &Probe::Pick);
    }
    void Pick(int number) { Record("pick" + std::to_string(number)); }

    Handle<Probe> other;
    std::vector<Pair> pairs;
    Binding click;
    // Keyed by the hook's name as Record gets it, such as "frame". A hook without an entry calls
    // an empty listener, which has to do nothing.
    TextMap<Listener<void()>> at;

private:
    // The word is written before the listener runs, so hooks that the listener sets off appear
    // after the hook that caused them.
    void Record(const std::string& hook) {
        Note(GetNode().Name() + '.' + hook);
        at[hook]();
    }
    void OnCreated() override { Record("created"); }
    void OnEnabled() override { Record("on"); }
    void OnDisabled() override { Record("off"); }
    void OnFirstFrame() override { Record("first"); }
    void OnFrame() override { Record("frame"); }
    void OnAppPause(bool paused) override { Record(paused ? "pause" : "resume"); }
    void OnAppQuit() override { Record("quit"); }
    void OnDestroyed() override { Record("destroyed"); }
};
// Templates in these tests name Probe, so it has to be registered. Phases, Base and Derived are
// only added from code and do without.
QUORVI_COMPONENT(Probe);

class Phases : public Component {
    void OnFirstFrame() override { Note("first"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
    void OnAnimate() override { Note("animate"); }
    void OnLateFrame() override { Note("late"); }
};

class SceneGraph : public testing::Test {
protected:
    SceneGraph() {
        const std::pair<const char*, const char*> files[] = {
            {"Scenes/One.scene", "children: [{name: one, Probe: {}}]"},
            {"Scenes/Deep/Two.scene", "children: [{name: two, Probe: {}}]"},
            {"UI/Card.prefab", "{Probe: {other: '@Card'}, children: [{name: Face}]}"}};
        // The files must be in place before the world is made on their folder. The broken prefab
        // is written raw, not through EncodeValue, so that it cannot be read back.
        for (const auto& [path, yaml] : files) content.Write(path, EncodeValue(pipeline::ParseYaml(yaml)));
        content.Write("UI/Deep/Broken.prefab", "garbage");
        world.emplace(WorldSettings{.contentFolders = {content.Root()}});
    }

    static Probe& Make(const char* name, Component* parent = nullptr) {
        return CreateNode(name, parent ? &parent->GetNode() : nullptr).Add<Probe>();
    }
    // Taking the text also empties the diary, so each expectation covers only what happened since
    // the last one.
    std::string Heard() { return std::exchange(world->Get<Diary>().text, {}); }
    std::string Frame(float seconds = 0.1f) {
        // Drops what was noted before the step. Hooks that ran between two frames are lost unless
        // the test calls Heard first.
        Heard();
        world->Step(seconds);
        return Heard();
    }

    TemporaryFolder content;
    LogCapture log;
    // Declared last so that it is destroyed first: the hooks that run while the world goes down
    // still find the log and the content folder.
    std::optional<World> world;
};

TEST_F(SceneGraph, HooksFollowActivationAlsoThroughAParent) {
    Node& parent = CreateNode("parent");
    parent.SetActive(false);
    // Under an inactive parent not even OnCreated runs. It waits for the first activation, which
    // then gives created and on together.
    Probe& a = CreateNode("a", &parent).Add<Probe>();
    EXPECT_EQ(Heard(), "");
    parent.SetActive(true);
    parent.SetActive(false);
    EXPECT_EQ(Heard(), "a.created a.on a.off ");
    EXPECT_EQ(Frame(), "");

    // The node itself was active all along, so leaving the inactive parent switches it on. That
    // "a.on" comes before the step, and Frame drops it.
    a.GetNode().SetParent(nullptr, Keep::LocalPose);
    EXPECT_EQ(Frame(), "a.first a.frame ");
    a.SetEnabled(false);
    a.SetEnabled(true);
    EXPECT_EQ(Heard(), "a.off a.on ");
    EXPECT_EQ(Frame(), "a.frame ");
}

TEST_F(SceneGraph, AnObjectParkedInTheFrameThatMadeItGetsItsFirstFrameWhenTaken) {
    Probe& pooled = Make("pooled");
    pooled.GetNode().SetActive(false);
    EXPECT_EQ(Heard(), "pooled.created pooled.on pooled.off ");
    EXPECT_EQ(Frame(), "");
    // A second empty frame shows that the first frame is still owed and not struck off after one
    // frame has passed it by.
    EXPECT_EQ(Frame(), "");
    pooled.GetNode().SetActive(true);
    EXPECT_EQ(Heard(), "pooled.on ");
    EXPECT_EQ(Frame(), "pooled.first pooled.frame ");
    // Going off and on again does not bring a second first frame, since that one is given once per
    // component.
    pooled.GetNode().SetActive(false);
    pooled.GetNode().SetActive(true);
    EXPECT_EQ(Heard(), "pooled.off pooled.on ");
    EXPECT_EQ(Frame(), "pooled.frame ");
}

TEST_F(SceneGraph, AFrameRunsItsPhasesInOrder) {
    Phases& phases = CreateNode("node").Add<Phases>();
    // The lambda captures nothing because it is a temporary that is gone before the routine
    // resumes; captures would die with it. StartRoutine runs the body at once up to NextFrame, so
    // "routine" already comes in the next step.
    phases.StartRoutine([]() -> Routine {
        co_await NextFrame();
        Note("routine");
        co_await EndOfFrame();
        Note("end");
    }());
    // Two fixed steps fit into 0.05 seconds, and both run before OnFrame. A routine waiting for
    // the next frame resumes between OnFrame and OnAnimate, one waiting for the end after
    // OnLateFrame.
    EXPECT_EQ(Frame(0.05f), "first fixed fixed frame routine animate late end ");
    world->GetClock().SetTimeScale(0);
    // With time stopped no fixed step falls due, but the per-frame hooks go on. The 9 seconds are
    // cut to the longest step even in unscaled time.
    EXPECT_EQ(Frame(9), "frame animate late ");
    EXPECT_FLOAT_EQ(UnscaledDeltaTime(), Clock::kLongestStep);
}

TEST_F(SceneGraph, HooksMayCreateHideAndDestroyInTheMiddleOfAWalk) {
    Probe &a = Make("a"), &b = Make("b"), &c = Make("c");
    const Handle<Probe> child = &Make("child", &c);
    Frame();
    a.at["frame"] = [&] {
        b.GetNode().SetActive(false);
        c.GetNode().DestroyNow();
        EXPECT_FALSE(child);
        // Unlike DestroyNow, Destroy waits until the frame's walk is over, so a is still whole
        // while its own hook runs and its "off" comes last.
        a.GetNode().Destroy();
        Make("d");
    };
    // b is hidden before its turn and gets no frame. c and its child are both switched off before
    // either is destroyed. d gets its first frame in this step but OnFrame only in the next one.
    EXPECT_EQ(Frame(),
              "a.frame b.off c.off child.off c.destroyed child.destroyed d.created d.on d.first a.off a.destroyed ");
    EXPECT_EQ(Frame(), "d.frame ");
    // The two are b, which is only hidden, and d.
    EXPECT_EQ(world->NodeCount(), 2u);
}

struct Base : Component {};
struct Derived : Base {};

TEST_F(SceneGraph, LookUpsByTypeTakeSubclassesAndGoDepthFirst) {
    Node& root = CreateNode("root");
    root.SetLayer(Layer("Interface"));
    Node& a = CreateNode("a", &root);
    const Base* aBase = &a.Add<Base>();
    Node& hiddenLeaf = CreateNode("leaf", &CreateNode("a1", &a));
    // Hides a1 and with it the leaf. The tree is root > (a > (a1 > leaf, a2), b), with a Base on a
    // and a Derived on a1, a2 and b.
    hiddenLeaf.Parent()->SetActive(false);
    const Base* a1 = &hiddenLeaf.Parent()->Add<Derived>();
    const Base* a2 = &CreateNode("a2", &a).Add<Derived>();
    const Base* b = &CreateNode("b", &root).Add<Derived>();
    Probe& parked = Make("parked");
    parked.GetNode().SetActive(false);
    parked.GetNode().Add<Derived>();

    EXPECT_THAT(world->FindAllInScene<Base>(), testing::ElementsAre(aBase, a2, b));
    EXPECT_EQ(world->FindInScene<Derived>(), a2);
    // Hidden nodes are skipped unless asked for. With them, a1 is met before a2 because it was
    // created first.
    EXPECT_EQ(root.GetBelow<Derived>(), a2);
    EXPECT_EQ(root.GetBelow<Derived>(Search::IncludeHidden), a1);
    // The search upwards takes the nearest match and does not skip a hidden one; a's Base lies
    // further up.
    EXPECT_EQ(hiddenLeaf.GetAbove<Base>(), a1);
    EXPECT_EQ(hiddenLeaf.GetAbove<Probe>(), nullptr);
    // The world's search by name passes over hidden nodes, whereas FindDescendant reaches them.
    EXPECT_EQ(world->FindNode("a1"), nullptr);
    EXPECT_EQ(root.FindDescendant("leaf"), &hiddenLeaf);

    // A child takes its parent's layer, which is known by its name.
    EXPECT_EQ(hiddenLeaf.GetLayer().Name(), "Interface");
    EXPECT_EQ(hiddenLeaf.GetLayer(), Layer("Interface"));
    EXPECT_NE(Layer("Interface"), Layer());

    // Plain calls reach a hidden component.
    Heard();
    EXPECT_TRUE(parked.GetNode().Send("Pick", 5));
    EXPECT_EQ(Heard(), "parked.pick5 ");
}

TEST_F(SceneGraph, ReparentingKeepsThePoseAskedFor) {
    Node &parent = CreateNode("parent"), &child = CreateNode("child");
    parent.SetLocalPose({10, 0, 0}, FromEuler({0, 90, 0}), Vec3(2));
    child.SetLocalPosition({0, 0, 1});
    // The local (0, 0, 1) is doubled by the parent's scale, turned from z to x by the 90 degrees
    // about y, and moved by 10, which gives (12, 0, 0).
    child.SetParent(&parent, Keep::LocalPose);
    EXPECT_TRUE(NearlyEqual(child.Position(), {12, 0, 0}));

    child.SetParent(nullptr, Keep::WorldPose);
    child.SetPosition({10, 0, 4});
    // The child lies 4 along world z from the parent. Undoing the turn makes that -4 along local
    // x, and undoing the scale makes it -2. Its world scale of 2, kept when it was let go, becomes
    // 1 again.
    child.SetParent(&parent, Keep::WorldPose);
    EXPECT_TRUE(NearlyEqual(child.LocalPosition(), {-2, 0, 0}));
    EXPECT_EQ(child.LocalScale(), Vec3(1));

    // Would make a loop, as child already hangs below parent. The call is refused and parent stays
    // without a parent.
    parent.SetParent(&child, Keep::LocalPose);
    EXPECT_EQ(parent.Parent(), nullptr);
}

Routine Count(int steps, float seconds) {
    for (int i = 0; i < steps; ++i) {
        Note(std::to_string(i));
        // Waits after the last number too, so Count(2, 0.1f) takes two waits before its caller
        // goes on.
        co_await Seconds(seconds);
    }
}

// Takes a pointer because a coroutine copies its parameters: a plain bool would never show the
// test's later change.
Routine Sequence(const bool* go) {
    co_await Count(2, 0.1f);
    co_await UnscaledSeconds(0.2f);
    Note("waiting");
    co_await Until([go] { return *go; });
    Note("done");
}

TEST_F(SceneGraph, RoutinesWaitForTimeConditionsAndOneAnother) {
    Phases& owner = CreateNode("node").Add<Phases>();
    // A disabled component still runs its routines; only its node's going inactive or being
    // destroyed ends them, as the next test shows.
    owner.SetEnabled(false);
    bool go = false;
    world->GetClock().SetTimeScale(0.5f);
    const RunningRoutine running = owner.StartRoutine(Sequence(&go));
    EXPECT_EQ(Heard(), "0 ");
    // At half speed a frame adds 0.05 scaled seconds, so each Seconds(0.1f) takes two frames: "1"
    // comes in the second and Count ends in the fourth. The unscaled 0.2 seconds then take two
    // whole frames, so "waiting" comes in the sixth.
    for (const char* expected : {"", "1 ", "", "", "", "waiting ", ""}) EXPECT_EQ(Frame(), expected);
    go = true;
    EXPECT_EQ(Frame(), "done ");
    EXPECT_TRUE(running.IsDone());
}

Routine EndOwner(Node* node, bool destroy) {
    co_await NextFrame();
    if (destroy) {
        node->DestroyNow();
    } else {
        node->SetActive(false);
        // Switching the node back on does not revive the routine that its going inactive has
        // ended.
        node->SetActive(true);
    }
    // The body runs on to its next co_await even though its owner has gone, so it must not touch
    // node here. Count is not entered any more, or its "0" would be heard.
    Note("still");
    co_await Count(9, 0);
}

TEST_F(SceneGraph, ARoutineEndsWithItsOwnerEvenFromInsideItself) {
    for (const bool destroy : {false, true}) {
        Component& owner = CreateNode("node").Add<Component>();
        owner.StartRoutine(EndOwner(&owner.GetNode(), destroy));
        EXPECT_EQ(Frame(), "still ");
        EXPECT_EQ(Frame(), "");
    }
}

TEST_F(SceneGraph, ScenesReplaceOneAnotherButNotWhatIsKept) {
    Scenes& scenes = world->GetScenes();
    Probe& kept = Make("kept");
    // Disabled so that its own hooks stay out of the diary while the scenes come and go.
    kept.SetEnabled(false);
    const Handle<Node> keptChild = &CreateNode("child", &kept.GetNode());
    kept.GetNode().KeepAcrossScenes();

    scenes.Load("One", SceneMode::Add);
    scenes.Load("Two", SceneMode::Add);
    // Load only takes effect in the next step. Both scenes are built completely before either gets
    // its first frame.
    EXPECT_EQ(Frame(), "one.created one.on two.created two.on one.first two.first one.frame two.frame ");

    SceneLoad load = scenes.LoadInBackground("One");
    load.Hold(true);
    for (int i = 0; i < 9; ++i) Frame();
    // A held load goes no further than 0.9, and the old scenes stay until it is let go.
    EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
    load.Hold(false);
    // A load that replaces takes down every added scene before it builds the new one. What was
    // kept survives together with its children.
    EXPECT_EQ(Frame(), "one.off one.destroyed two.off two.destroyed one.created one.on one.first one.frame ");
    EXPECT_TRUE(load.IsDone() && keptChild && !scenes.IsLoaded("Two"));

    // A scene that cannot be found leaves the current one running and is only reported.
    scenes.Load("Nowhere");
    EXPECT_EQ(Frame(), "one.frame ");
    EXPECT_TRUE(log.Contains("Nowhere"));
}

TEST_F(SceneGraph, TheCurrentSceneCanBeLoadedAgain) {
    world->GetScenes().Load("One");
    Frame();
    world->GetScenes().Load("One");
    EXPECT_EQ(Frame(), "one.off one.destroyed one.created one.on one.first one.frame ");
    EXPECT_EQ(world->GetScenes().Current(), "One");
}

Routine LoadAndFetch(Scenes& scenes, Http& http) {
    const SceneLoad load = scenes.Load("Two");
    co_await Finished(load);
    Note("loaded");
    const HttpRequest request = http.Get("embedded://echo/hello");
    co_await Finished(request);
    Note(request.Body());
}

TEST_F(SceneGraph, ARoutineWaitsForASceneLoadAndARequest) {
    world->GetHttp().Route("embedded://echo/", [](std::string_view rest) { return HttpReply{200, Bytes(rest)}; });
    Component& owner = CreateNode("owner").Add<Component>();
    // Loading "Two" replaces the scene. Without this the owner would be destroyed, and its routine
    // would end with it.
    owner.GetNode().KeepAcrossScenes();
    const RunningRoutine running = owner.StartRoutine(LoadAndFetch(world->GetScenes(), world->GetHttp()));
    std::string heard;
    // The bound of five frames makes a routine that never ends fail the test instead of hanging
    // it.
    for (int frame = 0; frame < 5 && !running.IsDone(); ++frame) heard += Frame();
    // The answer comes a frame later, as one from the network would.
    EXPECT_EQ(heard, "two.created two.on two.first two.frame loaded two.frame hello ");
    EXPECT_TRUE(running.IsDone());
}

TEST_F(SceneGraph, PauseAndQuitReachAllBeforeAnyIsDestroyed) {
    Make("a");
    Make("b");
    Make("hidden").GetNode().SetActive(false);
    Heard();
    world->SetPaused(true);
    world->SetPaused(false);
    world->Quit();
    // The hidden probe hears neither pause nor quit, and goes without an "off" because it was off
    // already.
    EXPECT_EQ(Heard(),
              "a.pause b.pause a.resume b.resume a.quit b.quit a.off a.destroyed b.off b.destroyed hidden.destroyed ");
}

TEST_F(SceneGraph, ACopyPointsIntoItselfAndOutToWhatWasNotCopied) {
    const Node& source = TemplateFromYaml(R"(
        name: top
        Probe: {other: row, pairs: [{node: row/Label, number: 4}, {node: "@UI/Card"}]}
        children:
          - {name: Label}
          - {name: row, active: false, Probe: {other: top, click: {call: Pick, target: top, argument: 3}}, children: [{name: Label}]})");
    EXPECT_EQ(source.Get<Probe>()->pairs[0].number, 4);
    EXPECT_EQ(Heard(), "");

    // One branch of the template, copied alone: what it points to outside itself stays in the template.
    const Node& row = Instantiate(*source.FindChild("row"));
    EXPECT_FALSE(row.IsTemplate());
    EXPECT_NE(row.FindChild("Label"), nullptr);
    // The template's top lies outside the copied branch, so the reference is not redirected.
    EXPECT_EQ(row.Get<Probe>()->other, source.Get<Probe>());
    EXPECT_EQ(Heard(), "");

    Probe& top = Instantiate(*source.Get<Probe>());
    // References within the copied tree are redirected to the copy, while the one to the prefab in
    // the next line still means the shared template.
    EXPECT_EQ(top.pairs[0].node, top.GetNode().FindChild("row/Label"));
    EXPECT_EQ(top.pairs[1].node, world->GetResources().LoadTemplate("UI/Card"));
    // Copies row alone, so the target of its click lies outside the copy and stays the live top,
    // which hears pick3.
    Instantiate(*top.other).click();
    EXPECT_EQ(Heard(), "top.created top.on top.pick3 ");
    // Only top counts: both copies of row are inactive, and templates are not part of the scene.
    EXPECT_EQ(world->FindAllInScene<Component>().size(), 1u);
}

TEST_F(SceneGraph, ABadTemplateIsRefusedWithItsFileAndNodePath) {
    const std::pair<const char*, const char*> cases[] = {
        {"Prob: {}", "\"Prob\""},           {"Probe: {others: .}", "\"others\""},
        {"Probe: {click: Pik}", "\"Pik\""}, {"Probe: {other: Nobody}", "\"Nobody\""},
        {"Probe: {other: top}", "Probe"},   {"at: [1]", "[x, y, z]"}};
    for (const auto& [mistake, named] : cases) {
        // The mistake stands on the fourth line, below the name of the inner node, which is why
        // the message must hold "text:4:" and "top/inner".
        const std::string yaml = Format("name: top\nchildren:\n  - name: inner\n    {0}", mistake);
        EXPECT_THAT([&] { TemplateFromYaml(yaml); },
                    testing::ThrowsMessage<DataError>(
                        testing::AllOf(HasSubstr("text:4:"), HasSubstr(named), HasSubstr("top/inner"))));
    }
}

TEST_F(SceneGraph, AMissIsSilentAndADamagedResourceIsNamed) {
    Resources& resources = world->GetResources();
    EXPECT_THAT(resources.List("UI", ".prefab"), testing::ElementsAre("UI/Card", "UI/Deep/Broken"));
    EXPECT_EQ(resources.LoadTemplate("UI/None"), nullptr);
    // The path would lead to an existing prefab, but a name with ".." in it counts as a miss.
    EXPECT_EQ(resources.LoadTemplate("Scenes/../UI/Card"), nullptr);
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
    EXPECT_EQ(resources.LoadTemplate("UI/Deep/Broken"), nullptr);
    EXPECT_TRUE(log.Contains("UI/Deep/Broken.prefab"));
}

TEST_F(SceneGraph, MemoryThatRunsOutInALoadIsNoDamagedFileAndGoesOnUp) {
    // The loader fails on a file that exists, so the exception comes from reading and not from a
    // miss. It must reach the caller, with nothing logged as damaged.
    const ResourceKind hungry{".prefab", [](ResourceFile) -> std::shared_ptr<void> { throw std::bad_alloc(); }};
    EXPECT_THROW(world->GetResources().Load(hungry, "UI/Card"), std::bad_alloc);
    EXPECT_THAT(log.Lines(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
