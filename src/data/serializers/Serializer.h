#pragma once

#include <algorithm>
#include <vector>

#include "data/tables/rtDataEncodeDecode.h"

/// A record that is stored as a fixed sequence of binary fields. `SerializerLib` loads and saves it.
class Serializer {
public:
    virtual ~Serializer() = default;

    /// Reads or writes the fields; false when that failed.
    virtual bool EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) = 0;

protected:
    /// Codes plain fields in the order given; false when the coder has met an error.
    template <class... Fields>
    static bool CodeFields(ENCODEDECODE mode, rtDataEncodeDecode& coder, Fields&... fields) {
        (coder.EncodeDecode(mode, fields), ...);
        return !coder.HasError();
    }

    /// Codes a 32-bit count, then each entry through `bool code(Entry&)`. Reading stops at the first entry that fails
    /// and keeps those before it, so a damaged count costs no more than the bytes that are there.
    template <class Entry, class Code>
    static bool CodeList(ENCODEDECODE mode, rtDataEncodeDecode& coder, std::vector<Entry>& list, const Code& code) {
        auto count = static_cast<int32_t>(list.size());
        if (!CodeFields(mode, coder, count)) return false;
        if (mode == ENCODEDECODE::Encode) return std::all_of(list.begin(), list.end(), code);
        list.clear();
        for (; count > 0; --count) {
            Entry entry{};
            if (!code(entry)) return false;
            list.push_back(std::move(entry));
        }
        return true;
    }
};
