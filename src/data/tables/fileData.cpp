/*
 * Codes the framing of a table file: header, section heads, record names, links and footer. One
 * function per structure serves both directions, so the order of its calls is the order of the
 * bytes. The results repeat the coder's error flag, which stays set, so a caller may code several
 * structures and check once.
 */
#include "data/tables/fileData.h"

#include "data/tables/rtDataMethod.h"
#include "engine/core/Format.h"
#include "engine/core/Value.h"

// A new header carries the version of this build. Reading overwrites it, which gives
// `CheckVersion` the file's number to compare.
fileDataHeader::fileDataHeader() : m_biVersion(theManagerData::theVersion_Data) {}

bool fileDataHeader::EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) {
    coder.EncodeDecode(mode, m_strContentType);
    coder.EncodeDecode(mode, m_biVersion);
    coder.EncodeDecode(mode, m_strDate);
    return !coder.HasError();
}

void fileDataHeader::CheckVersion() const {
    if (m_biVersion == theManagerData::theVersion_Data) return;
    throw engine::DataError(engine::Format("file version mismatched!! : file({0}) : engine({1})", m_biVersion,
                                           theManagerData::theVersion_Data));
}

bool fileDataBody::EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) {
    coder.EncodeDecodeEnum(mode, m_eData);
    coder.EncodeDecode(mode, m_nCount);
    return !coder.HasError();
}

bool fileDataProto::EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) {
    coder.EncodeDecode(mode, m_eTable);
    coder.EncodeDecode(mode, m_nIndex);
    return !coder.HasError();
}

bool fileDataLinkShip::EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) {
    // The owner's table and index precede the name.
    fileDataProto::EncodeDecode(mode, coder);
    coder.EncodeDecode(mode, m_strLinkname);
    coder.EncodeDecode(mode, m_sCount);
    return !coder.HasError();
}

bool fileDataFooter::EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder) {
    coder.EncodeDecode(mode, m_strContentType);
    return !coder.HasError();
}
