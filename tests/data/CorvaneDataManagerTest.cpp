#include <gmock/gmock.h>

#include "BuildSettings.h"
#include "data/CheatManager.h"
#include "data/VersionInfo.h"
#include "data/serializers/SerializerLib.h"
#include "data/text/LanguageCode.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Resources.h"
#include "engine/widgets/Localizer.h"
#include "pipeline/tables/TableCompiler.h"
#include "pipeline/tables/TableFileWriter.h"
#include "support/TestTables.h"
#include "support/TestWorld.h"

using namespace CorvaneDataManager;
using rtDataEnum::TABLE;

namespace {

/// Each text stands under the hero's key, so more than one makes a file that cannot become the language.
engine::Bytes LanguageFile(TABLE language, std::initializer_list<const char*> texts) {
    pipeline::TableFileWriter file;
    int index = 0;
    for (const char* text : texts) {
        rtDataEncoder& record = file.BeginRecord(language, ++index).m_dataEncoder;
        record.WriteString("$strKey_hero_1");
        record.WriteString(text);
    }
    return file.Finish();
}

class DataManager : public testing::Test {
protected:
    void Download(std::string_view path, std::string_view bytes) {
        ASSERT_TRUE(m_driver.GetWorld().DataFolder().Write(path, bytes));
    }
    void DownloadTables() {
        Download("TemplateData_4.bytes", pipeline::CompileTables({{"KeyValue.csv", "m_strKey\nPatched"}}));
    }
    static bool IsPatched() { return GetMethod()->GetKeyValue("Patched") != nullptr; }
    static std::string HeroName() { return ToLocalize("$strKey_hero_1"); }

    engine::Driver m_driver{TestSettings()};
};

}  // namespace

TEST_F(DataManager, ANewerDownloadedTableFileWins) {
    DownloadTables();
    g_buildDataVersion().tempate_version = 3;
    g_dataVersion().tempate_version = 4;
    EXPECT_TRUE(LoadLocal(false));
    EXPECT_TRUE(IsPatched());
    EXPECT_FALSE(LoadLocal(false));
    // Once the tables are loaded, the newer file is still looked at, and turned away.
    m_driver.GetLog().Clear();
    EXPECT_FALSE(LoadTemplateData());
    EXPECT_TRUE(m_driver.GetLog().Contains("Data 로딩 /TemplateData_4.bytes"));
    EXPECT_EQ(std::ranges::count_if(m_driver.GetLog().Lines(),
                                    [](const std::string& line) {
                                        return line.find("TemplateData is already load.") != std::string::npos;
                                    }),
              1);
}

TEST_F(DataManager, TheBuiltInTableFileWinsATie) {
    DownloadTables();
    g_buildDataVersion().tempate_version = g_dataVersion().tempate_version = 4;
    EXPECT_TRUE(LoadTemplateData());
    EXPECT_FALSE(IsPatched());
}

TEST_F(DataManager, DamagedDownloadsFallBackOnTheBuiltInFiles) {
    Download("TemplateData_4.bytes", "relation template data signature");
    Download("TemplateData_LanguageKorean_5.bytes", "damaged");
    g_dataVersion().ParsingData("a.1.1.5.4");
    LanguageCode::Set("Korean");
    LoadLocal(true);
    EXPECT_TRUE(IsLoaded());
    EXPECT_EQ(HeroName(), "방랑자");
}

// A file that is not a table file says so in one line; one that is damaged inside says only what is wrong with it.
TEST_F(DataManager, AnUnreadableTableFileLogsOneError) {
    const std::pair<const char*, const char*> cases[] = {
        {"damaged", "TemplateData.bytes Load Error"},
        {"relation template data signature", "table file is shorter than it announces"}};
    for (const auto& [bytes, error] : cases) {
        m_driver.GetLog().Clear();
        EXPECT_FALSE(LoadTemplateData(engine::Bytes(bytes)));
        EXPECT_FALSE(IsLoaded());
        ASSERT_EQ(m_driver.GetLog().Errors().size(), 1u) << bytes;
        EXPECT_THAT(m_driver.GetLog().Errors()[0], testing::HasSubstr(error)) << bytes;
    }
}

// A language file that cannot be read is told in one line, which leads with what failed and adds the reason when
// there is one.
TEST_F(DataManager, AnUnreadableLanguageFileLogsOneError) {
    const std::pair<const char*, const char*> cases[] = {
        {"damaged", "TemplateData_Language Load Error"},
        {"relation template data signature",
         "TemplateData_Language Load Error : table file is shorter than it announces"}};
    for (const auto& [bytes, error] : cases) {
        m_driver.GetLog().Clear();
        EXPECT_EQ(LoadLanguageData(engine::Bytes(bytes), TABLE::LanguageKorean), kLanguageUnreadable);
        ASSERT_EQ(m_driver.GetLog().Errors().size(), 1u) << bytes;
        EXPECT_THAT(m_driver.GetLog().Errors()[0], testing::StartsWith(error)) << bytes;
    }
}

TEST_F(DataManager, AMissingDownloadedLanguageGivesTheDownloadedEnglish) {
    Download("TemplateData_LanguageEnglish_5.bytes", LanguageFile(TABLE::LanguageEnglish, {"Patched"}));
    g_dataVersion().language_version = 5;
    EXPECT_EQ(LoadLanguageData(TABLE::LanguageKorean, false), kLanguageLoaded);
    // The file asked for is named once; the English one stands in for it without a line of its own.
    const auto named = [this](std::string_view part) {
        return std::ranges::count_if(m_driver.GetLog().Lines(),
                                     [part](const std::string& line) { return line.find(part) != std::string::npos; });
    };
    EXPECT_EQ(named("Data 로딩"), 1);
    EXPECT_EQ(named("Data 로딩 /TemplateData_LanguageKorean_5.bytes"), 1);
    EXPECT_EQ(HeroName(), "Patched");
    EXPECT_EQ(LanguageCode::Get(), "English");
    EXPECT_EQ(LoadLanguageData(TABLE::LanguageRussia, false), kLanguageUnchanged);
}

// Once a language is shown, a downloaded file that cannot be had leaves it shown; only a start that has no language
// yet takes the built-in file instead.
TEST_F(DataManager, AFailedDownloadedLanguageLeavesTheShownOne) {
    LoadGameTables();
    ASSERT_EQ(LoadLanguageData(TABLE::LanguageRussia, true), kLanguageLoaded);
    Download("TemplateData_LanguageKorean_5.bytes", "damaged");
    g_dataVersion().language_version = 5;
    // A damaged file is noted as the choice; one that is missing, with no English file beside it, is not.
    const std::tuple<TABLE, int, const char*> cases[] = {{TABLE::LanguageVietnam, kLanguageMissing, "Russian"},
                                                         {TABLE::LanguageKorean, kLanguageUnreadable, "Korean"}};
    for (const auto& [asked, result, choice] : cases) {
        EXPECT_EQ(LoadLanguageData(asked, true), result) << choice;
        EXPECT_EQ(GetLanguage(), TABLE::LanguageRussia) << choice;
        EXPECT_EQ(HeroName(), "Странник") << choice;
        EXPECT_EQ(LanguageCode::Get(), choice);
    }
}

TEST_F(DataManager, LanguagesChangeBackAndForthAndReachTheLabels) {
    EXPECT_EQ(HeroName(), "$strKey_hero_1");
    const auto& localizer = m_driver.GetWorld().Get<engine::Localizer>();
    const std::tuple<TABLE, const char*, const char*> steps[] = {{TABLE::LanguageEnglish, "English", "Wanderer"},
                                                                 {TABLE::LanguageRussia, "Russian", "Странник"},
                                                                 {TABLE::LanguageEnglish, "English", "Wanderer"}};
    for (const auto& [language, name, hero] : steps) {
        EXPECT_EQ(LoadLanguageData(language, true), kLanguageLoaded);
        EXPECT_EQ(localizer.Translate("$strKey_hero_1"), hero);
        EXPECT_EQ(localizer.Language(), name);
        EXPECT_EQ(LanguageCode::Get(), name);
    }
    EXPECT_EQ(ToLocalize("no such key"), "no such key");
}

// The choice is written before the file is read, so that it is the one asked for even when the file fails.
TEST_F(DataManager, ABadLanguageFileKeepsTheOldTextsButNotesTheNewChoice) {
    LoadGameTables();
    for (const engine::Bytes& file : {engine::Bytes("damaged"), LanguageFile(TABLE::LanguageKorean, {"a", "b"}),
                                      LanguageFile(TABLE::LanguageRussia, {"a"})}) {
        LanguageCode::Set("English");
        EXPECT_EQ(LoadLanguageData(file, TABLE::LanguageKorean), kLanguageUnreadable);
        EXPECT_EQ(HeroName(), "Wanderer");
        EXPECT_EQ(GetLanguage(), TABLE::LanguageEnglish);
        EXPECT_EQ(LanguageCode::Get(), "Korean");
    }
    // Whatever the file, the built-in one is what the next start reads for that choice.
    EXPECT_EQ(LoadLanguageData(LanguageCode::GetToTable(), true), kLanguageLoaded);
    EXPECT_EQ(HeroName(), "방랑자");
    EXPECT_EQ(LoadLanguageData(TABLE::LanguageRussia, true), kLanguageLoaded);
}

TEST_F(DataManager, ALanguageThatIsNotOfferedStartsInEnglish) {
    LanguageCode::Set("Japanese");
    LoadLocal(false);
    EXPECT_EQ(GetLanguage(), TABLE::LanguageEnglish);
}

TEST_F(DataManager, TheDataVersionMovesFromTheOldFileToThePreference) {
    // A first start has neither, and says that the old file is missing.
    LoadDataVersion();
    EXPECT_TRUE(m_driver.GetLog().Contains("File is null - Path :/TempDataVer.bytes"));
    EXPECT_EQ(m_driver.GetWorld().GetPreferences().GetText("TempDataVer"), "a.01.001.000.0000");
    m_driver.GetWorld().GetPreferences().Remove("TempDataVer");

    TemplateDataVersion old;
    old.m_strVersion = "a.01.001.002.0003";
    Download(strDataVersionName, SerializerLib::GetBinaryData(old).value());
    LoadDataVersion();
    EXPECT_EQ(g_dataVersion().tempate_version, 3);
    EXPECT_EQ(m_driver.GetWorld().GetPreferences().GetText("TempDataVer"), "a.01.001.002.0003");
}

TEST_F(DataManager, VersionTextsAndPatchDescriptions) {
    VersionInfo info;
    const auto numbers = [&info] {
        return std::tuple(info.season_version, info.store_version, info.language_version, info.tempate_version);
    };
    EXPECT_TRUE(info.ParsingData("a.x.1.2.3"));
    EXPECT_EQ(numbers(), std::tuple(0, 1, 2, 3));
    EXPECT_TRUE(
        info.JsonDecode(R"({"corvane_android_version": "b.02.010.003.0012", "playstore_url": "https://store.test"})"));
    EXPECT_EQ(info.url_store, "https://store.test");
    EXPECT_FALSE(info.JsonDecode(R"({"corvane_android_version": "a.9.9.9", "playstore_url": "file:///bin/sh"})"));
    EXPECT_EQ(info.url_store, BuildSettings::kStoreAddress);
    EXPECT_EQ(info.version_number, "b.02.010.003.0012");
    EXPECT_EQ(numbers(), std::tuple(2, 10, 3, 12));
}

TEST_F(DataManager, ACheatCodeIsATuningKey) {
    struct Warnings : CheatWarningPort {
        void OpenMessageBoxOK(const std::string&, const std::string&, const std::string&) override { ++count; }
        int count = 0;
    };
    const Warnings& warnings = m_driver.GetWorld().Provide<CheatWarningPort>(std::make_unique<Warnings>());
    SetTuning("open@sesame", 33.9);
    CheatManager& cheats = *CheatManager::Instance();
    cheats.CheatKey("open@barley");
    EXPECT_FALSE(cheats.IsOpenCheat(CT_EventReward));
    cheats.CheatKey("open@sesame");
    EXPECT_TRUE(cheats.IsOpenCheat(CT_EventReward));
    EXPECT_EQ(warnings.count, 1);
}

// The labels' font is looked for once, at the first call: when the content has none, the calls after it, those of
// the quit included, ask nothing of the resources, so nothing warns of a late use.
TEST(UIFont, IsLookedForAtTheFirstCallOnly) {
    engine::DriverSettings settings = TestSettings();
    settings.world.contentFolders = {engine::InstalledContentFolder() + "-for-tests"};
    engine::Driver driver{settings};
    EXPECT_EQ(GetFont(), nullptr);
    driver.GetWorld().Quit();
    driver.GetLog().Clear();
    EXPECT_EQ(GetFont(), nullptr);
    EXPECT_THAT(driver.GetLog().Lines(), testing::IsEmpty());
}
