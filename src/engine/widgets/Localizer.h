#pragma once

#include <string>
#include <string_view>

#include "engine/core/Listener.h"

namespace engine {

/// How labels learn the language: `TheWorld().Get<Localizer>()`.
class Localizer {
public:
    static constexpr std::string_view kKeyPrefix = "$strKey_";
    using Translator = Listener<std::string(const std::string& key)>;

    /// Plugs in what turns a key into its text.
    void SetTranslator(Translator translator);
    /// The key itself while there is no translator.
    std::string Translate(const std::string& key) const;

    /// Named as in `Device::language`. Every label that shows a key reads it again, and all choose their faces anew.
    void SetLanguage(std::string_view language);
    const std::string& Language() const { return m_language; }
    /// Changes with each call of a setter.
    int Version() const { return m_version; }

private:
    Translator m_translator;
    std::string m_language = "English";
    int m_version = 0;
};

}  // namespace engine
