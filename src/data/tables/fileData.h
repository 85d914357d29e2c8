#pragma once

#include <string>

#include "data/tables/rtDataEnum.h"

// The table file's own structures. Each `EncodeDecode` is false when the coder has met an error.

QUORVI_BYTE_ENUM(BODYTYPE, Body, Link);

/// Opens a table file and every binary record.
struct fileDataHeader {
    fileDataHeader();
    bool EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder);
    /// Throws an `engine::DataError` when the file is of another format version.
    void CheckVersion() const;

    std::string m_strContentType = "relation template data file";
    int64_t m_biVersion;
    std::string m_strDate;
};

/// Opens the section of records or of links.
struct fileDataBody {
    bool EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder);

    BODYTYPE m_eData = Body;
    int32_t m_nCount = 0;
};

/// Names a record.
struct fileDataProto {
    bool EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder);

    rtDataEnum::TABLE m_eTable{};
    int32_t m_nIndex = 0;
};

/// One target of a link.
using fileDataLinkAnchor = fileDataProto;

/// Names a link by its owner, and says how many targets follow.
struct fileDataLinkShip : fileDataProto {
    bool EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder);

    std::string m_strLinkname;
    int16_t m_sCount = 0;
};

/// Closes a table file.
struct fileDataFooter {
    bool EncodeDecode(ENCODEDECODE mode, rtDataEncodeDecode& coder);

    std::string m_strContentType = "relation template data file end";
};
