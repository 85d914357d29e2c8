#pragma once

#include <string_view>

#include "data/tables/rtData.h"

namespace pipeline {

/// Puts together a table file or a language file. The same records always give the same bytes.
class TableFileWriter {
public:
    /// The record's fields must be written to the coder that is returned, before the next record is begun.
    rtDataEncodeDecode& BeginRecord(rtDataEnum::TABLE table, int index);
    void AddLink(const rtData& owner, const rtDataLink& link);

    /// The file as it is before encryption.
    engine::Bytes Payload() const;
    engine::Bytes Finish() const { return Seal(Payload()); }
    /// Encrypts a payload. The key is no secret: it is derived from the payload and travels in the file.
    static engine::Bytes Seal(std::string_view payload);

private:
    rtDataEncodeDecode m_records, m_links;
    int m_recordCount = 0, m_linkCount = 0;
};

}  // namespace pipeline
