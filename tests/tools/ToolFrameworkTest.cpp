/*
 * Checks helpers shared by the editors: the time a key is held, a file search by pattern, lookups
 * of templates and compiled records, and a field reference that lets go of its owner. Tests that
 * need a world build their own driver, so no input or node passes from one to the next. The
 * pattern search needs no world, just a temporary folder on disk.
 */
#include <gmock/gmock.h>

#include "engine/platform/Files.h"
#include "engine/scene/Resources.h"
#include "support/TestWorld.h"
#include "tools/framework/FileTool.h"
#include "tools/framework/KeyPress.h"
#include "tools/framework/ObjectField.h"
#include "tools/framework/ToolDefine.h"
#include "tools/framework/ToolResourceManager.h"

using namespace CorvaneTool;
using engine::InputEvent;
using engine::Key;

namespace {

// At 30 frames a second, three frames held are 0.1 s; the frame after the release starts again from nothing.
TEST(ToolKeys, AKeyPressCountsTheTimeHeldAndStartsAgainOnRelease) {
    engine::Driver driver(TestSettings());
    KeyPress press(Key::Z);
    // The world steps before the press is updated, so an event pushed beforehand counts in that
    // same frame. The release below relies on it: a single frame after it the time is 0 again.
    const auto frame = [&] {
        driver.Step();
        press.Update();
        return press.PressTime();
    };
    EXPECT_EQ(press.GetKey(), Key::Z);
    EXPECT_EQ(frame(), 0);
    driver.GetWorld().GetInput().Push({.kind = InputEvent::Kind::Down, .key = Key::Z});
    frame();
    frame();
    EXPECT_NEAR(frame(), 0.1f, 1e-6f);
    driver.GetWorld().GetInput().Push({.kind = InputEvent::Kind::Up, .key = Key::Z});
    EXPECT_EQ(frame(), 0);
}

// The name is a pattern over the files of the folder itself, not of its subfolders.
TEST(ToolFiles, AFileIsFoundByAPatternInTheFolderItself) {
    engine::TemporaryFolder root;
    ASSERT_TRUE(root.Write("Levels/Level_01.xml", "<Level/>"));
    ASSERT_TRUE(root.Write("Levels/Old/Level_02.bak", "<Level/>"));
    // The folders in the cases are relative to this root, which is handed over with its closing
    // slash.
    const std::string local = root.Root() + "/";
    // A pattern has to match the whole name, so Level_01 without its extension finds nothing. The
    // .bak file is found only when its own folder is named, and a folder that does not exist
    // answers false like any other miss.
    const struct {
        const char* folder;
        const char* name;
        bool found;
    } kCases[] = {
        {"Levels", "Level_01.xml", true}, {"Levels", "*.xml", true},     {"Levels", "Level_0?.xml", true},
        {"Levels", "*.ogg", false},       {"Levels", "*.bak", false},    {"Levels/Old", "*.bak", true},
        {"Missing", "*", false},          {"Levels", "Level_01", false},
    };
    for (const auto& [folder, name, found] : kCases)
        EXPECT_EQ(FileTool::IsExistFile(folder, name, local), found) << folder << " " << name;
}

TEST(ToolResources, FindTemplatesInTheGamesCataloguesAndNothingForNoName) {
    engine::Driver driver(TestSettings());
    ToolResourceManager& resources = *ToolResourceManager::Instance();
    EXPECT_NE(resources.GetUnitPrefab("Hero_Knight"), nullptr);
    EXPECT_NE(resources.GetEffectPrefab("FX_Blood"), nullptr);
    // An empty name and an unknown one both have to come back as null.
    for (const char* name : {"", "NoSuchThing"}) {
        EXPECT_EQ(resources.GetUnitPrefab(name), nullptr) << name;
        EXPECT_EQ(resources.GetEffectPrefab(name), nullptr) << name;
    }
    // These ask only that the entry is among the others, so the lists may grow without breaking
    // the test.
    EXPECT_THAT(resources.GetUnitPrefabResource().GetResourcePathName(), testing::Contains("Character/00_Hero"));
    EXPECT_THAT(resources.GetEffectPrefabResouce().GetResourcePathName(), testing::Contains("Effect/Hit"));
    EXPECT_THAT(resources.GetAudioPrefabResource().GetResourceExtensionName(), testing::Contains(".ogg"));
}

TEST(ToolResources, TheCompiledRecordsLieWhereTheEditorsLookForThem) {
    engine::Driver driver(TestSettings());
    const engine::Resources& resources = driver.GetWorld().GetResources();
    // The directory constant is put straight before the file name, so it has to bring its own
    // closing separator.
    EXPECT_TRUE(
        resources.Exists(std::string(ToolDefine::CHARACTER_INFO_BINARY_DIRECTORY) + "Hero_Knight_ModelInfo.bytes"));
    EXPECT_TRUE(resources.Exists(std::string(ToolDefine::MAP_INFO_BINARY_DIRECTORY) + "Level_Training.bytes"));
}

TEST(ToolRecords, AnObjectFieldForgetsAnOwnerThatHasGone) {
    engine::Driver driver(TestSettings());
    engine::Node& owner = engine::CreateNode("Owner");
    const ObjectField field(&owner, "m_fSpeed");
    EXPECT_EQ(field.m_fieldOnwer.Get(), &owner);
    EXPECT_EQ(field.m_fieldName, "m_fSpeed");
    owner.Destroy();
    // The reference is read a frame after Destroy. The field is const and nothing is called on it
    // in between, so it has to notice the loss by itself.
    driver.Step();
    EXPECT_FALSE(field.m_fieldOnwer);
}

}  // namespace
