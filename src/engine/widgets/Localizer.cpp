/*
 * Holds the language and translator, and raises a version in each setter, by which labels notice
 * that they are outdated.
 */
#include "engine/widgets/Localizer.h"

namespace engine {

void Localizer::SetTranslator(Translator translator) {
    m_translator = std::move(translator);
    ++m_version;
}

std::string Localizer::Translate(const std::string& key) const { return m_translator ? m_translator(key) : key; }

void Localizer::SetLanguage(std::string_view language) {
    m_language = language;
    ++m_version;
}

}  // namespace engine
