#include "support/ForeignText.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "data/CorvaneDataManager.h"
#include "data/text/LanguageCode.h"
#include "engine/core/Format.h"
#include "engine/core/Text.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Inspection.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/TextInput.h"
#include "pipeline/tables/Sheet.h"

namespace {

/// Every text of the game in one language, as the sources write them, with their line breaks made real.
using Texts = std::vector<std::string>;

/// The texts of each language, by the language's column name, read once from the sources.
const std::map<std::string, Texts>& TextsByLanguage() {
    static const std::map<std::string, Texts> texts = [] {
        std::map<std::string, Texts> read;
        for (const auto& entry : std::filesystem::directory_iterator("content/Text")) {
            if (entry.path().extension() != ".csv") continue;
            std::ifstream file(entry.path());
            std::stringstream text;
            text << file.rdbuf();
            const pipeline::Sheet sheet(entry.path().string(), text.str());
            for (const pipeline::Sheet::Row& row : sheet.Rows())
                for (size_t column = 1; column < sheet.Header().cells.size(); ++column)
                    read[sheet.Header().cells[column]].push_back(engine::ReplaceAll(row.cells[column], "\\n", "\n"));
        }
        return read;
    }();
    return texts;
}

bool IsLatinLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsSpace(char c) { return c == ' ' || c == '\n' || c == '\t'; }

/// The words of Latin letters: one letter alone is the unit of a number, as in 48.2K, a run that holds digits is
/// a name or a code, such as a player's, and whatever holds a slash is a file's place or an address.
std::vector<std::string> LatinWords(std::string_view text) {
    std::vector<std::string> words;
    for (size_t at = 0; at < text.size();) {
        if (IsSpace(text[at])) {
            ++at;
            continue;
        }
        size_t gap = at;
        while (gap < text.size() && !IsSpace(text[gap])) ++gap;
        const std::string_view token = text.substr(at, gap - at);
        at = gap;
        if (token.find('/') != std::string_view::npos) continue;
        for (size_t from = 0; from < token.size();) {
            size_t end = from;
            bool digits = false;
            while (end < token.size() && (IsLatinLetter(token[end]) || IsDigit(token[end])))
                digits |= IsDigit(token[end++]);
            if (end - from >= 2 && !digits) words.emplace_back(token.substr(from, end - from));
            from = end == from ? from + 1 : end;
        }
    }
    return words;
}

/// What the player types, and a single word from outside, which is a player's name such as a board shows, are in
/// no language.
bool IsNameOrTyped(const engine::Label& label) {
    const engine::Node& node = label.GetNode();
    if (node.Get<engine::TextInput>() || (node.Parent() && node.Parent()->Get<engine::TextInput>())) return true;
    return !label.Markup() && !engine::Contains(label.Text(), " ");
}

bool IsUnder(const engine::Node& node, const engine::Node* under) {
    for (const engine::Node* each = &node; each; each = each->Parent())
        if (each == under) return true;
    return false;
}

}  // namespace

std::vector<std::string> CheckForeignText(const engine::Node* under) {
    const rtDataEnum::TABLE language = CorvaneDataManager::GetLanguage();
    if (language == rtDataEnum::TABLE::LanguageEnglish || language == rtDataEnum::TABLE::None) return {};
    const std::string name(LanguageCode::TableToCode(language));
    const auto& texts = TextsByLanguage();
    const auto own = texts.find(name), english = texts.find("English");
    if (own == texts.end() || english == texts.end()) return {};

    const bool latinScript =
        language == rtDataEnum::TABLE::LanguageIndonesia || language == rtDataEnum::TABLE::LanguageVietnam;
    // The Latin words that this language's own texts use, such as a unit or a name kept in its English form.
    std::set<std::string, std::less<>> ownWords;
    // The English texts that this language translates otherwise, less those that are also a text of its own.
    std::set<std::string, std::less<>> translatedAway;
    const std::set<std::string, std::less<>> ownTexts(own->second.begin(), own->second.end());
    for (size_t row = 0; row < own->second.size(); ++row) {
        for (std::string& word : LatinWords(own->second[row])) ownWords.insert(std::move(word));
        const std::string& source = english->second[row];
        if (own->second[row] != source && !ownTexts.contains(source)) translatedAway.insert(source);
    }

    std::vector<std::string> faults;
    for (const engine::Label* label : engine::VisibleLabels()) {
        if ((under && !IsUnder(label->GetNode(), under)) || IsNameOrTyped(*label)) continue;
        const std::string text = label->PlainText();
        bool foreign = false;
        if (latinScript) {
            foreign = translatedAway.contains(text);
        } else {
            for (const std::string& word : LatinWords(text)) foreign = foreign || !ownWords.contains(word);
        }
        if (foreign)
            faults.push_back(engine::Format("{0}: \"{1}\" is not in {2}", label->GetNode().Path(), text, name));
    }
    return faults;
}
