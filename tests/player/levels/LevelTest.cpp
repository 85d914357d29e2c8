/*
 * Follows a level through its forms: XML source, StageLevelInfo in memory, and the binary body
 * that EncodeDecode() both writes and reads. One test loads a compiled level by name and turns it
 * back into its source, two pin down the body byte by byte, and the last two cover damaged files
 * and faulty sources. LevelInfoManager is a shared instance that holds the current level, and the
 * tests that use it create an engine driver before asking it to load by name.
 */
#include <gmock/gmock.h>

#include "data/serializers/SerializerLib.h"
#include "engine/scene/Resources.h"
#include "pipeline/levels/LevelXml.h"
#include "player/levels/LevelInfoManager.h"
#include "support/FieldBytes.h"
#include "support/TestWorld.h"

namespace {

using namespace std::string_literals;

// The whole round trip is compared as text, so a field lost in compiling, loading or writing shows
// up as a difference.
TEST(Levels, ACompiledLevelLoadsAndWritesBackAsItsSource) {
    engine::Driver driver(TestSettings());
    LevelInfoManager::Instance()->ChangeLevelInfo("Level_Test");
    const auto level = LevelInfoManager::Instance()->GetLevelInfo();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetSpawnUnitCount(), 3);
    EXPECT_THAT(level->GetSpawnUnitID(), testing::ElementsAre(1, 3));
    // Groups are looked up by their number, spawns by their position from 0: position 1 in group 1
    // is spawn 102. A number or position that does not exist gives null.
    EXPECT_EQ(level->GetSpawnGroup(1)->GetSpawn(1)->m_nIndex, 102);
    EXPECT_EQ(level->GetSpawnGroup(2)->GetSpawn(1), nullptr);
    EXPECT_EQ(level->GetSpawnGroup(3), nullptr);
    EXPECT_EQ(pipeline::WriteLevelXml(*level), engine::ReadFile("tests/content/Info/LevelDesign/Level_Test.xml"));
}

TEST(Levels, TheBodyHasItsFieldsInFileOrder) {
    StageLevelInfo level = pipeline::ReadLevelXml(
        R"(<Level scene="S" music="M" bossMusic="B"><Group next="1"><Spawn unit="2" at="1 0 0"/></Group></Level>)",
        "a/N");
    rtDataEncodeDecode coder;
    ASSERT_TRUE(level.EncodeDecode(ENCODEDECODE::Encode, coder));
    // The s suffix keeps the zero bytes, at which a plain C string would end. Numbers are
    // little-endian, so the last text is the float 1.
    const std::string one = "\1\0\0\0"s, zero(4, '\0'), unit = "\0\0\x80\x3f"s;
    // A text is a two-byte length and its characters; the name is the last part of "a/N". Then
    // come one group, its number 1, one spawn, that spawn's number 101 (0x65) and unit 2. The
    // floats are position 1 0 0, direction 0 0 1 and scale 1, the last two being defaults that the
    // source left out. The end is one next number, 1.
    EXPECT_EQ(coder.GetEncodeInfo(), "\1\0N\1\0M\1\0B\1\0S"s + one + one + one + "\x65\0\0\0\2\0\0\0"s + unit + zero +
                                         zero + zero + zero + unit + unit + one + one);
}

// Two groups typed out in the file's order: four texts and the group count; each group's number, its spawns of 36
// bytes (number, unit slot, position, direction, scale) and its next numbers. The second group's counts are 0 and
// -1, which are followed by nothing.
TEST(Levels, ReadHandWrittenBytesAndWriteThemAgain) {
    using namespace FieldBytes;
    // Seven floats counting up from first give each field its own value, so swapped fields are
    // noticed. Starting at 10, the position is 10 to 12, the direction 13 to 15 and the scale 16.
    const auto spawn = [](int index, int unit, float first) {
        engine::Bytes bytes = Int32(index) + Int32(unit);
        for (int i = 0; i < 7; ++i) bytes += Float(first + static_cast<float>(i));
        return bytes;
    };
    const engine::Bytes body = String("Level_Two") + String("BGM_Main") + String("BGM_Boss") + String("Map_Two") +
                               Int32(2) +  // groups
                               Int32(1) + Int32(2) + spawn(101, 3, 1) + spawn(102, 1, 10) + Int32(1) + Int32(2) +
                               Int32(2) + Int32(0) + Int32(-1);
    StageLevelInfo level;
    rtDataEncodeDecode reader;
    reader.SetDecodeBuffer(body);
    ASSERT_TRUE(level.EncodeDecode(ENCODEDECODE::Decode, reader));
    EXPECT_EQ(std::tuple(level.m_strLevelInfoName, level.m_strMainBGM, level.m_strBossBGM, level.m_strSceneName),
              std::tuple("Level_Two", "BGM_Main", "BGM_Boss", "Map_Two"));
    ASSERT_EQ(level.GetSpawnGroupCount(), 2);
    const SpawnGroup& first = *level.m_listSpawnGroup[0];
    EXPECT_EQ(first.m_nIndex, 1);
    EXPECT_THAT(first.m_listNextIndex, testing::ElementsAre(2));
    ASSERT_EQ(first.GetSpawnCount(), 2);
    const Spawn& second = *first.m_listSpawn[1];
    EXPECT_EQ(std::tuple(second.m_nIndex, second.m_nUnitIndex), std::tuple(102, 1));
    EXPECT_EQ(second.m_vPos, engine::Vec3(10, 11, 12));
    EXPECT_EQ(second.m_vDir, engine::Vec3(13, 14, 15));
    EXPECT_EQ(second.m_fScale, 16);
    EXPECT_EQ(first.m_listSpawn[0]->m_vPos, engine::Vec3(1, 2, 3));
    const SpawnGroup& last = *level.m_listSpawnGroup[1];
    EXPECT_EQ(last.m_nIndex, 2);
    EXPECT_TRUE(last.m_listSpawn.empty() && last.m_listNextIndex.empty());

    rtDataEncodeDecode writer;
    ASSERT_TRUE(level.EncodeDecode(ENCODEDECODE::Encode, writer));
    // A count of -1 reads as an empty list and is written as 0, so the last four bytes are the one
    // place where the output differs.
    EXPECT_EQ(writer.GetEncodeInfo(), body.substr(0, body.size() - 4) + Int32(0));
}

TEST(Levels, AMissingOrCutShortFileLeavesNoLevel) {
    const engine::TemporaryFolder content;
    StageLevelInfo level = pipeline::ReadLevelXml(R"(<Level><Group><Spawn at="0 0 0"/></Group></Level>)", "Cut");
    const engine::Bytes whole = *SerializerLib::GetBinaryData(level, false);
    // The body is cut before it is encrypted, so what ends too early is the level data itself.
    content.Write("Info/LevelDesign/Cut.bytes", SerializerLib::EncryptByte(whole.substr(0, whole.size() - 20)));
    engine::Driver driver({.world = {.contentFolders = {content.Root()}}});

    for (const auto& [name, complaint] : {std::pair("Cut", "MonsterDeploy(\"Cut\") is damaged"),
                                          std::pair("Gone", "MonsterDeploy(\"Gone\") file is NULL.")}) {
        // Puts a level in place first; otherwise the null below could simply mean that none had
        // been set.
        LevelInfoManager::Instance()->ChangeLevelInfo(std::make_shared<StageLevelInfo>());
        LevelInfoManager::Instance()->ChangeLevelInfo(name);
        EXPECT_EQ(LevelInfoManager::Instance()->GetLevelInfo(), nullptr);
        EXPECT_TRUE(driver.GetLog().Contains(complaint));
    }
}

TEST(Levels, AMistakeInASourceIsNamedWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"<Level>\n <Group next='2'/></Level>", "L.xml:2:3: found next=\"2\", expected groups from 1 to 1"},
        {"<Level><Group><Spawn at='1 2'/></Group></Level>", "found at=\"1 2\", expected three numbers"},
        {"<Level><Group><Spawn unit='0' at='0 0 0'/></Group></Level>", "expected an enemy slot from 1 up"},
        {"<Level musik='x'/>", "expected one of scene, music, bossMusic"},
        {"<Level><Spawn/></Level>", "found <Spawn>, expected <Group>"},
        {"<Level>\n\n<Group></Level>", "L.xml:3:"}};
    for (const auto& [source, complaint] : cases)
        EXPECT_THAT([source = source] { pipeline::ReadLevelXml(source, "L.xml"); },
                    testing::ThrowsMessage<engine::DataError>(testing::HasSubstr(complaint)));
}

}  // namespace
