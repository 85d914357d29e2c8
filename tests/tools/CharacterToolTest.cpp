/*
 * Drives the character tool with mouse and keys, then checks the model's source, the tool's own
 * objects or a game started with that source. Edits change the loaded animation in memory first,
 * and an event form's OK or the Save button writes them out. A test of what was written therefore
 * reads the source, while a test of an edit in progress reads the live animation. The failure
 * tests change memory and file apart from each other, to show that the file survives.
 */
#include "ToolTest.h"
#include "data/serializers/SerializerLib.h"
#include "engine/animation/AnimatorGraph.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/text/TextLayout.h"
#include "pipeline/presentation/ModelInfoSource.h"
#include "support/FileSizeLimit.h"
#include "tools/character/CharacterToolInfoLoadSave.h"
#include "tools/character/CharacterToolManager.h"

using namespace CorvaneTool;
using engine::Key;
using engine::Vec2;

namespace {

const std::string kHeroSource = "Info/Character/Hero_Knight.modelinfo";
/// The timeline's length on screen.
constexpr float kLine = 2100;

// The helpers work the screen by widget names; the accessors look behind it into the tool's live
// objects, so a hero must be open before State or Attack is used.
class CharacterTool : public ToolTest {
protected:
    CharacterTool() : ToolTest(ToolDefine::kCharacterToolScene) {}

    // The search text differs in case from the file name Hero_Knight, so opening also relies on a
    // search that ignores case.
    void OpenHero() {
        TypeInto("Characters/Search", "hero_KN");
        DoubleClick("Characters/Items/Row");
    }
    // The share is a move from where the target stands now, not a place on the timeline: 0.6 drags
    // it 2100 x 0.6 = 1260 pixels to the right.
    void Slide(std::string_view target, float share) {
        driver.Drag(PlaceOf(target), PlaceOf(target) + Vec2(kLine * share, 0));
    }
    // The index counts hidden markers too, so after a deletion it no longer matches the index in
    // the event list.
    void DragMarker(size_t index, float share) {
        const Vec2 place = driver.PositionOf(*driver.WaitFor("Events").Children().at(index));
        driver.Drag(place, place + Vec2(kLine * share, 0));
    }
    CharacterToolManager& Tool() { return *driver.GetWorld().FindInScene<CharacterToolManager>(); }
    engine::AnimatorStateInfo State() { return Tool().m_CharacterToolUnit->GetAnimator()->CurrentState(); }
    // This is the tool's own copy in memory: changes made through it reach the source only when
    // the tool saves.
    AniInfo& Attack() { return *Tool().m_ClientCharacterForTool->GetAniInfo("Attack01"); }
};

TEST_F(CharacterTool, EditsMadeWithTheMouseReachTheGame) {
    OpenHero();
    EXPECT_NE(driver.Find("Hero_Weapon_01"), nullptr);
    driver.Tap("Attack01");
    driver.Wait(0.35f);
    EXPECT_NE(driver.Find("hero_sword_trail"), nullptr);
    driver.Tap("Stop");
    Slide("Grip", 0.6f);
    EXPECT_EQ(State().hash, Attack().m_AniState);
    EXPECT_NEAR(State().normalizedTime, 0.6f, 0.01f);

    driver.Tap("Control/Add");
    driver.Tap("OnEvent_ShowEffect");
    driver.Tap("Lane2");
    Photograph("add-event");
    driver.Tap("Next");
    TypeInto("Values/Value", "FX_");
    driver.Tap("Values/Choose");
    Photograph("event-form");
    driver.Tap("Choices/Items/Row");
    driver.Tap("Viewer/OK");
    // OK on the form has already written the source, before Save is tapped.
    EXPECT_THAT(*sources.Read(kHeroSource), testing::HasSubstr("\"FX_\""));

    driver.Tap("Earlier");
    // The attack came with three events, so index 3 is the new one. It was added at 0.6, and this
    // drag takes it to 0.8.
    DragMarker(3, 0.2f);
    driver.Tap("Control/Edit");
    TypeInto("Values/Value", "campfire");
    // The text field has the focus, so Delete must edit text and leave the event alone.
    driver.PressKey(Key::Delete);
    driver.Tap("Viewer/OK");
    driver.Tap("Later");
    Photograph("character-editor");
    driver.PressKey(Key::Delete);
    // The second press finds its event already gone and must not take another one.
    driver.PressKey(Key::Delete);
    driver.Tap("Save");

    // The game starts with the edited source, so the checks below see what was saved and not what
    // the tool still holds.
    const engine::Driver game(GameWith(kHeroSource));
    const auto hero = CharacterModelInfoManager().InfoLoad("Hero_Knight");
    const auto& events = hero->GetAniInfo("Attack01")->m_listAniEvent;
    // Three events and the added one make four, less the deleted sound: the trail, the hit and the
    // new effect at index 2.
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0]->m_strEventName, "OnEvent_AttackTrail") << "the sound before it was deleted";
    const auto* added = events[2]->As<AniEvent_Effect>();
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->m_strEffectName, "FX_campfire");
    EXPECT_TRUE(added->m_bFollow);
    EXPECT_EQ(added->m_nLayerForTool, 2);
    EXPECT_NEAR(added->m_fEventTimeScale, 0.8f, 0.02f);
}

TEST_F(CharacterTool, FormsChangeOnlyTheirOwnEventAndOnlyOnOK) {
    const auto before = sources.Read(kHeroSource);
    OpenHero();
    driver.Tap("Attack01");
    driver.Tap("Later");
    driver.Tap("Control/Edit");
    // The reference is kept across both forms, so it also relies on the title's label outliving
    // the first form.
    const engine::Label& title = *driver.WaitFor("EditEvent/Frame/Title").Get<engine::Label>();
    EXPECT_EQ(title.PlainText(), "이벤트 편집");
    TypeInto("Values/Value", "junk");
    driver.Tap("Viewer/Cancel");
    driver.Tap("Later");
    driver.Tap("Control/Edit");
    EXPECT_EQ(driver.Find("Values/TextRow"), nullptr);
    EXPECT_EQ(title.PlainText(), "이벤트 편집") << "whichever event is edited";
    // OK without a change must give back the very same text, which also shows that "junk" went
    // with Cancel.
    driver.Tap("Viewer/OK");
    EXPECT_EQ(sources.Read(kHeroSource), before);

    // The trail stands at 0.3, so this drag would take it to -0.03; the time stops at 0.
    DragMarker(1, -0.33f);
    EXPECT_EQ(Attack().m_listAniEvent[1]->m_fEventTimeScale, 0);
}

// Attack01 holds a sound at 0.26, the sword's trail at 0.3 and the hit after them; the first step selects the sound.
TEST_F(CharacterTool, DeletingAnEventHidesItsMarkerAndLeavesTheOthersAndTheSelection) {
    OpenHero();
    driver.Tap("Attack01");
    driver.Tap("Later");
    const engine::Node& markers = driver.WaitFor("Events");
    ASSERT_EQ(markers.Children().size(), 3u);
    // These are copies taken before the deletion, to compare with the markers' places after it.
    const engine::Vec3 trail = markers.Children()[1]->LocalPosition(), hit = markers.Children()[2]->LocalPosition();

    driver.PressKey(Key::Delete);
    Photograph("event-deleted");
    ASSERT_EQ(markers.Children().size(), 3u) << "a deleted event's marker is hidden, not rebuilt";
    EXPECT_FALSE(markers.Children()[0]->IsActive());
    EXPECT_TRUE(markers.Children()[1]->IsActive());
    EXPECT_EQ(markers.Children()[1]->LocalPosition(), trail);
    EXPECT_EQ(markers.Children()[2]->LocalPosition(), hit);
    // The list shrinks while the markers stay three, so the trail is now event 0 but still marker
    // 1.
    ASSERT_EQ(Attack().m_listAniEvent.size(), 2u);
    EXPECT_EQ(Attack().m_listAniEvent[0]->m_strEventName, "OnEvent_AttackTrail");
    EXPECT_TRUE(driver.WaitFor("Selected").IsActiveInHierarchy()) << "the selection is not cleared";
}

// Both drags are level, so each delta that they log has no height.
TEST_F(CharacterTool, DraggingTheTimeBarOrAMarkerLogsEachDelta) {
    OpenHero();
    driver.Tap("Attack01");
    // Other steps may log lines of this form too, so the test compares counts before and after a
    // drag instead of expecting a fixed number.
    const auto levelDeltas = [&] {
        return std::ranges::count_if(driver.GetLog().Lines(), [](const std::string& line) {
            return line.starts_with("(") && line.ends_with(", 0)");
        });
    };
    const auto before = levelDeltas();
    Slide("Grip", 0.2f);
    const auto afterBar = levelDeltas();
    EXPECT_GT(afterBar, before);
    driver.Tap("Later");
    DragMarker(0, 0.1f);
    EXPECT_GT(levelDeltas(), afterBar);
}

TEST_F(CharacterTool, SeekingFindsAStateThatIsNamedUnlikeItsAnimation) {
    // Written before the hero is opened, so that the tool loads an animation and a state of
    // different names.
    sources.Write(kHeroSource, "animations: {Swing: {state: Attack02}}");
    OpenHero();
    driver.Tap("Swing");
    driver.Wait(3);
    driver.Tap("Stop");
    EXPECT_EQ(State().hash, engine::StateHash("Attack02"));
    EXPECT_EQ(State().normalizedTime, 0);
}

TEST_F(CharacterTool, ASourceThatDoesNotParseIsReportedAndKept) {
    const std::string broken = "animations: [";
    OpenHero();
    // Emptying the events in memory makes a save that went through visible as a changed file.
    Attack().m_listAniEvent.clear();
    // The source breaks only after the hero was loaded, so Save has a good model in memory and a
    // bad file to write over.
    sources.Write(kHeroSource, broken);
    driver.Tap("Save");
    driver.Tap("Message/OK");
    OpenHero();
    EXPECT_TRUE(driver.Shows("Hero_Knight.modelinfo"));
    driver.Tap("Message/OK");
    // This Save follows an open that failed, and it must not touch the broken text either.
    driver.Tap("Save");
    EXPECT_EQ(sources.Read(kHeroSource), broken);
}

TEST_F(CharacterTool, ASaveThatCannotBeWrittenSaysSoAndLeavesTheFileWhole) {
    const auto before = sources.Read(kHeroSource);
    OpenHero();
    Attack().m_listAniEvent.clear();
    {
        // The limit ends with this block, so it covers the save and not the checks after it.
        const FileSizeLimit full;
        driver.Tap("Save");
    }
    EXPECT_TRUE(driver.Shows("저장하지 못했습니다.")) << driver.DescribeScreen();
    driver.Tap("Message/OK");
    EXPECT_EQ(sources.Read(kHeroSource), before);
    driver.GetLog().Clear();
}

TEST_F(CharacterTool, ABlendFieldShowsTheTimeItHolds) {
    OpenHero();
    const engine::Node& blend = *driver.Find("Attack01")->Parent()->FindChild("Blend");
    const auto& input = *blend.Get<engine::TextInput>();
    // The label holds only the part of the value that is drawn, while the input's own value is the
    // whole text.
    const engine::Label& shown = *input.GetLabel();
    driver.Tap(blend);
    driver.PressKey(Key::Control, Key::A);
    driver.Type("0.1234567");
    Photograph("blend-typed");
    // The caret is at the end, so the narrow field shows the tail of the number, such as "34567",
    // in whole characters.
    EXPECT_TRUE(shown.Text().size() > 3 && std::string("0.1234567").ends_with(shown.Text()) && !shown.Layout().IsCut())
        << shown.Text();
    // Home moves the caret to the front, and the visible part must follow it there.
    driver.PressKey(Key::Home);
    EXPECT_TRUE(shown.Text().starts_with("0.12") && !shown.Layout().IsCut()) << shown.Text();
    driver.PressKey(Key::Enter);
    EXPECT_EQ(Attack().m_fBlendTime, 0.1234567f);
    // Left, the field is wide enough to show all that it holds.
    Photograph("blend-left");
    EXPECT_TRUE(shown.Text() == "0.1234567" && !shown.Layout().IsCut()) << shown.Text();

    driver.Tap(blend);
    driver.PressKey(Key::Control, Key::A);
    Photograph("blend-selected");
    // The old text is selected, so typing replaces it. A word is read as 0, and a time of 0 also
    // turns blending off.
    driver.Type("fast");
    driver.PressKey(Key::Enter);
    Photograph("blend-not-a-number");
    EXPECT_EQ(input.GetValue(), "0");
    EXPECT_EQ(Attack().m_fBlendTime, 0);
    EXPECT_FALSE(Attack().m_bBlend);
}

TEST_F(CharacterTool, WritingAnyShippedModelInfoKeepsWhatTheGameLoads) {
    int models = 0;
    for (const std::string& path : sources.List("Info/Character")) {
        if (!path.ends_with(pipeline::kModelInfoExtension)) continue;
        const std::string name(engine::BareName(path));
        // Each source is rewritten from what the tool loaded and then loaded again, so a field
        // lost on either way shows up in the comparison.
        sources.Write(path, pipeline::WriteModelInfo(CharacterToolInfoLoadSave::LoadInfo(name)));
        CharacterModelInfo saved = CharacterToolInfoLoadSave::LoadInfo(name);
        // Comparing the binary data covers each serialized field without naming it here.
        EXPECT_TRUE(SerializerLib::GetBinaryData(saved) ==
                    SerializerLib::GetBinaryData(*CharacterModelInfoManager().InfoLoad(name)))
            << name;
        ++models;
    }
    // With an empty list the loop would check nothing and still pass.
    EXPECT_GT(models, 0);
}

}  // namespace
