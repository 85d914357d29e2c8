#pragma once

#include <memory>
#include <vector>

#include "presentation/animation/AniEventInfo.h"

/// One animation of a model: the state that is played for it, how it is entered, and its events.
class AniInfo : public Serializer, public engine::Tracked {
public:
    bool EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) override;

    /// An empty record of that kind; none for an unknown kind.
    static std::shared_ptr<AniEventInfo> CreateAniEventInfo(AniEventInfoType eType);
    /// A record of the kind that goes with the name, holding only that name; none for an unknown name.
    static std::shared_ptr<AniEventInfo> CreateAniEventInfo(std::string_view strEventName);

    /// What the game asks for.
    std::string m_strAniName;
    /// The animator's state, by name and by hash.
    std::string m_strAniPlayName;
    int m_AniState = 0;
    /// Events of the same moment fire in this order.
    std::vector<std::shared_ptr<AniEventInfo>> m_listAniEvent;
    /// In passes of the state being left.
    float m_fBlendTime = 0;
    bool m_bBlend = false;
    /// Only for the editor: looping is the animator's.
    bool m_bLoop = false;

    /// Codes a 32-bit count, then each entry through `bool code(std::shared_ptr<Entry>&)`, which creates the entry
    /// when it reads. Where the data ends inside an entry, that entry is kept with what could be read and the read
    /// stops there; the entries that the count promised beyond the end are not made up, so a damaged count costs no
    /// more than the bytes that are there. An entry that `code` does not create is not kept, and the read goes on with
    /// the next one unless `code` answers false.
    template <class Entry, class Code>
    static bool CodeEntries(ENCODEDECODE mode, rtDataEncodeDecode& coder, std::vector<std::shared_ptr<Entry>>& list,
                            const Code& code) {
        auto count = static_cast<int32_t>(list.size());
        if (!CodeFields(mode, coder, count)) return false;
        if (mode == ENCODEDECODE::Encode) return std::all_of(list.begin(), list.end(), code);
        list.clear();
        for (; count > 0; --count) {
            if (!coder.m_dataDecoder.ValidReadSize(1)) return false;
            std::shared_ptr<Entry> entry;
            const bool whole = code(entry);
            if (entry) list.push_back(std::move(entry));
            if (!whole) return false;
        }
        return true;
    }
};
