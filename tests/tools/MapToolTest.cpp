/*
 * Drives the map tool through its lists, windows and top view, and checks the level in memory, its
 * XML source and the camera. Spawn numbers are made of the group and the place in it, so 202 is
 * the second spawn of group 2. Groups, markers and Save need an open level, so tests of these
 * begin with Open. A message must be dismissed before the next step, which Says does as it reads
 * it. The edits live in the level that LevelInfoManager holds until Save writes them.
 */
#include "ToolTest.h"
#include "data/serializers/SerializerLib.h"
#include "engine/widgets/TextInput.h"
#include "pipeline/levels/LevelXml.h"
#include "player/levels/LevelInfoManager.h"
#include "support/FileSizeLimit.h"
#include "tools/map/MapToolManager.h"
#include "tools/map/markers/ToolObject.h"

using namespace CorvaneTool;
using engine::Key;
using engine::Vec2;
using testing::ElementsAre;

namespace {

const std::string kFolder = "Info/LevelDesign/";

// The helpers stand for what a user does in the tool's windows, while Level and SpawnNumbers read
// the level behind them.
class MapTool : public ToolTest {
protected:
    MapTool() : ToolTest(ToolDefine::kMapToolScene) {}

    void Open(const std::string& file) {
        driver.Tap("Levels/Search");
        // Clears what an earlier Open left in the search: "level_training.xml" has 18 characters,
        // so 30 presses are enough. On an empty field they do nothing.
        for (int i = 0; i < 30; ++i) driver.PressKey(Key::Backspace);
        driver.Type(engine::ToLower(file));
        DoubleClick("Levels/Items/Row");
    }
    void Save() { driver.Tap("Levels/Save"); }
    // Looks for the text before OK closes the message. OK is tapped even when the text is not
    // there, and the caller's EXPECT reports the failure.
    bool Says(std::string_view text) {
        const bool shown = driver.Shows(text);
        driver.Tap("Message/OK");
        return shown;
    }
    // Rows count from 0. The list must be open before its row can be found, and the two taps in a
    // row choose that row.
    void Pick(std::string_view list, std::string_view opener, int row) {
        driver.Tap(opener);
        const engine::Node& item = *driver.WaitFor(std::string(list) + "/Items").Children().at(row);
        driver.Wait(0.5f);
        driver.Tap(item);
        driver.Tap(item);
        driver.Step();
    }
    // Row 0 makes a new group and row n chooses the group numbered n, as long as the numbers have
    // no gap.
    void PickGroup(int row) { Pick("Groups", "Groups/Drop", row); }
    void AddSpawn() {
        driver.Tap("NewSpawn");
        DoubleClick("AddSpawn/Items/Row");
    }
    // Loads the tool's scene anew, so that a refused attempt leaves nothing behind for the next
    // one.
    void NewLevel(std::string_view name, std::string_view map) {
        driver.GetWorld().GetScenes().Load(ToolDefine::kMapToolScene);
        driver.Step(3);
        driver.Tap("Levels/New");
        TypeInto("LevelName", name);
        TypeInto("MapName", map);
        driver.Tap("NewLevel/OK");
        driver.Step(3);
    }
    // The number must have a marker: GetUnit gives null for one that has none, and this
    // dereferences it.
    Vec2 PlaceOfSpawn(int number) {
        return driver.PositionOf(
            driver.GetWorld().FindInScene<MapToolManager>()->m_UnitManager.GetUnit(number)->GetNode());
    }
    // Asks the manager at each call, so it follows a newly opened level, and in the first test the
    // game's level once a game is running.
    static StageLevelInfo& Level() { return *LevelInfoManager::Instance()->GetLevelInfo(); }
    // Goes through the groups in their order, so the ElementsAre checks also cover where a new
    // group was put in.
    static std::vector<int> SpawnNumbers() {
        std::vector<int> numbers;
        for (const auto& group : Level().m_listSpawnGroup)
            for (const auto& spawn : group->m_listSpawn) numbers.push_back(spawn->m_nIndex);
        return numbers;
    }
};

TEST_F(MapTool, EditsMadeWithTheMouseReachTheGame) {
    Open("Level_Training.xml");
    EXPECT_FALSE(driver.GetWorld().GetScenes().IsLoaded("03_InGame"));
    // The first group is chosen, so the camera stands by it; from above, at 10, the mouse moves markers over the
    // ground.
    driver.Tap("TopView");
    const Vec2 place = PlaceOfSpawn(101);
    driver.TapAt(place);
    driver.Drag(place, place + Vec2(300, 0));
    EXPECT_NEAR(PlaceOfSpawn(101).x, place.x + 300, 2);
    // After E a drag turns the selected spawn instead of moving it, so this one may start on empty
    // ground.
    driver.PressKey(Key::E);
    driver.Drag({0, -200}, {100, -200});

    // Row 0 adds a sixth group to the level's five, and the next lines fill it.
    PickGroup(0);
    AddSpawn();
    // This list has no row for a new group, so row 1 is group 2, as the saved link shows.
    Pick("NextGroups", "AddLink", 1);
    Pick("Music", "BossBGM", 2);
    PickGroup(4);
    Photograph("map-editor");
    Save();
    EXPECT_TRUE(Says("Level_Training.xml 저장 하였습니다."));

    const engine::Driver game(GameWith(kFolder + "Level_Training.xml"));
    LevelInfoManager::Instance()->ChangeLevelInfo("Level_Training");
    const Spawn& moved = *Level().GetSpawnGroup(1)->GetSpawn(0);
    // The spawn started at x -10.28 and z -12.26, so a level drag to the right raises x and leaves
    // z alone.
    EXPECT_GT(moved.m_vPos.x, -9);
    EXPECT_NEAR(moved.m_vPos.z, -12.26f, 0.01f);
    // 70 pixels are 7 units of the axis, each worth 150 degrees for a thirtieth of a second.
    EXPECT_NEAR(engine::AngleBetween(moved.m_vDir, engine::kForward), 35, 4);
    ASSERT_EQ(Level().GetSpawnGroupCount(), 6);
    EXPECT_EQ(Level().GetSpawnGroup(6)->GetSpawnCount(), 1);
    EXPECT_THAT(Level().GetSpawnGroup(6)->m_listNextIndex, ElementsAre(2));
    EXPECT_EQ(Level().m_strBossBGM, "BGM_battle_3");
    // Only the boss music was chosen, so the main music must come through the save unchanged.
    EXPECT_EQ(Level().m_strMainBGM, "BGM_battle_1");
}

TEST_F(MapTool, EveryReleaseInRotationWritesTheFacingOfTheSelection) {
    Open("Level_Training.xml");
    driver.Tap("TopView");
    driver.TapAt(PlaceOfSpawn(101));
    Spawn& spawn = *Level().GetSpawnGroup(1)->GetSpawn(0);
    // A copy, because the next line overwrites the spawn's own direction.
    const engine::Vec3 facing = spawn.m_vDir;
    // Puts a wrong direction into the level but not into the marker. Only a release that writes
    // the marker's facing back can restore the old one.
    spawn.m_vDir = engine::kUp;
    driver.PressKey(Key::E);
    driver.TapAt({0, -200});
    EXPECT_NEAR(engine::AngleBetween(spawn.m_vDir, facing), 0, 0.5f) << "a press and release without a turn";
}

TEST_F(MapTool, ChoosingAGroupSelectsEveryMarkerOfItsSpawnNumbers) {
    Open("Level_Training.xml");
    // A number held twice, as a file may have it.
    Level().GetSpawnGroup(2)->GetSpawn(0)->m_nIndex = 101;
    MapToolUnitManager& markers = driver.GetWorld().FindInScene<MapToolManager>()->m_UnitManager;
    // The markers were made with the old numbers, so they must be built again before the shared
    // number can be selected.
    markers.CreateUnits(Level());
    markers.SelectGroup(1);
    std::vector<int> selected;
    for (const ToolObjectUnit* unit : driver.GetWorld().FindAllInScene<ToolObjectUnit>())
        if (unit->m_objSelect->IsActive()) selected.push_back(unit->m_TUID);
    // Choosing group 1 selects by number, so the marker in group 2 that also holds 101 is selected
    // with it.
    EXPECT_THAT(selected, ElementsAre(101, 101));

    // Only the first group that holds the number takes in its spawns again.
    const auto placeOfGroup = [&](int number) {
        // Markers of groups not chosen are hidden.
        for (const engine::Node* root : driver.GetWorld().Roots())
            if (const GroupObject* marker = root->Get<GroupObject>();
                marker && marker->m_SpawnGourp->m_nIndex == number)
                return root->Position();
        throw std::runtime_error("no marker of that group");
    };
    // Both places are copied before the drag, to tell afterwards which group's middle moved.
    const engine::Vec3 first = placeOfGroup(1), second = placeOfGroup(2);
    driver.Tap("TopView");
    const Vec2 place = PlaceOfSpawn(101);
    driver.Drag(place, place + Vec2(300, 0));
    EXPECT_GT(glm::distance(placeOfGroup(1), first), 1);
    // The second group's marker stays although one of its spawns has the dragged number.
    EXPECT_EQ(placeOfGroup(2), second);
}

TEST_F(MapTool, SpawnNumbersStayApartAfterAGroupIsDeleted) {
    Open("Level_Training.xml");
    PickGroup(4);
    driver.Tap("DeleteGroup");
    // No link to the deleted group 4 may stay in the group before it.
    EXPECT_THAT(Level().GetSpawnGroup(3)->m_listNextIndex, ElementsAre());
    // Only 401 is gone: the later group keeps its number, so 501 does not become 401.
    EXPECT_THAT(SpawnNumbers(), ElementsAre(101, 201, 202, 301, 302, 303, 501));
    // The deletion leaves no group chosen, so a second tap gets a message instead of deleting
    // another group.
    driver.Tap("DeleteGroup");
    EXPECT_TRUE(Says("그룹을 선택을 하세요."));

    PickGroup(0);
    AddSpawn();
    // The new group takes the freed number 4 and its place in the list, so its spawn is 401 and
    // comes before 501.
    EXPECT_THAT(SpawnNumbers(), ElementsAre(101, 201, 202, 301, 302, 303, 401, 501));
    driver.Tap("Mode2");
    // Tapping the input gives it the focus, which decides where the next Delete goes.
    driver.Tap("UnitScale");
    driver.PressKey(Key::Delete);
    EXPECT_EQ(Level().GetSpawnUnitCount(), 8) << "the key belongs to the input";
    driver.Tap("TopView");
    // The button took the focus away from the input, so now the key reaches the map and removes
    // 501.
    driver.PressKey(Key::Delete);
    EXPECT_THAT(SpawnNumbers(), ElementsAre(101, 201, 202, 301, 302, 303, 401));
}

TEST_F(MapTool, OpeningAndSavingKeepsEveryShippedLevel) {
    for (const std::string& path : sources.List("Info/LevelDesign")) {
        SCOPED_TRACE(path);
        // Reads the file again at each call and compares data instead of text, so Save may lay out
        // the XML in another way.
        const auto data = [&] {
            StageLevelInfo level = pipeline::ReadLevelXml(*sources.Read(path), path);
            return SerializerLib::GetBinaryData(level);
        };
        const auto before = data();
        // The list gives paths with their folder, but the tool's search wants the bare file name.
        Open(path.substr(kFolder.size()));
        Save();
        EXPECT_TRUE(Says("저장 하였습니다."));
        EXPECT_EQ(data(), before);
    }
}

TEST_F(MapTool, AFileThatIsBrokenOrNotOpenIsNeverOverwritten) {
    const std::string broken = "<Level scene=";
    Open("Level_Training.xml");
    // Breaks the file behind the open level. Save has good data in memory and must still refuse,
    // naming the file and the line that does not parse.
    sources.Write(kFolder + "Level_Training.xml", broken);
    Save();
    EXPECT_TRUE(Says("Level_Training.xml:1:"));
    EXPECT_EQ(sources.Read(kFolder + "Level_Training.xml"), broken);

    sources.Write(kFolder + "Level_Arena.xml", "<Level scene=\"Map_Nowhere\"/>");
    Open("Level_Arena.xml");
    EXPECT_TRUE(Says("Map_Nowhere"));
    // The failed open leaves the earlier level in memory.
    EXPECT_EQ(Level().m_strSceneName, "Map_Training");
    // That old level must not be written into the file whose opening failed, so Save asks for a
    // level to be opened first.
    Save();
    EXPECT_TRUE(Says("레벨을 먼저 여세요."));
    EXPECT_EQ(sources.Read(kFolder + "Level_Arena.xml"), "<Level scene=\"Map_Nowhere\"/>");
}

TEST_F(MapTool, ASaveThatCannotBeWrittenSaysSoAndLeavesTheFileWhole) {
    const std::string path = kFolder + "Level_Training.xml", before = *sources.Read(path);
    Open("Level_Training.xml");
    // Changes the level in memory, so that a save that went through would differ from the text
    // read before.
    Level().m_strMainBGM = "BGM_battle_2";
    {
        // The limit lasts only for this block, so the message and the file are checked without it.
        const FileSizeLimit full;
        Save();
    }
    EXPECT_TRUE(Says("Level_Training.xml 저장하지 못했습니다."));
    EXPECT_EQ(sources.Read(path), before);
    driver.GetLog().Clear();
}

TEST_F(MapTool, ANewLevelNeedsAFreeNameInsideItsFolderAndAMap) {
    const auto files = sources.List();
    // Each entry is a name, a map and part of the expected message: a name that leaves the folder,
    // a name already taken, and a scene that does not count as a map.
    const std::array<const char*, 3> refused[] = {{"../Escape", "Map_Arena.scene", "사용할 수 없는"},
                                                  {"Level_Arena", "Map_Arena.scene", "이미 있습니다"},
                                                  {"Fresh", "01_Title", "맵을 찾을 수"}};
    for (const auto& [name, map, message] : refused) {
        NewLevel(name, map);
        EXPECT_TRUE(Says(message)) << name;
    }
    // A refused level may leave no file behind, under whatever name.
    EXPECT_EQ(sources.List(), files);

    NewLevel("Fresh", "Map_Arena.scene");
    EXPECT_TRUE(driver.GetWorld().GetScenes().IsLoaded("Map_Arena"));
    // The new level is on disk without a tap on Save.
    EXPECT_THAT(sources.Read(kFolder + "Fresh.xml").value(), testing::HasSubstr("Map_Arena"));
}

TEST_F(MapTool, AnotherLevelOfTheSameMapForgetsTheSelectedGroup) {
    // Both levels use Map_Training, so the group chosen in the first must be forgotten even though
    // the map stays the same.
    sources.Write(kFolder + "Level_Arena.xml", "<Level scene=\"Map_Training\"><Group/></Level>");
    Open("Level_Training.xml");
    Open("Level_Arena.xml");
    // The chosen group's links were on screen, so none may be left for the new level.
    EXPECT_EQ(driver.Find("Links/Link"), nullptr);
    // The level has a group, but a single group is not chosen by itself, so the spawn is refused.
    AddSpawn();
    EXPECT_TRUE(Says("그룹을 먼저 선택하세요"));
    EXPECT_EQ(Level().GetSpawnUnitCount(), 0);
}

TEST_F(MapTool, AStrayEnemySlotAnEmptyGroupAndAnUnchosenRowDoNoHarm) {
    const std::string stray =
        "<Level scene=\"Map_Training\"><Group><Spawn unit=\"12\" at=\"1 0 1\" facing=\"0 0 1\" "
        "/></Group></Level>";
    sources.Write(kFolder + "Level_Arena.xml", stray);
    Open("Level_Arena.xml");
    // The stray unit gets no marker, so GetUnit must be checked for null, yet its spawn stays in
    // the level.
    EXPECT_EQ(driver.GetWorld().FindInScene<MapToolManager>()->m_UnitManager.GetUnit(101), nullptr);

    PickGroup(1);
    // From above the first group, a new group is put on the ground that the camera looks at.
    driver.Tap("TopView");
    driver.Tap("NewSpawn");
    // No row is chosen, so OK adds nothing, and the count of 1 below is the stray spawn from the
    // file.
    driver.Tap("AddSpawn/OK");
    EXPECT_EQ(Level().GetSpawnUnitCount(), 1);
    driver.Tap("AddSpawn/Cancel");

    // Makes group 2, which has no spawns, so its marker cannot take its place from them.
    PickGroup(0);
    std::vector<const GroupObject*> shown;
    // Markers of other groups exist but are inactive, so only the new group's should be left in
    // the list.
    for (const GroupObject* marker : driver.GetWorld().FindAllInScene<GroupObject>())
        if (marker->GetNode().IsActive()) shown.push_back(marker);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->GetNode().LocalScale(), engine::Vec3(3));
    const engine::Vec3 place = shown[0]->GetNode().Position();
    EXPECT_NE(place, engine::Vec3()) << "an empty group stays where it was made";
    driver.Tap("NewSpawn");
    DoubleClick("AddSpawn/Items/Row");
    // The first spawn lands exactly on the empty group's place, not at the origin.
    EXPECT_EQ(Level().GetSpawnGroup(2)->GetSpawn(0)->m_vPos, place);
}

TEST_F(MapTool, OptionsGiveTheCameraTheTypedSpeedsOnlyOnOK) {
    ToolCamera& camera = *driver.GetWorld().FindInScene<ToolCamera>();
    // Ten Backspaces clear the short numbers used here, such as "300", before the new text is
    // typed.
    const auto retype = [&](std::string_view input, std::string_view text) {
        driver.Tap(input);
        for (int i = 0; i < 10; ++i) driver.PressKey(Key::Backspace);
        driver.Type(text);
        driver.Step();
    };
    const auto shown = [&](std::string_view input) { return driver.Find(input)->Get<engine::TextInput>()->GetValue(); };

    driver.Tap("Levels/Options");
    EXPECT_EQ(shown("MoveSpeed"), "300");
    retype("MoveSpeed", "12.5");
    driver.Tap("Option/Cancel");
    EXPECT_EQ(camera.GetMoveSpeed(), 300);

    // Opening the window again must fill the fields from the camera, not from what was last typed.
    driver.Tap("Levels/Options");
    EXPECT_EQ(shown("MoveSpeed"), "300") << "what was typed before Cancel is gone";
    retype("MoveSpeed", "12.5");
    retype("ZoomSpeed", "fast");
    driver.Tap("Option/OK");
    EXPECT_EQ(camera.GetMoveSpeed(), 12.5f);
    EXPECT_EQ(camera.GetZoomSpeed(), 0) << "a word is no number";
}

TEST_F(MapTool, ANumberFieldShowsTheNumberItIsReadAsOnceLeft) {
    // Each pair is the text typed and the text after leaving the field. A comma is dropped, not
    // read as a decimal point, so "2,5" becomes 25, and "1.50" loses its last zero.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"fast", "0"}, {"", "0"}, {"2,5", "25"}, {"1.50", "1.5"}};
    driver.Tap("Levels/Options");
    const auto& field = *driver.Find("MoveSpeed")->Get<engine::TextInput>();
    for (const auto& [typed, taken] : cases) {
        driver.Tap("MoveSpeed");
        driver.PressKey(Key::Control, Key::A);
        // The old text is selected, and typing an empty string would leave it there, so the empty
        // case deletes it.
        typed.empty() ? driver.PressKey(Key::Backspace) : driver.Type(typed);
        EXPECT_EQ(field.GetValue(), typed);
        // Tapping another field leaves this one, and only then is the text rewritten as the number
        // it was read as.
        driver.Tap("ZoomSpeed");
        EXPECT_EQ(field.GetValue(), taken) << typed;
        if (typed == "fast") Photograph("number-field-left");
    }
    driver.Tap("Option/OK");
    // The last case typed was "1.50", so the camera gets 1.5.
    EXPECT_EQ(driver.GetWorld().FindInScene<ToolCamera>()->GetMoveSpeed(), 1.5f);
}

// One notch of the wheel is an axis of 0.1, which the map editor's scene doubles, so in a frame of 1/30 s at the zoom
// speed of 300 the camera comes 0.1 x 2 x 300 / 30 = 2 closer, over a window or a list as anywhere else. The top view
// stands 10 away, so there is room to come closer.
TEST_F(MapTool, TheWheelZoomsOverAWindowAndAListAlike) {
    Open("Level_Training.xml");
    driver.Tap("TopView");
    const ToolCamera& camera = *driver.GetWorld().FindInScene<ToolCamera>();
    engine::Input& input = driver.GetWorld().GetInput();
    const auto turnWheelOver = [&](std::string_view target) {
        // The pointer goes over the target first, and a frame passes before the camera's place is
        // noted, so the distance returned comes from the wheel's frame alone.
        driver.MoveTo(PlaceOf(target));
        driver.Step();
        const engine::Vec3 before = camera.GetPosition();
        input.Push({.kind = engine::InputEvent::Kind::Wheel, .position = input.Pointer(), .wheel = 1});
        driver.Step();
        return glm::distance(camera.GetPosition(), before);
    };
    EXPECT_NEAR(turnWheelOver("Levels/Options"), 2, 1e-4f);
    // Opens the list of levels, so that the next turn happens over one of its rows.
    driver.Tap("Levels/Drop");
    EXPECT_NEAR(turnWheelOver("Levels/Row"), 2, 1e-4f);
}

// The camera starts 1 behind the origin, looking along the forward axis, and stays there until a group is chosen: a
// level of two groups or more chooses its first, which brings the camera before that group's middle, still 1 away.
TEST_F(MapTool, TheCameraStartsCloseAndOnlyAChosenGroupMovesIt) {
    sources.Write(kFolder + "Level_Arena.xml",
                  "<Level scene=\"Map_Training\"><Group><Spawn unit=\"1\" at=\"4 0 6\" facing=\"0 0 1\" "
                  "/></Group></Level>");
    const ToolCamera& camera = *driver.GetWorld().FindInScene<ToolCamera>();
    // Checks place and direction by distance, so tiny rounding differences are allowed. The label
    // tells which of the three stages failed.
    const auto expectAt = [&](const ToolCamera& at, engine::Vec3 position, std::string_view level) {
        EXPECT_NEAR(glm::distance(at.GetPosition(), position), 0, 1e-4f) << level;
        EXPECT_NEAR(glm::distance(at.GetDirection(), engine::Vec3(0, 0, 1)), 0, 1e-4f) << level;
    };
    expectAt(camera, {0, 0, -1}, "no level");
    Open("Level_Arena.xml");
    // Looked up again once a map is loaded. The next level uses the same map, so this reference
    // serves for it too.
    const ToolCamera& mapCamera = *driver.GetWorld().FindInScene<ToolCamera>();
    expectAt(mapCamera, {0, 0, -1}, "a level of one group");
    Open("Level_Training.xml");
    // The training's first group is its one spawn at (-10.28, 0, -12.26).
    expectAt(mapCamera, {-10.28f, 0, -13.26f}, "the training");
    Photograph("map-editor-start");
}

TEST_F(MapTool, TheCameraStopsAtItsLimits) {
    Open("Level_Training.xml");
    const ToolCamera& camera = *driver.GetWorld().FindInScene<ToolCamera>();
    engine::Input& input = driver.GetWorld().GetInput();
    // The key is pressed and not released, so the drag that follows steers the camera instead of
    // moving markers.
    input.Push({.kind = engine::InputEvent::Kind::Down, .key = Key::LeftAlt});
    driver.Drag({0, 600}, {0, -600});
    // The height of a unit direction is the sine of its tilt, so the long drag has stopped at 1.2
    // radians, where the height is about 0.93.
    EXPECT_NEAR(camera.GetDirection().y, std::sin(1.2f), 1e-4f);
    // At 2 units a notch this would carry the camera 200 units on, far past the spawn. It must
    // stop 1 away from it.
    input.Push({.kind = engine::InputEvent::Kind::Wheel, .position = {800, 450}, .wheel = 100});
    driver.Step();
    const engine::Vec3 spawn = Level().GetSpawnGroup(1)->GetSpawn(0)->m_vPos;
    EXPECT_EQ(spawn, engine::Vec3(-10.28f, 0, -12.26f)) << "steering the camera drags nothing";
    EXPECT_NEAR(glm::distance(camera.GetPosition(), spawn), 1, 1e-3f);
}

}  // namespace
