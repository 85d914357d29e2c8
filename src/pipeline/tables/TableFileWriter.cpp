/*
 * Collects records and links in two separate buffers and joins them into a sealed file. The counts
 * stand ahead of the entries but are known only at the end, so Payload puts header, counts,
 * buffers and footer together once everything has been added.
 */
#include "pipeline/tables/TableFileWriter.h"

#include "data/tables/fileData.h"
#include "data/tables/rtDataMethod.h"
#include "engine/platform/Cipher.h"

namespace pipeline {

constexpr ENCODEDECODE kWrite = ENCODEDECODE::Encode;

rtDataEncodeDecode& TableFileWriter::BeginRecord(rtDataEnum::TABLE table, int index) {
    ++m_recordCount;
    // Writes the table and index first; the fields that the caller writes next follow in the same
    // buffer.
    fileDataProto{table, index}.EncodeDecode(kWrite, m_records);
    return m_records;
}

void TableFileWriter::AddLink(const rtData& owner, const rtDataLink& link) {
    ++m_linkCount;
    fileDataLinkShip{{owner.Table, owner.Index}, std::string(link.m_strLinkname), static_cast<int16_t>(link.GetCount())}
        .EncodeDecode(kWrite, m_links);
    // One anchor follows for each target, so their number must match the count written above.
    for (const rtData* target : link.GetLinkList())
        fileDataLinkAnchor{target->Table, target->Index}.EncodeDecode(kWrite, m_links);
}

engine::Bytes TableFileWriter::Payload() const {
    rtDataEncodeDecode coder;
    fileDataHeader().EncodeDecode(kWrite, coder);
    fileDataBody{Body, m_recordCount}.EncodeDecode(kWrite, coder);
    coder.m_dataEncoder.Write(m_records.GetEncodeInfo());
    fileDataBody{Link, m_linkCount}.EncodeDecode(kWrite, coder);
    coder.m_dataEncoder.Write(m_links.GetEncodeInfo());
    fileDataFooter().EncodeDecode(kWrite, coder);
    return coder.GetEncodeInfo();
}

engine::Bytes TableFileWriter::Seal(std::string_view payload) {
    // MD5 gives 16 bytes, which fits both an AES-128 key and the CBC vector.
    const engine::Bytes key = engine::Md5(payload);
    const engine::Bytes vector = engine::Md5(key);
    const engine::Bytes cipher = engine::EncryptAesCbc(payload, key, vector).value();
    // The key and the vector stand between the halves: a cipher of 48 bytes is written as 24, then
    // both pieces with their sizes, then the other 24.
    const size_t split = cipher.size() / 2;

    rtDataEncoder file;
    file.Write(rtDataMethod::m_strSignature);
    file.WriteInt(static_cast<int32_t>(split));
    file.WriteInt(static_cast<int32_t>(cipher.size()));
    file.Write(std::string_view(cipher).substr(0, split));
    for (const engine::Bytes& piece : {key, vector}) {
        file.WriteInt(static_cast<int32_t>(piece.size()));
        file.Write(piece);
    }
    file.Write(std::string_view(cipher).substr(split));
    return file.GetBuffer();
}

}  // namespace pipeline
