#pragma once

#include "data/tables/rtDataEncodeDecode.h"

/// A record that is stored as a fixed sequence of binary fields. `SerializerLib` loads and saves it.
class Serializer {
public:
    virtual ~Serializer() = default;

    /// Reads or writes the fields; false when that failed.
    virtual bool EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) = 0;
};
