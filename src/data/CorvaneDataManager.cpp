/*
 * Loads the tables and the language files into one store and answers lookups from it. For both
 * kinds a version comparison chooses between the downloaded and the built-in file, and the bytes
 * then pass through ReadIntoStore, which creates the store on first use. The versions, the loaded
 * flag and the font are in a State obtained from the world, while the store belongs to
 * theManagerData. LoadBuildDataVersion and LoadDataVersion need to run before the loads, or the
 * comparisons see only the default numbers.
 */
#include "data/CorvaneDataManager.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "data/VersionInfo.h"
#include "data/serializers/SerializerLib.h"
#include "data/text/LanguageCode.h"
#include "engine/core/Log.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localizer.h"
#include "foundation/resources/ResourceManager.h"

using rtDataEnum::TABLE;

namespace CorvaneDataManager {
namespace {

constexpr std::string_view kVersionPreference = "TempDataVer";

struct State {
    VersionInfo dataVersion, buildDataVersion;
    /// Of the language file that was chosen last, whether or not it could be read.
    int s_nLoadedLanguageVersion = -1;
    // Concerns the tables only; reading a language file does not touch it.
    bool s_bLoaded = false;
    /// Taken at the first call that finds the resources, whether or not it held a font.
    std::optional<engine::Handle<engine::Font>> g_font;
};

State& TheState() { return engine::TheWorld().Get<State>(); }

/// Whether the file was read; a file that fails with a message leaves that message in `message`.
enum class Reading { Read, Refused, Failed };

// The store is created for the first file of either kind, so it exists afterwards even if that
// file could not be read. A plain false from Load becomes Refused and leaves `message` as it was.
Reading ReadIntoStore(std::string_view bytes, bool isLanguage, std::string& message) {
    if (!theManagerData::Method()) theManagerData::Instance()->Init(std::make_unique<rtDataMethod>());
    try {
        return theManagerData::Instance()->Load(bytes, isLanguage) ? Reading::Read : Reading::Refused;
    } catch (const engine::DataError& error) {
        message = error.what();
        return Reading::Failed;
    }
}

std::optional<engine::Bytes> ReadDownload(const std::string& path) {
    return SerializerLib::LoadPath(engine::TheWorld().DataFolder(), path);
}

std::optional<engine::Bytes> ReadLoggedDownload(const std::string& path) {
    engine::LogInfo("Data 로딩 {0}", path);
    return ReadDownload(path);
}

int LoadDownloadedLanguage(TABLE language) {
    // Captures the language by reference, so the second call, made after the switch to English,
    // names the English file of the same version.
    const auto path = [&language] {
        return engine::Format(CORVANE_LANGUAGE_PATCH_LOCAL, language, g_dataVersion().language_version);
    };
    auto bytes = ReadLoggedDownload(path());
    if (!bytes) {
        language = TABLE::LanguageEnglish;
        bytes = ReadDownload(path());
    }
    return LoadLanguageData(bytes, language);
}

void TellLabels(TABLE language) {
    auto& localizer = engine::TheWorld().Get<engine::Localizer>();
    // Looks each key up through ToLocalize when it is asked, so it follows later changes of
    // language.
    localizer.SetTranslator([](const std::string& key) { return ToLocalize(key); });
    localizer.SetLanguage(LanguageCode::TableToCode(language));
}

const rtDataKeyValue& TuningRow(std::string_view key) {
    // Static, because TuningText returns a reference into the row, which must outlive the call for
    // a missing key too.
    static const rtDataKeyValue kMissing(rtDataKeyValue::kTable, 0);
    if (const rtDataKeyValue* row = GetMethod() ? GetMethod()->GetKeyValue(key) : nullptr) return *row;
    engine::LogError("There is no tuning value {0}", key);
    return kMissing;
}

}  // namespace

const rtDataMethod* GetMethod() { return theManagerData::Method(); }

bool IsLoaded() { return TheState().s_bLoaded; }

double Tuning(std::string_view key) { return TuningRow(key).m_dValue; }

int TuningInt(std::string_view key) {
    using Limits = std::numeric_limits<int>;
    const double value = Tuning(key);
    // Clamped before the cast, since converting a double beyond the range of int is undefined. NaN
    // needs its own test because clamp would let it through. So 2.9 gives 2, -2.9 gives -2 and 3e9
    // gives 2147483647.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

const std::string& TuningText(std::string_view key) { return TuningRow(key).m_strValue; }

std::string ToLocalize(std::string_view key) {
    return GetMethod() ? GetMethod()->GetLanguageByKey(key) : std::string(key);
}

TABLE GetLanguage() { return GetMethod() ? GetMethod()->GetCurrentLanguage() : TABLE::None; }

bool SetLanguage(TABLE language) {
    if (!GetMethod()) return false;
    try {
        theManagerData::Method()->SetLanguage(language);
    } catch (const engine::DataError& error) {
        engine::LogError(error.what());
        return false;
    }
    // Reached only when the store has accepted the language, so the labels never switch to one
    // that failed.
    TellLabels(language);
    return true;
}

engine::Font* GetFont() {
    std::optional<engine::Handle<engine::Font>>& font = TheState().g_font;
    if (ResourceManager* resources = font ? nullptr : ResourceManager::Instance()) {
        const engine::Node* source = resources->GetUITemplate("Font_Eng");
        // Null still fills the optional, with an empty handle, and that is what ends the search.
        // While there is no ResourceManager the optional stays unset, and the next call tries
        // again.
        font = source ? source->Get<engine::Font>() : nullptr;
    }
    return font ? font->Get() : nullptr;
}

bool LoadLocal(bool bDataDownLoad) {
    if (IsLoaded() && !bDataDownLoad) {
        engine::LogWarning("TemplateData is already load.");
        return false;
    }
    LoadTemplateData();
    // Not forced, so a language file of the present version that was already tried is not read
    // again.
    LoadLanguageData(LanguageCode::GetToTable(), false);
    return true;
}

bool LoadTemplateData() {
    const int downloaded = g_dataVersion().tempate_version;
    // Only a strictly higher number selects the download: 12 against a built-in 10 reads the
    // download, 10 against 10 the built-in file.
    if (downloaded > g_buildDataVersion().tempate_version) {
        if (LoadTemplateData(ReadLoggedDownload(engine::Format(CORVANE_DATA_PATCH_LOCAL, downloaded)))) return true;
        // A download that is missing or damaged must not leave the game without tables.
        if (IsLoaded()) return false;
    }
    return LoadTemplateData(SerializerLib::Load(kTableResource));
}

bool LoadTemplateData(const std::optional<engine::Bytes>& bytes) {
    // Loaded tables are not read over: the call ends before the store is touched, and the flag
    // stays set.
    if (IsLoaded()) {
        engine::LogWarning("TemplateData is already load.");
        return false;
    }
    if (!bytes) {
        engine::LogError("TemplateData is null");
        return false;
    }
    std::string message;
    const Reading reading = ReadIntoStore(*bytes, false, message);
    // A file that fails with a message says only what is wrong with it.
    if (reading == Reading::Refused) engine::LogError("TemplateData.bytes Load Error");
    if (reading == Reading::Failed) engine::LogError(message);
    // Anything but a complete reading leaves the flag false, which lets the caller go on to the
    // built-in file.
    TheState().s_bLoaded = reading == Reading::Read;
    return IsLoaded();
}

int LoadLanguageData(TABLE language, bool bForce) {
    const int downloaded = g_dataVersion().language_version;
    const int builtIn = g_buildDataVersion().language_version;
    int& chosen = TheState().s_nLoadedLanguageVersion;
    // The version starts at -1, so the first call always gets past this. After a choice of 5, a
    // download of 5 changes nothing and one of 6 is read.
    if (!bForce && chosen >= 0 && chosen >= downloaded) return kLanguageUnchanged;

    // Noted before the reading, so a file that fails counts as tried until a higher version
    // arrives or the caller forces it. With 3 downloaded and 5 built in this becomes 5, and a
    // later download of 4 is not read.
    chosen = std::max(downloaded, builtIn);
    if (downloaded > builtIn) {
        const int result = LoadDownloadedLanguage(language);
        // A start without any language would show bare keys at every start from now on, since the same download is
        // not fetched again; the built-in file of the language stands in. Otherwise the shown language stays.
        if (result == kLanguageLoaded || result == kLanguageUnchanged || GetLanguage() != TABLE::None) return result;
    }
    // A statement of its own, because the call may change `language` to English. Inside the
    // argument list below, the order of evaluation would be unspecified and the old value could be
    // passed.
    const auto bytes = FileLoadLanguageData(language);
    return LoadLanguageData(bytes, language);
}

int LoadLanguageData(const std::optional<engine::Bytes>& bytes, TABLE language) {
    // Compares the language after any fallback: a request that ended up at English while English
    // is shown stops here, even when forced.
    if (language == GetLanguage()) {
        engine::LogWarning("TemplateDataLanguage is already loaded.");
        return kLanguageUnchanged;
    }
    if (!bytes) {
        engine::LogError("TemplateDataLanguage is null");
        return kLanguageMissing;
    }
    // Stored before the reading, so the choice stands even if the file proves unreadable. A
    // missing file has already returned above and leaves the old choice.
    LanguageCode::Set(language);
    std::string message;
    if (ReadIntoStore(*bytes, true, message) != Reading::Read || !SetLanguage(language)) {
        // A file that held another language than it should must not stand in the way of that language's own file.
        for (const TABLE other : LanguageCode::m_arrayLanguage) theManagerData::Method()->ClearTable(other);
        // Without a message either the store refused the file or SetLanguage failed, which has
        // logged its own reason.
        if (message.empty())
            engine::LogError("TemplateData_Language Load Error");
        else
            engine::LogError("TemplateData_Language Load Error : {0}", message);
        return kLanguageUnreadable;
    }
    return kLanguageLoaded;
}

std::optional<engine::Bytes> FileLoadLanguageData(TABLE& language) {
    if (auto bytes = SerializerLib::Load(GetLanguageFileName(language))) return bytes;
    // Changes the caller's variable, so that the caller makes English current and not the language
    // it first asked for.
    language = TABLE::LanguageEnglish;
    return SerializerLib::Load(GetLanguageFileName(language));
}

std::string GetLanguageFileName(TABLE language) {
    // A table that is no language gets the name of the English file.
    return engine::Format("{0}_{1}", kTableResource, IsLanguage(language) ? language : TABLE::LanguageEnglish);
}

VersionInfo& g_dataVersion() { return TheState().dataVersion; }

VersionInfo& g_buildDataVersion() { return TheState().buildDataVersion; }

void LoadBuildDataVersion() {
    const auto bytes = SerializerLib::Load(strBuildDataVersionName);
    TemplateDataVersion record;
    // If the record is missing or unreadable, the defaults remain. Their data versions are 0, so a
    // download with a higher number wins.
    if (bytes && SerializerLib::LoadToBinary(*bytes, record)) g_buildDataVersion().ParsingData(record.m_strVersion);
}

void LoadDataVersion() {
    const std::string stored = engine::TheWorld().GetPreferences().GetText(kVersionPreference);
    // A stored preference takes precedence, and the file is then not opened.
    if (!stored.empty()) {
        g_dataVersion().ParsingData(stored);
        return;
    }
    // Older installations kept the version in a file.
    TemplateDataVersion record;
    if (SerializerLib::LoadToBinary(engine::TheWorld().DataFolder(), strDataVersionName, record))
        g_dataVersion().ParsingData(record.m_strVersion);
    // Runs even when no file was found. The default text is then stored, and from the next start
    // on the preference is used.
    SaveDataVersion();
}

void SaveDataVersion() {
    // Saves the text that was last parsed. A change to one of the number fields alone would not be
    // kept.
    engine::TheWorld().GetPreferences().SetText(kVersionPreference, g_dataVersion().version_number);
}

}  // namespace CorvaneDataManager
