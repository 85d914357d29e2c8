/*
 * Checks that records survive saving and loading in a binary and a JSON format, and what happens
 * when the data is damaged, missing or cannot be written. A record names its fields in one method,
 * which runs for writing and reading alike: EncodeDecode for Signpost, JsonFields for Pouch and
 * Diary. The tests pass these records through the SerializerLib functions, in memory or through a
 * folder, and compare the fields, the bytes or the files left behind. The driver's log shows how a
 * failure was reported.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <set>

#include "BuildSettings.h"
#include "data/serializers/Security.h"
#include "data/serializers/Serializer.h"
#include "data/serializers/SerializerJson.h"
#include "data/serializers/SerializerLib.h"
#include "support/TestWorld.h"

using namespace std::string_view_literals;
using namespace SerializerLib;
using engine::DateTime;
using testing::ElementsAre;

namespace {

QUORVI_ENUM(Mood, M_Calm, M_Cross);

struct Signpost : Serializer {
    bool EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) override {
        // The binary form carries no field names, so the order of these calls is the format. The
        // && stops at the first failure, so towns are not touched once name or miles has failed.
        return CodeFields(mode, coder, name, miles) &&
               CodeList(mode, coder, towns, [&](std::string& town) { return CodeFields(mode, coder, town); });
    }

    std::string name;
    std::vector<int> miles;
    std::vector<std::string> towns;
};

/// Made by `openssl enc -des-ede` under the default pass phrase, from a header and "Fork", {7}, {"Ay"}.
constexpr std::string_view kSignpostByOpenssl =
    "\x0a\x8f\x01\x9a\xd6\xaf\x21\x37\x98\x32\x86\x03\x0d\x31\xa5\x12\x4f\x56\x82\x08\x49\x4d\xb8\xb8"
    "\x75\xc2\x72\xd1\x9f\x41\x87\x27\x57\x3a\x67\x00\x10\x1b\xe9\x2f"sv;

struct Pouch : SerializerJson {
    void JsonFields(JsonCoder& json) override { json.Field("coins", coins); }
    int coins = 0;
};

struct Diary : SerializerJson {
    void JsonFields(JsonCoder& json) override {
        // Keys are written in the order of these calls, which WriteIndentedJson compares as one
        // text. Reading goes by key, so there the order is free.
        json.Field("speed", speed);
        json.Field("gold", gold);
        json.Field("name", name);
        json.Field("when", when);
        // Written as the enumerator's name, "M_Cross", while reading also takes its number: 0
        // gives M_Calm.
        json.NamedField("mood", mood);
        json.Field("pouch", pouch);
        json.List("spares", spares);
    }

    float speed = 2;
    double gold = 0.1;
    std::string name = "Ann";
    DateTime when{2016, 1, 1, 0, 0, 0, engine::DateKind::Utc};
    Mood mood = M_Cross;
    Pouch pouch;
    std::vector<std::shared_ptr<Pouch>> spares;
};

class Serializers : public testing::Test {
protected:
    engine::Driver driver{TestSettings()};
    // Refers into the world that driver owns, so driver must stay declared above it.
    const engine::Folder& folder = driver.GetWorld().DataFolder();
};

TEST_F(Serializers, ReadARecordThatOpensslEncrypted) {
    using namespace SecurityTool::Security;
    // Moved under this build's pass phrase, which changes no byte when that is the default.
    const auto plain = Decrypt3DEString(kSignpostByOpenssl, MakeMD5Hash("wop@lug&tekmo]##$fa"));
    const auto file = Encrypt3DEString(plain.value(), MakeMD5Hash(BuildSettings::kFilePassPhrase));
    Signpost post;
    ASSERT_TRUE(LoadToBinary(file.value(), post));
    EXPECT_EQ(post.name, "Fork");
    EXPECT_THAT(post.miles, ElementsAre(7));
    EXPECT_THAT(post.towns, ElementsAre("Ay"));
}

TEST_F(Serializers, ABinaryRecordThatIsCutOrOfAnotherVersionFailsToLoad) {
    Signpost post, read;
    post.miles = {1, 2};
    post.towns = {"Ay", "Bee"};
    ASSERT_TRUE(SaveToBinary(folder, "post.bytes", post));
    ASSERT_TRUE(LoadToBinary(folder, "post.bytes", read));
    EXPECT_EQ(read.towns, post.towns);

    const engine::Bytes whole = *GetBinaryData(post, false);
    // The index stops short of the full size, so each piece tried lacks at least one byte and must
    // fail.
    for (size_t i = 0; i < whole.size(); ++i) {
        EXPECT_FALSE(LoadToBinary(whole.substr(0, i), read, false)) << i;
        for (const char damage : {'\x7f', '\xff'})
            LoadToBinary(engine::Bytes(whole).replace(i, 1, 1, damage), read, false);
        // A damaged record may still load, so the result above is ignored. What counts is that a
        // changed count cannot make the list longer than the record has bytes.
        EXPECT_LT(read.towns.size(), whole.size());
    }
    // The loop itself produces this version. The engine's number ends in the byte 192, written
    // first, and putting 0x7F (127) there lowers it by 65, from 201603111104 to 201603111039.
    EXPECT_TRUE(driver.GetLog().Contains("file version mismatched!! : file(201603111039) : engine(201603111104)"));
}

TEST_F(Serializers, RefuseToWriteWhatTheFormatCannotHold) {
    Signpost longName, longList;
    // 2000 characters and 32768 numbers are the first sizes that no longer fit; 1999 and 32767
    // still do.
    longName.name.assign(2000, 'a');
    longList.miles.resize(32768);
    EXPECT_FALSE(GetBinaryData(longName));
    EXPECT_FALSE(SaveToBinary(folder, "post.bytes", longList));
    // A refused record must leave no file at all, not even an empty or partly written one.
    EXPECT_FALSE(folder.Exists("post.bytes"));
}

TEST_F(Serializers, WriteIndentedJson) {
    Diary diary;
    diary.spares.push_back(std::make_shared<Pouch>());
    // The expected text also fixes how values look: a whole float keeps its ".0", a UTC time ends
    // in "Z", and each level is indented by two spaces.
    EXPECT_EQ(GetBinaryDataJson(diary, false), R"({
  "speed": 2.0,
  "gold": 0.1,
  "name": "Ann",
  "when": "2016-01-01T00:00:00Z",
  "mood": "M_Cross",
  "pouch": {
    "coins": 0
  },
  "spares": [
    {
      "coins": 0
    }
  ]
})");
}

TEST_F(Serializers, ReadJsonLeavingWhatIsMissing) {
    Diary diary;
    ASSERT_TRUE(diary.StartJsonDecode(
        R"({"gold": 3, "name": null, "mood": 0, "pouch": {"coins": "12"}, "spares": [{"coins": 4}], "when": "2020-02-29T01:02:03"})"));
    // The text has no "speed", so the default stays. A null is not the same as a missing key: it
    // empties the name below.
    EXPECT_EQ(diary.speed, 2);
    EXPECT_EQ(diary.gold, 3);
    EXPECT_EQ(diary.name, "");
    EXPECT_EQ(diary.mood, M_Calm);
    EXPECT_EQ(diary.when, DateTime(2020, 2, 29, 1, 2, 3));
    EXPECT_EQ(diary.spares.at(0)->coins, 4);

    ASSERT_TRUE(diary.StartJsonDecode("{}"));
    // The 12 came from the text "12" in the first decode and stays, as the second has no "pouch".
    // A missing list behaves differently and is emptied.
    EXPECT_EQ(diary.pouch.coins, 12);
    EXPECT_TRUE(diary.spares.empty());
}

/// A nested record is read from the text under its key, so one that is missing or holds no object keeps what it had,
/// warns as a text that does not parse, and costs the rest of the record nothing.
TEST_F(Serializers, ANestedRecordThatIsMissingOrNoObjectIsLeftAsItWas) {
    const char* texts[] = {R"({"gold": 3})", R"({"gold": 3, "pouch": 5})", R"({"gold": 3, "pouch": [1]})",
                           R"({"gold": 3, "pouch": "coins"})", R"({"gold": 3, "pouch": null})"};
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // Without this, the warning from one text would satisfy the check for the next.
        driver.GetLog().Clear();
        Diary diary;
        diary.pouch.coins = 12;
        EXPECT_TRUE(diary.StartJsonDecode(text));
        EXPECT_EQ(diary.gold, 3);
        EXPECT_EQ(diary.pouch.coins, 12);
        EXPECT_TRUE(driver.GetLog().Contains("Unable to parse jsonObject."));
    }
}

TEST_F(Serializers, AnUnreadableSaveIsReportedAndKept) {
    // The first save is 17 bytes long, no multiple of 8 or 16. The others are encrypted properly
    // and fail later: cut JSON, an array in place of the object, a word for a number, 3000000000
    // for an int that ends at 2147483647, and 29 February in a year that has none.
    const engine::Bytes saves[] = {"not a whole block",
                                   EncryptByte("{\"gold\": "),
                                   EncryptByte("[]"),
                                   EncryptByte(R"({"gold": "lots"})"),
                                   EncryptByte(R"({"pouch": {"coins": 3000000000}})"),
                                   EncryptByte(R"({"when": "2021-02-29"})")};
    for (const engine::Bytes& save : saves) {
        // A new folder for each save, because the listing below must hold exactly two entries.
        const engine::TemporaryFolder home;
        Diary diary;
        home.Write("save.bytes", save);
        EXPECT_FALSE(LoadToBinaryJson(home, "/save.bytes", diary));
        ASSERT_TRUE(SaveToBinaryJson(home, "/save.bytes", diary));
        EXPECT_TRUE(LoadToBinaryJson(home, "/save.bytes", diary));
        ASSERT_THAT(home.List(), ElementsAre("save.bytes", testing::StartsWith("save.bytes.unreadable-")));
        // The copy must equal the bytes as they were found, still encrypted, so nothing of the
        // unreadable save is lost.
        EXPECT_EQ(home.Read(home.List()[1]), save);
    }
}

/// What is no plain file is kept by its kind alone, so a second of its kind in the same place is kept beside the first.
TEST_F(Serializers, AThingThatIsNoFileIsKeptBesideOneKeptBefore) {
    const engine::TemporaryFolder home;
    const std::string save = home.Root() + "/save.bytes";
    // All three are made at the same path. Opening a FIFO for reading waits for a writer, so a
    // loader that simply opened it would hang here, and the symbolic link points at nothing.
    const std::function<bool()> plant[] = {[&] { return mkfifo(save.c_str(), 0644) == 0; },
                                           [&] { return mkdir(save.c_str(), 0755) == 0; },
                                           [&] { return symlink("nothing", save.c_str()) == 0; }};
    std::set<std::string> kept;
    for (const auto& thing : plant) {
        ASSERT_TRUE(thing());
        Diary diary;
        const FileLoad load = LoadRecordFile(home, "/save.bytes", diary, true);
        ASSERT_EQ(load.outcome, FileLoad::Outcome::SetAside);
        // The path has to be free again, or the next mkdir or symlink would fail because the name
        // exists.
        EXPECT_FALSE(home.Holds("save.bytes"));
        kept.insert(load.keptAs);
    }
    // The set drops equal names, so three entries prove that no kept thing took the name of
    // another.
    EXPECT_EQ(kept.size(), 3u);
    EXPECT_THAT(driver.GetLog().Errors(), testing::IsEmpty());
}

TEST_F(Serializers, DamagedJsonLoadsOrFailsCleanly) {
    Diary diary;
    diary.spares.push_back(std::make_shared<Pouch>());
    const engine::Bytes whole = GetBinaryDataJson(diary, false);
    for (size_t i = 0; i < whole.size(); ++i) {
        EXPECT_FALSE(LoadToBinaryJson(whole.substr(0, i), diary, false));
        // A digit, an exponent, a quote, a bracket and a byte that is never valid UTF-8. The sv
        // suffix keeps the literal's closing zero out of the loop.
        for (const char damage : "9e\"[\xff"sv)
            EXPECT_NO_THROW(LoadToBinaryJson(engine::Bytes(whole).replace(i, 1, 1, damage), diary, false));
    }
}

TEST_F(Serializers, AMissingFileAndAFailedSaveAreReported) {
    Diary diary;
    EXPECT_FALSE(LoadToBinaryJson(folder, "/none.bytes", diary));
    EXPECT_TRUE(driver.GetLog().Contains("File is null - Path :/none.bytes"));
    // A plain file now stands where the save path needs a directory, so the save must fail and
    // leave the file's content alone.
    folder.Write("file", "in the way");
    EXPECT_FALSE(SaveToBinaryJson(folder, "file/save.bytes", diary));
    EXPECT_EQ(folder.Read("file"), "in the way");
}

}  // namespace
