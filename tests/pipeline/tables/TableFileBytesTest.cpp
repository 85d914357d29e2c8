/*
 * Pins the table file format down to its bytes. One payload is typed out by hand and used from
 * both sides: sealed and given to the loader, and compared with the decrypted output of the
 * compiler. A change of layout made in both loader and compiler would survive a round trip, but
 * fails here.
 */
#include <gmock/gmock.h>

#include "data/records/rtDataKeyValue.h"
#include "data/records/rtDataMiniGame.h"
#include "data/tables/rtDataMethod.h"
#include "engine/platform/Cipher.h"
#include "pipeline/tables/TableCompiler.h"
#include "support/FieldBytes.h"
#include "support/TestWorld.h"

using namespace FieldBytes;

namespace {

/// A tuning value, an item and a roulette prize that links to the item, typed out as a table file's plain payload:
/// header, the record section with each record's table, index and fields, the link section, the footer.
engine::Bytes HandWrittenPayload() {
    // The link section follows the records and names both ends by table and index: row 3 of table
    // 109 links through linkRouletteItem to one target, row 41 of table 0x20000, which is the gem.
    return String("relation template data file") + Int64(201603111104) + String("") +  // header
           Int32(0) + Int32(3) +                                                       // records
           Int32(99) + Int32(7) + String("Speed") + Double(1.5) + String("fast") +     // a tuning value
           Int32(0x20000) + Int32(41) + String("Gem") + Int32(4) + String("Icon_Gem") + Int32(5) + Int32s({1, 2}) +
           Int32(109) + Int32(3) + String("Spin") + Int32(4) + Int32(9) +  // a roulette prize
           Int32(1) + Int32(1) +                                           // links
           Int32(109) + Int32(3) + String("linkRouletteItem") + Int16(1) + Int32(0x20000) + Int32(41) +
           String("relation template data file end");
}

/// The outer layout: signature, the length of the first piece of cipher text and of all of it, the first piece,
/// key, initialisation vector, and the rest of the cipher text.
engine::Bytes Sealed(std::string_view payload, std::string_view key, std::string_view vector, size_t split) {
    const engine::Bytes cipher = engine::EncryptAesCbc(payload, key, vector).value();
    // The signature has no length in front of it. Its 32 bytes put the two cipher text lengths at
    // offsets 32 and 36.
    return engine::Bytes("relation template data signature") + Int32(static_cast<int32_t>(split)) +
           Int32(static_cast<int32_t>(cipher.size())) + cipher.substr(0, split) +
           Int32(static_cast<int32_t>(key.size())) + engine::Bytes(key) + Int32(static_cast<int32_t>(vector.size())) +
           engine::Bytes(vector) + cipher.substr(split);
}

int32_t IntAt(std::string_view bytes, size_t offset) {
    uint32_t value = 0;
    // Works down from the highest byte, since the lowest is stored first: the hex bytes 10 27 00
    // 00 give 0x2710, or 10,000. The unsigned cast keeps bytes from 0x80 up from being
    // sign-extended.
    for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<uint8_t>(bytes.at(offset + i));
    return static_cast<int32_t>(value);
}

TEST(TableFileBytes, AHandWrittenFileLoadsWithItsLinks) {
    engine::Driver driver(TestSettings());
    // The split need not respect the 16-byte blocks of AES: 0 leaves the whole cipher text behind
    // the vector, 5 cuts a block in two, and 16 and 48 fall between blocks.
    for (const size_t split : {0, 5, 16, 48}) {
        rtDataMethod store;
        ASSERT_TRUE(
            store.LoadFromBinary(Sealed(HandWrittenPayload(), "0123456789abcdef", "fedcba9876543210", split), false))
            << split;
        const auto* tuning = store.GetKeyValue("Speed");
        ASSERT_NE(tuning, nullptr);
        EXPECT_EQ(std::tuple(tuning->Index, tuning->m_dValue, tuning->m_strValue), std::tuple(7, 1.5, "fast"));
        const auto* prize = store.Get<rtDataRoulette>(3);
        ASSERT_NE(prize, nullptr);
        EXPECT_EQ(std::tuple(prize->m_strName, prize->m_nItemCount, prize->m_RouletteItemWeight),
                  std::tuple("Spin", 4, 9));
        const rtDataItem* gem = store.Get<rtDataItem>(41);
        ASSERT_NE(gem, nullptr);
        EXPECT_EQ(prize->linkRouletteItem.GetData(), gem);
        EXPECT_EQ(std::tuple(gem->m_strName, gem->m_strIconName, gem->m_nSellGold), std::tuple("Gem", "Icon_Gem", 5));
        EXPECT_THAT(gem->m_ItemGroupID, testing::ElementsAre(1, 2));
    }
}

// The payload is compared after decryption with the key and vector found in the file, so the test
// does not depend on which ones the compiler picks.
TEST(TableFileBytes, TheCompilerWritesTheSameFile) {
    engine::Driver driver(TestSettings());
    const engine::Bytes file = pipeline::CompileTables(
        {{"Tables/KeyValue.csv", "Index,m_strKey,m_dValue,m_strValue\n7,Speed,1.5,fast"},
         {"Tables/Item.csv",
          "Index,m_strName,m_itemType,m_strIconName,m_nSellGold,m_ItemGroupID\n41,Gem,IT_GOODS,Icon_Gem,5,1;2"},
         {"Tables/Roulette.csv", "Index,m_strName,m_nItemCount,m_RouletteItemWeight,linkRouletteItem\n3,Spin,4,9,41"}});
    // The signature and four lengths of 4 bytes make 48, the size of a file whose pieces are all
    // empty.
    ASSERT_GE(file.size(), 48u);
    EXPECT_EQ(file.substr(0, 32), "relation template data signature");
    // Each offset builds on the lengths before it. With a first piece, key and vector of 16 bytes
    // each, the key length is at 56, the vector length at 76, and the rest starts at 96.
    const size_t first = IntAt(file, 32), total = IntAt(file, 36);
    const size_t keyAt = 40 + first, keySize = IntAt(file, keyAt);
    const size_t vectorAt = keyAt + 4 + keySize, vectorSize = IntAt(file, vectorAt);
    const size_t restAt = vectorAt + 4 + vectorSize;
    ASSERT_EQ(restAt + total - first, file.size());
    EXPECT_THAT((std::array{keySize, vectorSize}), testing::Each(16u));
    const auto plain = engine::DecryptAesCbc(file.substr(40, first) + file.substr(restAt),
                                             file.substr(keyAt + 4, keySize), file.substr(vectorAt + 4, vectorSize));
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, HandWrittenPayload());
}

}  // namespace
