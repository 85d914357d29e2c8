/*
 * Tests how the table store reads an encrypted table file, using one file made by other tools and
 * many built here by hand. Ints, Text and LinkEntry form the pieces, FileOf puts a header before
 * them and has TableFileWriter encrypt the whole, and FailureOf loads the result and turns the
 * outcome into text. Further tests damage files byte by byte, share indices between tables and
 * count allocations. A store that has loaded once does not read again, so tests that load
 * repeatedly must fail each time or reset it.
 */
#include <gmock/gmock.h>

#include "data/tables/fileData.h"
#include "engine/core/Value.h"
#include "pipeline/tables/TableFileWriter.h"
#include "support/Allocations.h"
#include "support/TestTables.h"
#include "support/TestWorld.h"

using pipeline::TableFileWriter;
using rtDataEnum::TABLE;

namespace {

/// Written by hand and encrypted by `openssl enc -aes-192-cbc`, split after 5 bytes: the tuning value "Pace", the
/// battle item 3000, and the package line 4 that links to it.
constexpr std::string_view kForeignFile =
    "72656c6174696f6e2074656d706c6174652064617461207369676e617475726505000000b00000000353aae391180000007477656e7479"
    "2d666f7572206279746573206f66206b65791000000061207374617274696e6720626c6f636bf56b028102f09879e51ddc8c957fbd1e21"
    "d87e4b7a2cb161a41748d18d49184b027d91d141b71acd090b49bcc7f449fc7c21eff41ef709fdc55e845a428dac2b733bd094f9085d66"
    "ed324f5429779d10d23bb95b8f0b06ce11858ccff15798904b80fcdabd0b6db61deb6cbc1f86361fe17689e3b9d1670413dd42d06bbf5c"
    "c4d4687d40017891c6807219ed5c740bf7f4802b8ed27b5bd95887b31bb572cc5789b28adc9b9a18460772c6";

engine::Bytes ForeignFile() {
    engine::Bytes bytes;
    // Two hex digits make one byte, so the index moves by two.
    for (size_t i = 0; i < kForeignFile.size(); i += 2)
        bytes += static_cast<char>(std::stoi(std::string(kForeignFile.substr(i, 2)), nullptr, 16));
    return bytes;
}

engine::Bytes Ints(std::initializer_list<int> numbers) {
    rtDataEncoder encoder;
    for (const int number : numbers) encoder.WriteInt(number);
    return encoder.GetBuffer();
}

engine::Bytes Text(std::string_view text) {
    rtDataEncoder encoder;
    encoder.WriteString(text);
    return encoder.GetBuffer();
}

/// A link entry with one target.
engine::Bytes LinkEntry(int table, int index, std::string_view name, int targetTable, int target) {
    // The explicit length of 2 keeps the zero byte, which a plain literal would lose. The two
    // bytes are the number of targets, 1.
    return Ints({table, index}) + Text(name) + engine::Bytes("\1\0", 2) + Ints({targetTable, target});
}

// The version defaults to the one the engine accepts, so a test passes another only to see it
// refused.
engine::Bytes FileOf(const engine::Bytes& sections, int64_t version = 201603111104) {
    fileDataHeader header;
    header.m_biVersion = version;
    rtDataEncodeDecode coder;
    header.EncodeDecode(ENCODEDECODE::Encode, coder);
    return TableFileWriter::Seal(coder.GetEncodeInfo() + sections);
}

class TableFile : public testing::Test {
protected:
    // Tells apart the three ways a load can end: true, false, or a DataError with its message.
    // Another kind of exception is not caught and fails the test.
    std::string FailureOf(const engine::Bytes& file) {
        try {
            return m_store.LoadFromBinary(file, false) ? "loaded" : "refused";
        } catch (const engine::DataError& error) {
            return error.what();
        }
    }

    engine::Driver m_driver{TestSettings()};
    rtDataMethod m_store;
};

}  // namespace

TEST_F(TableFile, ReadsAFileThatOurWriterDidNotMake) {
    ASSERT_TRUE(m_store.LoadFromBinary(ForeignFile(), false));
    EXPECT_EQ(m_store.GetKeyValue("Pace")->m_dValue, 1.5);
    EXPECT_EQ(m_store.GetKeyValue("Pace")->m_strValue, "é");
    // Keys are case sensitive.
    EXPECT_EQ(m_store.GetKeyValue("pace"), nullptr);

    const auto* item = m_store.Get<rtDataGameItem>(3000);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(std::tuple(item->m_strName, item->m_strIconName, item->m_nSellGold, item->m_ItemValue),
              std::tuple("tonic", "icon", 25, 0.5f));
    EXPECT_EQ(item->m_ItemGroupID, (std::vector{7, -8}));
    EXPECT_EQ(m_store.GetData(rtDataEnum::GROUP::Item, 3000), item);
    // The index exists, but its row is of another class, so the typed lookup gives null instead of
    // a wrongly cast pointer.
    EXPECT_EQ(m_store.Get<rtDataEquip>(3000), nullptr);
    EXPECT_EQ(m_store.Get<rtDataPackageItem>(4)->linkItem.GetData(), item);
    EXPECT_EQ(m_store.GetTable(TABLE::Shop), nullptr);

    // The store already holds its tables, so this returns true without looking at the bytes, which
    // could not be loaded.
    EXPECT_TRUE(m_store.LoadFromBinary("not read again", false));
}

TEST_F(TableFile, EachFailureIsNamedAndLeavesNothingBehind) {
    const engine::Bytes line = Ints({111, 4, 12});
    const engine::Bytes pace = Text("Pace") + Ints({0, 0}) + Text("");
    // Overwrites the eight bytes behind the 32-byte signature: the length of the first part of the
    // encrypted data, then the total. The first may not be negative or exceed the total, as with
    // 17 of 16.
    const auto lengths = [](int first, int total) { return ForeignFile().replace(32, 8, Ints({first, total})); };
    const engine::Bytes signature = ForeignFile().substr(0, 32), key(24, 'k'), block(16, 'b');
    // The cases follow the order of reading: signature, lengths, data, key and initialisation
    // vector, version, then the sections. A section is its tag, 0 for rows or 1 for links, a
    // count, and the entries. So {1, 0} brings links where rows must come first, and {0, 1} with
    // one row lacks the link section. A wrong signature makes the load return false; the other
    // cases throw.
    const std::pair<engine::Bytes, const char*> cases[] = {
        {"R" + ForeignFile().substr(1), "refused"},
        {ForeignFile().substr(0, 100), "shorter than it announces"},
        {lengths(-1, 16), "length -1"},
        {lengths(17, 16), "17 of 16"},
        {lengths(5, 0x7FFFFFFF), "shorter than it announces"},
        {signature + Ints({0, 0, 24}) + key + Ints({16}) + block, "Src Data"},
        {signature + Ints({0, 16, 0, 16}) + block + block, "Key"},
        {signature + Ints({0, 16, 24}) + key + Ints({0}) + block, "Iv"},
        {FileOf("", 201603111103), "file version mismatched!! : file(201603111103) : engine(201603111104)"},
        {FileOf(Ints({1, 0})), "body not exist!!"},
        {FileOf(Ints({0, 1}) + line), "link not exist!!"},
        {FileOf(Ints({0, 1}) + line + Ints({1})), "ends before its last link"},
        {FileOf(Ints({0, 2}) + line + line), "인덱스가 이미 존재합니다.: table(PackageItem), index(4)"},
        {FileOf(Ints({0, 1, 102, 7})), "Table Not Found: table(102), index(7)"},
        {FileOf(Ints({0, 1, 111, -1})), "data alloc failed : table(PackageItem), index(-1)"},
        {FileOf(Ints({0, 0, 1, 1}) + LinkEntry(111, 4, "linkItem", 0, 0)),
         "link ship not exist !! : table(PackageItem), index(4)"},
        {FileOf(Ints({0, 1}) + line + Ints({1, 1}) + LinkEntry(111, 4, "linkItem", 0x20001, 1)),
         "link target not exist"},
        {FileOf(Ints({0, 1, 117, 1, 0, 1, 1}) + LinkEntry(117, 1, "any", 117, 1)),
         "m_dicLink is null : PvPRankingReward,any"},
        {FileOf(Ints({0, 2, 99, 1}) + pace + Ints({99, 2}) + pace + Ints({1, 0})),
         "PreProcessData, duplicated key(Pace)"},
    };
    for (const auto& [file, failure] : cases) EXPECT_THAT(FailureOf(file), testing::HasSubstr(failure));
    EXPECT_EQ(FailureOf(ForeignFile()), "loaded");
}

TEST_F(TableFile, UnknownLinksAndTargetsOfAnotherClassArePassedOver) {
    // The first entry names a link the row does not have. The second points to a row that exists
    // but is a package line, which linkItem cannot hold. Both are skipped, unlike a target that
    // does not exist, which throws.
    const engine::Bytes links = LinkEntry(111, 4, "linkNothing", 5, 5) + LinkEntry(111, 4, "linkItem", 111, 4);
    ASSERT_EQ(FailureOf(FileOf(Ints({0, 1, 111, 4, 12, 1, 2}) + links)), "loaded");
    // An index of 0 means the link was never set.
    EXPECT_EQ(m_store.Get<rtDataPackageItem>(4)->linkItem.GetDataIndex(), 0);
}

TEST_F(TableFile, ACutOrChangedFileLoadsOrFailsCleanly) {
    const auto attempt = [this](const engine::Bytes& file) {
        // Needed for each attempt: after one success the store would report "loaded" without
        // reading the next file.
        m_store = {};
        if (FailureOf(file) != "loaded") {
            // After a failure no table may remain, even if its rows were read before the damaged
            // place.
            EXPECT_EQ(m_store.GetTable(TABLE::KeyValue), nullptr);
        }
    };
    const auto damage = [&](const engine::Bytes& whole, auto wrap) {
        for (size_t i = 0; i < whole.size(); ++i) {
            attempt(wrap(whole.substr(0, i)));
            for (const char bits : {'\x01', '\x7F', '\xFF'}) {
                engine::Bytes changed = whole;
                // XOR with a mask that is not zero changes the byte whatever it was; replacing it
                // with a fixed value could leave it the same.
                changed[i] ^= bits;
                attempt(wrap(changed));
            }
        }
    };
    damage(ForeignFile(), std::identity());
    // Here the decrypted content is damaged and encrypted again. Damage to the encrypted file
    // mostly garbles whole blocks, while this way a single changed count, index or length reaches
    // the code that reads the sections.
    damage(rtDataMethod::DecryptData(ForeignFile()).value(), &TableFileWriter::Seal);
}

TEST_F(TableFile, TheTablesOfAGroupShareTheirIndices) {
    rtDataEnum::Error error{};
    EXPECT_NE(m_store.Alloc(TABLE::Player, 5, error), nullptr);
    EXPECT_NE(m_store.Alloc(TABLE::Buff, 5, error), nullptr);
    EXPECT_NE(m_store.Alloc(TABLE::Shop, 5, error), nullptr);
    // Player and Enemy belong to one group, so index 5 is taken for both. Buff and Shop could use
    // it as well because they are in other groups.
    EXPECT_EQ(m_store.Alloc(TABLE::Enemy, 5, error), nullptr);
    EXPECT_EQ(error, rtDataEnum::Error::DuplicatedIndex);
}

TEST_F(TableFile, LookUpsAllocateNothing) {
    LoadGameTables();
    // At 26 characters the key does not fit the small buffer inside a std::string, so a lookup
    // that built a temporary string would allocate and be counted.
    SetTuning("AKeyTooLongForASmallString", 2);
    AddRow<rtDataGoods>(900000);
    const size_t before = AllocationCount();
    // The && chain stops at the first lookup that goes wrong, so found must be true for the count
    // to cover all four. It is checked only after the count is compared, which keeps its own check
    // out of the measurement.
    const bool found =
        CorvaneDataManager::Row<rtDataItem>(900000) && CorvaneDataManager::Tuning("AKeyTooLongForASmallString") == 2 &&
        TestStore().FindText("$strKey_hero_1") && !TestStore().FindText("$strKey_that_is_in_no_language");
    EXPECT_EQ(AllocationCount(), before);
    EXPECT_TRUE(found);
}
