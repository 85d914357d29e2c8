#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/tables/rtDataMethod.h"
#include "engine/core/Format.h"

namespace engine {
class Font;
}
class VersionInfo;

/// The game's entry to tables, tuning values and texts. It also decides whether the built-in or the downloaded files
/// are read.
namespace CorvaneDataManager {

/// The store; none before the first file is read.
const rtDataMethod* GetMethod();
bool IsLoaded();

/// The row of class T or of a kind of it; none when there is no such row or no store.
template <class T>
const T* Row(int index) {
    const rtDataMethod* store = GetMethod();
    return store ? store->Get<T>(index) : nullptr;
}
/// The rows of a table in order: `for (const rtDataShop* offer : Rows<rtDataShop>())`.
template <class T>
rtDataRows<T> Rows(rtDataEnum::TABLE table = T::kTable) {
    const rtDataMethod* store = GetMethod();
    return rtDataRows<T>(store ? store->GetTable(table) : nullptr);
}

/// A value of the tuning list. A key that is missing is logged as an error and reads as 0 or as an empty text.
double Tuning(std::string_view key);
inline float TuningFloat(std::string_view key) { return static_cast<float>(Tuning(key)); }
/// Cut toward zero.
int TuningInt(std::string_view key);
const std::string& TuningText(std::string_view key);

/// The text in the current language, or the key itself when there is none.
std::string ToLocalize(std::string_view key);
/// The same with its placeholders filled.
template <class... Args>
std::string ToLocalize(std::string_view key, const Args&... arguments) {
    return engine::Format(ToLocalize(key), arguments...);
}
/// `None` before a language is set.
rtDataEnum::TABLE GetLanguage();
/// Makes a loaded language table current. A failure is logged and leaves the old language.
bool SetLanguage(rtDataEnum::TABLE language);

/// The font that serves every language, taken from the template "Font_Eng" at the first call; none when that had none.
engine::Font* GetFont();

/// The results of `LoadLanguageData`.
inline constexpr int kLanguageLoaded = 0, kLanguageUnchanged = -2, kLanguageMissing = -3, kLanguageUnreadable = -4;

/// Reads the table file and the player's language. False when there was nothing to do. Whether the tables could be
/// read shows in `IsLoaded`.
bool LoadLocal(bool bDataDownLoad);
/// Reads the newer of the built-in and the downloaded table file, and the built-in one if that fails.
bool LoadTemplateData();
bool LoadTemplateData(const std::optional<engine::Bytes>& bytes);
/// Reads a language file, makes it current and stores it as the player's choice. Without `bForce` it does nothing
/// once a file of the present version has been tried. A downloaded file that fails while no language is shown yet
/// gives way to the built-in one.
int LoadLanguageData(rtDataEnum::TABLE language, bool bForce);
int LoadLanguageData(const std::optional<engine::Bytes>& bytes, rtDataEnum::TABLE language);
/// The built-in file of the language. When there is none, `language` becomes English.
std::optional<engine::Bytes> FileLoadLanguageData(rtDataEnum::TABLE& language);
std::string GetLanguageFileName(rtDataEnum::TABLE language);

/// The version of the downloaded data, and of the data built into the application.
VersionInfo& g_dataVersion();
VersionInfo& g_buildDataVersion();
void LoadBuildDataVersion();
void LoadDataVersion();
void SaveDataVersion();

/// Files in the data folder: the tables by version, and a language by table name and version.
inline constexpr std::string_view CORVANE_DATA_PATCH_LOCAL = "/TemplateData_{0}.bytes";
inline constexpr std::string_view CORVANE_LANGUAGE_PATCH_LOCAL = "/TemplateData_{0}_{1}.bytes";
inline constexpr std::string_view strDataVersionName = "/TempDataVer.bytes";
/// Built-in resources.
inline constexpr std::string_view strBuildDataVersionName = "BuildTempDataVer";
inline constexpr std::string_view kTableResource = "TemplateData";

}  // namespace CorvaneDataManager
