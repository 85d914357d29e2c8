/*
 * Feeds small CSV sheets held in memory to the table and text compilers. Good sheets are loaded
 * back through rtDataMethod or CorvaneDataManager, so the tests judge what a reader of the
 * compiled bytes gets. Bad sheets go through RefusalOf, which turns the thrown DataError into text
 * that must name the place and the reason.
 */
#include <gmock/gmock.h>

#include "engine/core/Value.h"
#include "pipeline/tables/FieldCell.h"
#include "pipeline/tables/TableCompiler.h"
#include "pipeline/tables/TextCompiler.h"
#include "support/TestTables.h"
#include "support/TestWorld.h"

using namespace pipeline;
using rtDataEnum::TABLE;
using testing::HasSubstr;

namespace {

constexpr std::string_view kTextColumns =
    "key,English,Korean,ChineseSimplified,ChineseTraditional,Russian,Indonesian,Vietnamese\n";

// A compile that goes through gives "accepted", which matches none of the expected messages, so a
// missing refusal shows as a plain mismatch. Exceptions of other types are not caught here.
std::string RefusalOf(const std::function<void()>& compile) {
    try {
        compile();
    } catch (const engine::DataError& error) {
        return error.what();
    }
    return "accepted";
}

/// Writes a value that is the field's own, and returns it as a sheet would hold it.
std::string SampleValue(const rtDataField::Shape& shape, int number, rtDataEncoder& bytes) {
    using Kind = rtDataField::Kind;
    const std::string text = std::to_string(number);
    if (shape.isArray) bytes.WriteShort(1);
    switch (shape.kind) {
        case Kind::Int32: bytes.WriteInt(number); return text;
        case Kind::Byte: bytes.WriteByte(number); return text;
        case Kind::Bool: bytes.WriteBool(true); return "true";
        // Halves are exact in binary, so 3 becomes 3.5 in the bytes and in the text alike.
        case Kind::Float: bytes.WriteFloat(number + 0.5f); return text + ".5";
        case Kind::Double: bytes.WriteDouble(number + 0.5); return text + ".5";
        case Kind::Text: bytes.WriteString(text); return text;
        case Kind::Enum: break;
    }
    // An enum is a name in the sheet but a number in the bytes; both are taken from the same
    // entry.
    bytes.WriteInt(shape.names->Entries().back().value);
    return std::string(shape.names->Entries().back().name);
}

}  // namespace

TEST(TableCompiler, ARowOfEveryTableSurvivesWithItsLinks) {
    engine::Driver driver(TestSettings());
    rtDataMethod samples, store;
    std::vector<Sheet> sheets;
    std::map<TABLE, engine::Bytes> bodies;
    for (const auto& [name, id] : engine::EnumTableOf<TABLE>().Entries()) {
        rtDataEnum::Error error{};
        // The row's index is the number of its table. A link can therefore be written as the
        // number of the table it points to, whichever table that is.
        rtData* sample = samples.Alloc(TABLE{id}, id, error);
        if (!sample || IsLanguage(sample->Table)) continue;
        std::string columns = "Index", cells = std::to_string(id);
        rtDataEncoder body;
        int number = 0;
        ForEachField(*sample, [&](std::string_view field, const rtDataField& value) {
            // Header, cells and expected bytes must grow in the same field order, or the
            // comparison with body below fails.
            columns += "," + std::string(field);
            cells += "," + SampleValue(value.GetShape(), ++number, body);
        });
        for (const rtDataLink* link : sample->Links) {
            columns += "," + std::string(link->m_strLinkname);
            cells += "," + std::to_string(static_cast<int>(link->TargetTable()));
        }
        sheets.emplace_back(std::string(name) + ".csv", columns + "\n" + cells);
        bodies[sample->Table] = body.GetBuffer();
    }
    // Fixes how many tables take part, so that one lost to the skip above fails here and does not
    // go unchecked.
    ASSERT_EQ(sheets.size(), 60u);

    ASSERT_TRUE(store.LoadFromBinary(CompileTables(sheets), false));
    for (const auto& [table, body] : bodies) {
        SCOPED_TRACE(engine::EnumName(table));
        auto* row = const_cast<rtData*>(store.GetData(table, static_cast<int>(table)));
        ASSERT_NE(row, nullptr);
        rtDataEncodeDecode coder;
        EXPECT_TRUE(row->EncodeDecode(ENCODEDECODE::Encode, coder));
        // body holds the fields without the links. Those are checked on their own below, where
        // at(0) throws if a link came back empty.
        EXPECT_EQ(coder.GetEncodeInfo(), body);
        for (const rtDataLink* link : row->Links) EXPECT_EQ(link->GetLinkList().at(0)->Table, link->TargetTable());
    }
}

// Attendance comes first and has no Index: its row gets index 1, and its links reach rows of later
// sheets, keeping their order and the repeated 9. In the Goods sheet the # line, the blank line
// and the Note column are passed over, 0xFF reads as 255, and row 9 stays ahead of row 3. The
// empty m_HPApplyRate takes its default of 1.
TEST(TableCompiler, KeepsOrderAndDefaultsAndLinksAcrossAGroup) {
    engine::Driver driver(TestSettings());
    rtDataMethod store;
    store.LoadFromBinary(
        CompileTables({{"Tables/Attendance.csv", "linkAttendanceItems\n9; 2;9"},
                       {"Tables/Goods.Coins.csv",
                        "# Money\r\nIndex,m_strName,m_nSellGold,Note\r\n\r\n9,\"a, \"\"b\"\"\",0xFF,x\r\n3,,,\r\n"},
                       {"Tables/Equip.csv", "Index,m_HPApplyRate\n2,"}}),
        false);
    const auto goods = store.Rows<rtDataGoods>().ToList();
    ASSERT_EQ(goods.size(), 2u);
    EXPECT_EQ(std::tuple(goods[0]->Index, goods[0]->m_strName, goods[0]->m_nSellGold), std::tuple(9, "a, \"b\"", 255));
    EXPECT_EQ(store.Get<rtDataEquip>(2)->m_HPApplyRate, 1);
    EXPECT_THAT(store.Get<rtDataAttendance>(1)->linkAttendanceItems.ToList(),
                testing::ElementsAre(goods[0], store.Get<rtDataEquip>(2), goods[0]));
}

TEST(TableCompiler, RefusesEachMistakeWithItsPlace) {
    // One 0 and 32,767 more make 32,768 values, one above the limit.
    std::string tooMany = "0";
    for (int i = 0; i < 32767; ++i) tooMany += ";0";
    const std::tuple<const char*, std::string, const char*> cases[] = {
        {"Good.csv", "Index", "Good.csv: found \"Good\", expected the name of a table"},
        {"Equip.csv", "Index\n\n7",
         "Equip.csv:3: column Index: found \"7\", expected an index other than that of Goods.csv:2"},
        {"Buff.csv", "Index\n1\n1", "Buff.csv:3: column Index: found \"1\""},
        {"Buff.csv", "Index\n-1", "Buff.csv:2: column Index: found \"-1\""},
        {"Buff.csv", "Index,linkBuff", "Buff.csv:1: column linkBuff"},
        {"Skill.csv", "m_linkBuff", "Skill.csv:1: column m_linkBuff"},
        {"Buff.csv", "Index,Index", "each column once"},
        {"Buff.csv", "Index\n1,2", "Buff.csv:2: found 2 cells, expected 1"},
        {"Buff.csv", "m_strName\n\"open\nmore", "Buff.csv:2: found a stray quote"},
        {"Buff.csv", "m_buffValue2\n1.5", "column m_buffValue2: found \"1.5\", expected a whole number"},
        {"Buff.csv", "m_buffTime\nnan", "column m_buffTime: found \"nan\""},
        {"Buff.csv", "m_buffHeadEffect\nyes", "found \"yes\", expected true or false"},
        {"Buff.csv", "m_buffKind\nBK_Bluff", "found \"BK_Bluff\", expected one of BK_Buff"},
        {"Buff.csv", "m_strName\n" + std::string(2000, 'a'), "fewer than 2000 bytes"},
        {"Buff.csv", "m_strName\n\xFF", "a text in UTF-8"},
        {"Item.csv", "m_itemType\n256", "column m_itemType: found \"256\", expected a number from 0 to 255"},
        {"Item.csv", "m_ItemGroupID\n" + tooMany, "at most 32767 values"},
        {"KeyValue.csv", "m_strKey\nPace\nPace", "KeyValue.csv:3: column m_strKey: found \"Pace\""},
        {"StringFilter.csv", "m_strKey\ndrat\nDRAT", "StringFilter.csv:3: column m_strKey: found \"DRAT\""},
        {"PackageItem.csv", "linkItem\n8", "column linkItem: found \"8\", expected the index of a row of Item"},
        {"PackageItem.csv", "linkItem\n7;7", "found \"7;7\", expected a single index"},
        {"BuffRoulette.csv", "linkRouletteBuffItem\n7", "found \"7\", expected the index of a row of BuffItem"},
    };
    for (const auto& [path, text, refusal] : cases)
        EXPECT_THAT(RefusalOf([&, &path = path, &text = text] {
                        // Row 7 of Goods is there to clash with or link to: Equip may not use the
                        // index again, a link to 8 finds nothing, and BuffRoulette finds 7 in a
                        // table that its link does not accept.
                        CompileTables({{"Goods.csv", "Index\n7"}, {path, text}});
                    }),
                    HasSubstr(refusal));
}

TEST(TextCompiler, WritesOneLanguage) {
    engine::Driver driver(TestSettings());
    // The Korean text lacks the placeholders of the English and is still accepted, because Russian
    // is the language compiled. The sheet holds a backslash and an n, which become a line break: 3
    // and 4 put into the Russian text give 4, a break and 3.
    const Sheet sheet("A.csv", std::string(kTextColumns) + "k,{0} of {1},x,x,x,{1}\\n{0},x,x");
    CorvaneDataManager::LoadLanguageData(CompileTexts({sheet}, TABLE::LanguageRussia), TABLE::LanguageRussia);
    EXPECT_EQ(CorvaneDataManager::ToLocalize("k", 3, 4), "4\n3");
}

TEST(TextCompiler, RefusesEachMistakeWithItsPlace) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "at least one text"},
        {"k,a,b,c,d,e,f,g\nk,a,b,c,d,e,f,g",
         "A.csv:3: column key: found \"k\", expected a key other than that of A.csv:2"},
        {"k,a,,c,d,e,f,g", "A.csv:2: column Korean: found \"\", expected a text"},
        {"k,{0} {1},{0},c,d,e,f,g", "column Korean: found \"{0}\", expected the placeholders of the English: {0} {1}"},
        {"k,{0},{0,c,d,e,f,g", "column Korean: found \"{0\""},
    };
    for (const auto& entry : cases)
        EXPECT_THAT(RefusalOf([&] {
                        CompileTexts({{"A.csv", std::string(kTextColumns) + entry.first}}, TABLE::LanguageKorean);
                    }),
                    HasSubstr(entry.second));
    // With the header itself wrong, the message gives the column by position: 2, where
    // kTextColumns has English.
    EXPECT_THAT(RefusalOf([] {
                    CompileTexts({{"A.csv", "key,Korean"}}, TABLE::LanguageKorean);
                }),
                HasSubstr("A.csv:1: column 2: found \"Korean\""));
}
