/*
 * Checks the word filter against a compiled table of four short words, then checks the verdicts on
 * nicknames and the form in which the loader stores words. The fixture's driver exists before
 * SetUp runs, and SetUp loads the table before it takes the filter that the tests call.
 */
#include <gtest/gtest.h>

#include "data/text/BannedWordManager.h"
#include "pipeline/tables/TableCompiler.h"
#include "support/TestTables.h"
#include "support/TestWorld.h"

namespace {

class WordFilter : public testing::Test {
protected:
    void SetUp() override {
        CorvaneDataManager::LoadTemplateData(pipeline::CompileTables({
            {"KeyValue.csv", "m_strKey\nAny"},
            {"StringFilter.csv", "m_strKey,m_eFilter\nD rat,SlangWord\ndrat,BanWord\nGM,BanWord\nблин,SlangWord"},
        }));
        m_filter = BannedWordManager::Instance();
    }

    engine::Driver m_driver{TestSettings()};
    BannedWordManager* m_filter = nullptr;
};

}  // namespace

TEST_F(WordFilter, MasksSlangHoweverItIsSpelt) {
    // The result is the text as typed, not the table's "D rat".
    EXPECT_EQ(m_filter->FindBannedWord("oh D R A T!", true), "D R A T");
    // Blanks inside a match get no mark: "d r at" has six characters but four letters, hence four
    // marks. Characters are counted, not bytes.
    EXPECT_EQ(m_filter->ReplaceSlangWord("d r at, БЛИН, drat", "*"), "****, ****, ****");
    EXPECT_EQ(m_filter->FindBannedWord("drat gm", true), "");
    EXPECT_EQ(m_filter->FindBannedWord("drat gm", false), "gm");

    m_filter->addBannedWord("X", CommDefine::StringFilter::SlangWord);
    EXPECT_EQ(m_filter->ReplaceSlangWord("fox", "#"), "fo#");
    // A mark that is itself the listed word must not set the replacement looking through its own
    // output for ever.
    EXPECT_EQ(m_filter->ReplaceSlangWord("fox", "x"), "fox");
}

TEST_F(WordFilter, JudgesNicknames) {
    using Filter = BannedWordManager;
    // Digits pass after the first character, and a listed word counts even inside a longer name.
    const std::pair<const char*, Filter::eInvalidName> cases[] = {{"Ann7", Filter::InvalidName_None},
                                                                  {"용사ひら勇", Filter::InvalidName_None},
                                                                  {"7Ann", Filter::InvalidName_FirstCharNumeric},
                                                                  {"Ann Lee", Filter::InvalidName_SpecialChar},
                                                                  {"", Filter::InvalidName_SpecialChar},
                                                                  {"TheGM", Filter::InvalidName_BannedWord}};
    for (const auto& [name, verdict] : cases) EXPECT_EQ(m_filter->CheckValidNickName(name), verdict) << name;
}

// Each row of the list keeps its word as the list holds it: in lower case, and trimmed when a blank stands inside it.
TEST(WordList, HoldsEachWordInLowerCaseAndTrimmedWhenItHasABlankInside) {
    engine::Driver driver{TestSettings()};
    ASSERT_TRUE(CorvaneDataManager::LoadTemplateData(pipeline::CompileTables({
        {"KeyValue.csv", "m_strKey\nAny"},
        {"StringFilter.csv", "m_strKey,m_eFilter\n\" D Rat \",SlangWord\n\" Lead\",BanWord\nБЛИН,SlangWord"},
    })));
    std::vector<std::string> words;
    for (const rtDataStringFilter* row : CorvaneDataManager::Rows<rtDataStringFilter>()) words.push_back(row->m_strKey);
    // " D Rat " has a blank between letters, so its outer blanks go; " Lead" has just the leading
    // one, which stays.
    EXPECT_EQ(words, (std::vector<std::string>{"d rat", " lead", "блин"}));
}
