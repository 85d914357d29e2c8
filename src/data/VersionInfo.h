#pragma once

#include <string>
#include <string_view>

#include "data/serializers/Serializer.h"
#include "data/serializers/SerializerJson.h"

enum APP_TYPE { APP_ANDROID, APP_IOS };

/// The versions of the application and its data, from a text "letter.season.store.language.table" or from the
/// content server's patch description.
class VersionInfo : public SerializerJson {
public:
    static constexpr std::string_view KEY_ANDROID_VERSION = "corvane_android_version";
    static constexpr std::string_view KEY_PLAYSTORE_URL = "playstore_url";

    VersionInfo();

    bool JsonDecode(std::string_view text) override;
    /// False, with nothing changed, for a text of fewer than five pieces. A piece that is no number reads as 0.
    virtual bool ParsingData(std::string_view text);

    APP_TYPE app_type = APP_ANDROID;
    int season_version = 1;
    int store_version = 1;
    int language_version = 0;
    int tempate_version = 0;
    std::string version_number = "a.01.001.000.0000";
    /// Opened when the application must be updated. The server may only name an https or a store address.
    std::string url_store;
};

/// The binary record that carries a version text.
class TemplateDataVersion : public Serializer {
public:
    bool EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) override;

    std::string m_strVersion;
};
