/*
 * Turns a version text, given directly or inside the server's JSON description, into the numbers
 * by which data files are chosen.
 */
#include "data/VersionInfo.h"

#include "BuildSettings.h"
#include "data/tables/rtDataEncodeDecode.h"

VersionInfo::VersionInfo() : url_store(BuildSettings::kStoreAddress) {}

bool VersionInfo::JsonDecode(std::string_view text) {
    if (!SerializerJson::JsonDecode(text)) return false;
    const std::string address = GetJsonObjectValue(KEY_PLAYSTORE_URL);
    const bool isSafe = address.starts_with("https://") || address.starts_with("market://");
    // An address with another beginning, or an empty one, gives way to the store address of the
    // build. This happens before the version is parsed, so the address changes even if that fails.
    url_store = isSafe ? address : BuildSettings::kStoreAddress;
    return ParsingData(GetJsonObjectValue(KEY_ANDROID_VERSION));
}

bool VersionInfo::ParsingData(std::string_view text) {
    const std::vector<std::string> pieces = engine::Split(text, '.');
    if (pieces.size() < 5) return false;
    // Piece 0, the letter, is not converted. The text "a.01.001.000.0000" gives season 1, store 1,
    // language 0 and table 0. Pieces after the fifth are ignored but stay in version_number.
    const auto number = [&pieces](size_t position) { return engine::ParseInt(pieces[position]).value_or(0); };
    version_number = std::string(text);
    app_type = APP_ANDROID;
    season_version = number(1);
    store_version = number(2);
    language_version = number(3);
    tempate_version = number(4);
    return true;
}

bool TemplateDataVersion::EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) {
    // One call serves both directions, with `mode` deciding between them. A failure shows only in
    // the coder.
    coder.EncodeDecode(mode, m_strVersion);
    return !coder.HasError();
}
