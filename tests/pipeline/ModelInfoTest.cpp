#include <gmock/gmock.h>

#include "data/serializers/SerializerLib.h"
#include "data/tables/fileData.h"
#include "data/tables/rtDataMethod.h"
#include "pipeline/build/Yaml.h"
#include "pipeline/presentation/ModelInfoCheck.h"
#include "pipeline/presentation/ModelInfoSource.h"
#include "support/FieldBytes.h"
#include "support/TestWorld.h"

using namespace std::string_literals;
using testing::HasSubstr;

namespace {

CharacterModelInfo FromYaml(std::string_view yaml, std::string_view name = "M") {
    return pipeline::ReadModelInfo(pipeline::ParseYaml(yaml), name);
}

engine::Bytes BodyOf(CharacterModelInfo info) {
    rtDataEncodeDecode coder;
    info.EncodeDecode(ENCODEDECODE::Encode, coder);
    return coder.GetEncodeInfo();
}

constexpr std::string_view kEveryKind = R"(
animations:
  Idle: {}
  Attack:
    state: Swing
    blend: 0.25
    loop: true
    events:
      - {time: 0.5, event: AttackHit, effect: E, bone: B, offset: [1, 2, 3], turn: [4, 5, 6], lane: 2}
      - {time: 0.5, event: ShowEffect, effect: "E: 1", bone: B, follow: true, undo: true}
      - {time: 0.00001, event: SoundPlay, value: a;b, force: true}
      - {time: 1, event: AttackTrail, turn: [0, -90, 0]}
      - {time: 0, event: Dash_Start}
)";

TEST(ModelInfo, HasTheAgreedLayout) {
    CharacterModelInfo info = FromYaml(
        "animations: {A: {state: S, blend: 2, events: [{time: 1, event: AttackHit, effect: E, bone: B, turn: [0, 0, "
        "2], undo: true, lane: 7}]}}");
    info.m_listAniInfo[0]->m_AniState = 9;
    const std::string zero(4, '\0'), one = "\0\0\x80\x3f"s, two = "\0\0\0\x40"s;
    const auto whole = [](char low) { return low + std::string(3, '\0'); };
    const auto text = [](const std::string& letters) { return static_cast<char>(letters.size()) + "\0"s + letters; };
    EXPECT_EQ(BodyOf(info), text("M") + zero + whole(1) +                                          // the model
                                text("A") + text("S") + whole(9) + two + "\1\0"s + whole(1) +      // the animation
                                whole(3) + one + text("OnEvent_AttackHit") + "\0\1"s + whole(7) +  // any event
                                zero + zero + zero + zero + zero + two + text("E") + text("B"));   // a hit
}

// One model with one animation that holds an event of each kind, typed out in the file's order: the model's name,
// round rate and animation count; the animation's names, state, blend time, two flags and event count; and each
// event as its tag, the common part (moment, name, forced, undo, lane) and what its kind adds.
TEST(ModelInfo, ReadsAndWritesHandWrittenBytesOfEveryKindOfEvent) {
    using namespace FieldBytes;
    const auto common = [](float moment, std::string_view name, bool forced, bool undo, int lane) {
        return Float(moment) + String(name) + Flag(forced) + Flag(undo) + Int32(lane);
    };
    const auto sixFloats = Float(1) + Float(2) + Float(3) + Float(4) + Float(5) + Float(6);
    const engine::Bytes bytes =
        String("Mon_Slime") + Float(0.75f) + Int32(1) +  // model
        String("Attack") + String("Swing") + Int32(-7) + Float(0.25f) + Flag(true) + Flag(false) +
        Int32(5) +                                                                      // animation
        Int32(0) + common(0, "OnEvent_Dash_Start", true, false, 1) +                    // plain
        Int32(1) + common(0.1f, "OnEvent_SoundPlay", false, true, 2) + String("a;b") +  // a text
        Int32(2) + common(0.2f, "OnEvent_ShowEffect", false, false, 3) + String("E") + String("B") + Flag(true) +
        Int32(3) + common(0.5f, "OnEvent_AttackHit", false, false, 4) + sixFloats + String("Hit") + String("Hand") +
        Int32(4) + common(1, "OnEvent_AttackTrail", true, true, 5) + sixFloats;

    CharacterModelInfo info;
    rtDataEncodeDecode reader;
    reader.SetDecodeBuffer(bytes);
    ASSERT_TRUE(info.EncodeDecode(ENCODEDECODE::Decode, reader));
    EXPECT_EQ(std::tuple(info.m_strModelName, info.m_fMoveColRoundRate), std::tuple("Mon_Slime", 0.75f));
    ASSERT_EQ(info.m_listAniInfo.size(), 1u);
    const AniInfo& animation = *info.m_listAniInfo[0];
    EXPECT_EQ(std::tuple(animation.m_strAniName, animation.m_strAniPlayName, animation.m_AniState,
                         animation.m_fBlendTime, animation.m_bBlend, animation.m_bLoop),
              std::tuple("Attack", "Swing", -7, 0.25f, true, false));
    ASSERT_EQ(animation.m_listAniEvent.size(), 5u);
    const std::tuple<AniEventInfoType, float, const char*, bool, bool, int> commons[] = {
        {ATIT_Base, 0, "OnEvent_Dash_Start", true, false, 1},
        {ATIT_String, 0.1f, "OnEvent_SoundPlay", false, true, 2},
        {ATIT_Effect, 0.2f, "OnEvent_ShowEffect", false, false, 3},
        {ATIT_AttackHit, 0.5f, "OnEvent_AttackHit", false, false, 4},
        {ATIT_PosDir, 1, "OnEvent_AttackTrail", true, true, 5}};
    for (size_t i = 0; i < std::size(commons); ++i) {
        const AniEventInfo& event = *animation.m_listAniEvent[i];
        EXPECT_EQ(std::tuple(event.GetAniEventInfoType(), event.m_fEventTimeScale, event.m_strEventName,
                             event.m_bForceExcute, event.m_bDelChange, event.m_nLayerForTool),
                  commons[i])
            << i;
    }
    const auto& events = animation.m_listAniEvent;
    EXPECT_EQ(events[1]->As<AniEvent_String>()->m_strValue, "a;b");
    const auto* effect = events[2]->As<AniEvent_Effect>();
    EXPECT_EQ(std::tuple(effect->m_strEffectName, effect->m_strBoneName, effect->m_bFollow),
              std::tuple("E", "B", true));
    for (const size_t i : {3, 4}) {
        const auto* offsets = events[i]->As<AniEvent_PosDir>();
        EXPECT_EQ(offsets->GetOffsetPos(), engine::Vec3(1, 2, 3)) << i;
        EXPECT_EQ(offsets->GetOffsetDir(), engine::Vec3(4, 5, 6)) << i;
    }
    const auto* hit = events[3]->As<AniEvent_AttackHit>();
    EXPECT_EQ(std::tuple(hit->m_strEffectName, hit->m_strBoneName), std::tuple("Hit", "Hand"));

    EXPECT_EQ(BodyOf(info), bytes);
}

TEST(ModelInfo, SurvivesTheRecordAndTheEditorsSource) {
    CharacterModelInfo info = FromYaml(kEveryKind), loaded;
    ASSERT_TRUE(SerializerLib::LoadToBinary(*SerializerLib::GetBinaryData(info), loaded));
    EXPECT_EQ(BodyOf(FromYaml(pipeline::WriteModelInfo(loaded))), BodyOf(info));
    EXPECT_EQ(loaded.GetAniInfo("Swing")->m_listAniEvent.at(3)->As<AniEvent_PosDir>()->m_vOffsetDirY, -90);
}

TEST(ModelInfo, DamageStopsTheReadAndKeepsWhatCameBefore) {
    const engine::LogCapture log;
    CharacterModelInfo info = FromYaml(kEveryKind), loaded;
    const engine::Bytes whole = *SerializerLib::GetBinaryData(info, false);
    for (size_t i = 0; i < whole.size(); ++i) {
        EXPECT_FALSE(SerializerLib::LoadToBinary(whole.substr(0, i), loaded, false));
        SerializerLib::LoadToBinary(engine::Bytes(whole).replace(i, 1, 1, '\x7f'), loaded, false);
        EXPECT_LT(loaded.m_listAniInfo.size(), 10u);
    }
    // A tag of no known kind is all there is of its entry: the moment and the name that follow are taken for the
    // tags of the four events left, and are of no kind either.
    const size_t tag = whole.find("OnEvent_AttackHit") - 10;
    EXPECT_TRUE(SerializerLib::LoadToBinary(engine::Bytes(whole).replace(tag, 1, 1, '\5'), loaded, false));
    EXPECT_TRUE(loaded.GetAniInfo("Idle"));
    EXPECT_THAT(loaded.GetAniInfo("Attack")->m_listAniEvent, testing::IsEmpty());
}

// Of an event whose tag names no kind nothing but the tag is read: the next event's tag follows it at once, and the
// animations after it are read as they stand. Written again, the record has lost only that tag.
TEST(ModelInfo, AnEventOfNoKnownKindIsOnlyItsTag) {
    using namespace FieldBytes;
    const auto animation = [](std::string_view name, int events) {
        return String(name) + String(name) + Int32(3) + Float(0.25f) + Flag(true) + Flag(false) + Int32(events);
    };
    const engine::Bytes sound =
        Int32(1) + Float(0.5f) + String("OnEvent_SoundPlay") + Flag(false) + Flag(true) + Int32(2) + String("a;b");
    const engine::Bytes before = String("M") + Float(0) + Int32(2) + animation("Attack", 2);
    const engine::Bytes after = sound + animation("Idle", 0);

    CharacterModelInfo info;
    rtDataEncodeDecode reader;
    const engine::Bytes bytes = before + Int32(7) + after;
    reader.SetDecodeBuffer(bytes);
    ASSERT_TRUE(info.EncodeDecode(ENCODEDECODE::Decode, reader));
    ASSERT_EQ(info.m_listAniInfo.size(), 2u);
    const auto& events = info.m_listAniInfo[0]->m_listAniEvent;
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(std::tuple(events[0]->m_fEventTimeScale, events[0]->As<AniEvent_String>()->m_strValue),
              std::tuple(0.5f, "a;b"));
    EXPECT_EQ(info.m_listAniInfo[1]->m_strAniName, "Idle");
    EXPECT_EQ(BodyOf(info), String("M") + Float(0) + Int32(2) + animation("Attack", 1) + after);
}

// A file that ends early keeps the entry it ends in, with what could be read of it, and makes up none of those that
// its counts promised beyond the end. The last event, "OnEvent_Dash_Start" at moment 0, is 34 bytes: a tag, a moment,
// its name as a 2-byte count and 18 letters, two flags and the editor's lane.
TEST(ModelInfo, AFileThatEndsEarlyKeepsTheEntryItEndsIn) {
    CharacterModelInfo info = FromYaml(kEveryKind);
    const engine::Bytes whole = *SerializerLib::GetBinaryData(info, false);
    const size_t lastEvent = whole.size() - 34, attack = whole.find("Attack") + 6;
    struct Case {
        size_t end;
        size_t animations, events;
        const char* lastName;
        float lastMoment;
    };
    const Case cases[] = {
        {whole.size() - 3, 2, 5, "OnEvent_Dash_Start", 0},  // inside the lane
        {whole.size() - 6, 2, 5, "OnEvent_Dash_Start", 0},  // after the name, the flags missing
        {lastEvent + 4, 2, 5, "", 0},                       // after the tag
        {lastEvent, 2, 4, "OnEvent_AttackTrail", 1},        // where an event would begin: no empty one
        {attack, 2, 0, nullptr, 0},                         // after the second animation's name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        CharacterModelInfo loaded;
        EXPECT_FALSE(SerializerLib::LoadToBinary(whole.substr(0, c.end), loaded, false));
        ASSERT_EQ(loaded.m_listAniInfo.size(), c.animations);
        const AniInfo& last = *loaded.m_listAniInfo.back();
        EXPECT_EQ(last.m_strAniName, "Attack");
        ASSERT_EQ(last.m_listAniEvent.size(), c.events);
        if (c.events == 0) {
            EXPECT_EQ(last.m_strAniPlayName, "");
            continue;
        }
        const AniEventInfo& event = *last.m_listAniEvent.back();
        EXPECT_EQ(event.m_strEventName, c.lastName);
        EXPECT_EQ(std::tuple(event.m_fEventTimeScale, event.m_bForceExcute, event.m_bDelChange, event.m_nLayerForTool),
                  std::tuple(c.lastMoment, false, false, 0));
    }
}

TEST(ModelInfo, IsLoadedOnceAndAMissingOneIsEmpty) {
    engine::Driver driver(TestSettings());
    CharacterModelInfoManager infos;
    EXPECT_TRUE(infos.GetClientCharacter("Hero_Knight")->GetAniInfo("Idle"));
    EXPECT_EQ(infos.GetClientCharacter("Hero_Knight"), infos.GetClientCharacter("Hero_Knight"));
    EXPECT_TRUE(infos.GetClientCharacter("Nobody")->m_listAniInfo.empty());
    EXPECT_TRUE(driver.GetLog().Contains("File is null - Path :Info/Character/Nobody_ModelInfo"));
}

// A table written for another data version is not kept, so that each request reads it again; one that is cut off is
// kept with what could be read.
TEST(ModelInfo, OneOfAnotherVersionIsNotKeptAndOneCutOffIs) {
    const engine::TemporaryFolder content;
    const auto write = [&content](std::string_view name, const engine::Bytes& plain) {
        content.Write(CharacterModelInfoManager::ResourcePath(name) + ".bytes", SerializerLib::EncryptByte(plain));
    };
    rtDataEncodeDecode older;
    fileDataHeader header;
    header.m_biVersion = theManagerData::theVersion_Data - 1;
    header.EncodeDecode(ENCODEDECODE::Encode, older);
    FromYaml(kEveryKind, "Old").EncodeDecode(ENCODEDECODE::Encode, older);
    write("Old", older.GetEncodeInfo());
    CharacterModelInfo cut = FromYaml(kEveryKind, "Cut");
    const engine::Bytes whole = *SerializerLib::GetBinaryData(cut, false);
    write("Cut", whole.substr(0, whole.size() - 3));
    engine::Driver driver({.world = {.contentFolders = {content.Root()}}});
    CharacterModelInfoManager infos;

    const auto old = infos.GetClientCharacter("Old");
    EXPECT_TRUE(old->m_listAniInfo.empty());
    EXPECT_NE(infos.GetClientCharacter("Old"), old);
    EXPECT_EQ(std::ranges::count_if(
                  driver.GetLog().Errors(),
                  [](const std::string& line) { return engine::Contains(line, "file version mismatched!!"); }),
              2);

    const auto damaged = infos.GetClientCharacter("Cut");
    EXPECT_TRUE(damaged->GetAniInfo("Idle"));
    ASSERT_TRUE(damaged->GetAniInfo("Attack"));
    EXPECT_EQ(damaged->GetAniInfo("Attack")->m_listAniEvent.size(), 5u);
    EXPECT_EQ(infos.GetClientCharacter("Cut"), damaged);
}

TEST(ModelInfo, TheSourceIsRefusedWhereItIsWrong) {
    const std::pair<const char*, const char*> cases[] = {{"{time: 0.5, event: Explode}", "Explode"},
                                                         {"{time: 1.5, event: AttackHit}", "a time from 0 to 1"},
                                                         {"{time: 0, event: SoundPlay, bone: Head}", "no \"bone\""}};
    for (const auto& [event, complaint] : cases) {
        EXPECT_THAT(
            [event = event] { FromYaml("animations:\n  A: {events: ["s + event + "]}"); },
            testing::ThrowsMessage<engine::DataError>(testing::AllOf(HasSubstr("text:2:"), HasSubstr(complaint))));
    }
}

TEST(ModelInfo, TheCheckFindsEveryNameThatPointsAtNothing) {
    engine::Driver driver(TestSettings());
    pipeline::Findings findings;
    pipeline::CheckModelInfo(FromYaml(R"(
animations:
  Idle:
    events:
      - {time: 0, event: ShowEffect, effect: FX_Blood, bone: Head}
      - {time: 0, event: CameraShakking, value: Shake_Big}
      - {time: 0, event: AttackHit, effect: NoEffect, bone: NoBone}
      - {time: 0, event: SoundPlay, value: FX_open_card;NoSound}
      - {time: 0, event: CameraShakking, value: NoShake}
  Dance: {}
)",
                                      "Mon_Slime"),
                             findings);
    EXPECT_EQ(findings.figures["dangling_names"], 5);
    for (const char* name : {"NoEffect", "NoBone", "NoSound", "NoShake", "state \"Dance\"", "\"Move\" has no entry"})
        EXPECT_THAT(findings.mistakes, testing::Contains(HasSubstr(name)));
}

}  // namespace
