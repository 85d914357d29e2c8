#pragma once

#include <string>
#include <string_view>

#include "data/tables/rtDataMethod.h"
#include "foundation/singletons/SceneSingleton.h"

/// Finds the words of the filter's list in short texts, even when they are spread out with white space.
class BannedWordManager : public SceneSingleton<BannedWordManager> {
public:
    enum eInvalidName {
        InvalidName_None,
        InvalidName_FirstCharNumeric,
        InvalidName_BannedWord,
        InvalidName_SpecialChar,
        InvalidName_AllNumeric
    };

    /// The words are in lower case and hold no white space.
    void Init(rtDataMethod::WordList list);
    void addBannedWord(std::string_view word, CommDefine::StringFilter kind);

    /// The shortest, then leftmost, stretch of the text that is a listed word; empty when there is none. A search for
    /// slang gives up at the first word of another kind.
    std::string FindBannedWord(std::string_view text, bool slangOnly) const;
    /// Puts the mask in place of each character of each slang word.
    std::string ReplaceSlangWord(std::string text, std::string_view mask) const;
    eInvalidName CheckValidNickName(std::string_view name) const;
    static std::string meltString(std::string_view text);

private:
    void OnCreated() override;
    void NoteLength(std::string_view word);

    size_t m_minBannedWordLength = 0;
    rtDataMethod::WordList m_TrimdicSlangs;
    bool m_initialized = false;
};
