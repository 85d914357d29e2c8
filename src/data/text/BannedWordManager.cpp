/*
 * Searches short texts for listed words regardless of case and white space, and builds the masking
 * of slang and the check of names on that search. OnCreated fills the list from the table store
 * when there is one. Init replaces the whole list, so words given to addBannedWord last only when
 * they come after it, and until Init has run a search finds nothing.
 */
#include "data/text/BannedWordManager.h"

#include <algorithm>

#include "data/CorvaneDataManager.h"
#include "data/text/WhiteSpace.h"

QUORVI_COMPONENT(BannedWordManager);

using CommDefine::StringFilter;

namespace {

bool IsNameCharacter(char32_t character) {
    // Digits, Latin letters, Hangul, kana and ideographs.
    constexpr std::pair<char32_t, char32_t> kRanges[] = {{'0', '9'},       {'A', 'Z'},       {'a', 'z'},
                                                         {0x1100, 0x11FF}, {0xA960, 0xA97F}, {0xAC00, 0xD7FF},
                                                         {0x3040, 0x30FF}, {0x4E00, 0x9FFF}, {0xF900, 0xFAFF}};
    return std::ranges::any_of(kRanges,
                               [=](auto range) { return character >= range.first && character <= range.second; });
}

}  // namespace

void BannedWordManager::OnCreated() {
    if (const rtDataMethod* store = CorvaneDataManager::GetMethod()) Init(store->DumpWithTrim());
}

void BannedWordManager::Init(rtDataMethod::WordList list) {
    m_TrimdicSlangs = std::move(list);
    // Melting turns a stretch of pure white space into an empty string, so an empty key would make
    // every blank a listed word.
    m_TrimdicSlangs.erase("");
    m_minBannedWordLength = 0;
    for (const auto& [word, kind] : m_TrimdicSlangs) NoteLength(word);
    m_initialized = true;
}

void BannedWordManager::addBannedWord(std::string_view word, StringFilter kind) {
    if (kind == StringFilter::None || word.empty()) return;
    // A word already listed keeps its first kind. Only the case is folded here, so the word must
    // come without white space: look-ups are melted first and would never meet a key that holds a
    // blank.
    if (m_TrimdicSlangs.emplace(engine::ToLower(word), kind).second) NoteLength(word);
}

void BannedWordManager::NoteLength(std::string_view word) {
    const size_t length = engine::CharacterCount(word);
    // Zero means that no word has been counted yet. The length is in characters, not bytes,
    // because the search slides over decoded characters.
    if (m_minBannedWordLength == 0 || length < m_minBannedWordLength) m_minBannedWordLength = length;
}

std::string BannedWordManager::FindBannedWord(std::string_view text, bool slangOnly) const {
    if (!m_initialized || m_TrimdicSlangs.empty()) return {};
    const std::u32string characters = engine::DecodeUtf8(text);
    // With "abc" listed, "xa bc" gives no match at length 3; at length 4 the stretch "a bc" melts
    // to "abc" and is returned with its blank, as it stands in the text.
    for (size_t length = m_minBannedWordLength; length <= characters.size(); ++length) {
        for (size_t start = 0; start + length <= characters.size(); ++start) {
            std::string stretch = engine::EncodeUtf8(std::u32string_view(characters).substr(start, length));
            const auto word = m_TrimdicSlangs.find(engine::ToLower(meltString(stretch)));
            if (word == m_TrimdicSlangs.end()) continue;
            return !slangOnly || word->second == StringFilter::SlangWord ? stretch : std::string();
        }
    }
    return {};
}

std::string BannedWordManager::ReplaceSlangWord(std::string text, std::string_view mask) const {
    // Each round masks at least one character. The bound ends the search when the mask is itself slang.
    for (size_t rounds = text.size(); rounds > 0; --rounds) {
        const std::string stretch = FindBannedWord(text, true);
        if (stretch.empty()) break;
        std::string masks;
        for (const char32_t character : engine::DecodeUtf8(stretch))
            if (character != ' ') masks += mask;
        // With the mask "*", "a bc" becomes "***": plain blanks inside the word get no mask and
        // vanish. Every other copy of the same stretch goes in the same round.
        text = engine::ReplaceAll(text, stretch, masks);
    }
    return text;
}

BannedWordManager::eInvalidName BannedWordManager::CheckValidNickName(std::string_view name) const {
    if (name.empty()) return InvalidName_SpecialChar;
    // The test for an empty name must come first, since this reads the first byte. A name of
    // digits alone ends here too.
    if (name[0] >= '0' && name[0] <= '9') return InvalidName_FirstCharNumeric;
    if (!std::ranges::all_of(engine::DecodeUtf8(name), IsNameCharacter)) return InvalidName_SpecialChar;
    return FindBannedWord(name, false).empty() ? InvalidName_None : InvalidName_BannedWord;
}

std::string BannedWordManager::meltString(std::string_view text) { return WithoutWhiteSpace(text); }
