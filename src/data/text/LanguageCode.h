#pragma once

#include <array>
#include <string>
#include <string_view>

#include "data/tables/rtDataEnum.h"

/// The player's language, kept in the preferences under the name that the device has for it.
namespace LanguageCode {

inline constexpr std::string_view PP_KEY = "LanguageCode";

/// The languages offered, in the order shown.
inline constexpr std::array m_arrayLanguage = {
    rtDataEnum::TABLE::LanguageEnglish,   rtDataEnum::TABLE::LanguageKorean, rtDataEnum::TABLE::LanguageChinaSim,
    rtDataEnum::TABLE::LanguageChinaTrad, rtDataEnum::TABLE::LanguageRussia, rtDataEnum::TABLE::LanguageIndonesia,
    rtDataEnum::TABLE::LanguageVietnam};

/// The stored name. The first call stores the device's language.
std::string Get();
rtDataEnum::TABLE GetToTable();
/// Both give English for a language that is not offered.
rtDataEnum::TABLE CodeToTable(std::string_view name);
std::string_view TableToCode(rtDataEnum::TABLE language);
void Set(std::string_view name);
void Set(rtDataEnum::TABLE language);

}  // namespace LanguageCode
