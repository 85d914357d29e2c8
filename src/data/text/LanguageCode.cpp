/*
 * Keeps the chosen language as a name in the preferences and translates between that name and its
 * language table. Both directions walk kNames and m_arrayLanguage by one shared index.
 */
#include "data/text/LanguageCode.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"

using rtDataEnum::TABLE;

namespace {

/// In the order of `m_arrayLanguage`.
constexpr std::string_view kNames[] = {"English", "Korean",     "ChineseSimplified", "ChineseTraditional",
                                       "Russian", "Indonesian", "Vietnamese"};
// A language added to only one of the two lists stops the build; their order still has to be
// matched by hand.
static_assert(std::size(kNames) == LanguageCode::m_arrayLanguage.size());

}  // namespace

std::string LanguageCode::Get() {
    std::string name = engine::TheWorld().GetPreferences().GetText(PP_KEY);
    if (name.empty()) {
        name = engine::TheWorld().GetDevice().language;
        // The device's name is stored even when it is not offered; CodeToTable then answers
        // English at each read.
        Set(name);
    }
    return name;
}

TABLE LanguageCode::GetToTable() { return CodeToTable(Get()); }

TABLE LanguageCode::CodeToTable(std::string_view name) {
    for (size_t i = 0; i < m_arrayLanguage.size(); ++i)
        if (kNames[i] == name) return m_arrayLanguage[i];
    return TABLE::LanguageEnglish;
}

std::string_view LanguageCode::TableToCode(TABLE language) {
    for (size_t i = 0; i < m_arrayLanguage.size(); ++i)
        if (m_arrayLanguage[i] == language) return kNames[i];
    return kNames[0];
}

void LanguageCode::Set(std::string_view name) { engine::TheWorld().GetPreferences().SetText(PP_KEY, name); }

void LanguageCode::Set(TABLE language) { Set(TableToCode(language)); }
