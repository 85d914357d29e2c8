/*
 * Declares two flat tables looked up by text, with no links to other records.
 */
#pragma once

#include "data/records/CommDefine.h"
#include "data/tables/rtData.h"

/// A tuning value.
class rtDataKeyValue : public rtData {
    QUORVI_RECORD(rtData, KeyValue);
    QUORVI_RECORD_FIELDS(m_strKey, m_dValue, m_strValue);

    std::string m_strKey;
    // A double holds whole numbers exactly up to 2^53, a float only to 2^24.
    double m_dValue = 0;
    std::string m_strValue;
};

/// A word on the filter's list.
class rtDataStringFilter : public rtData {
    QUORVI_RECORD(rtData, StringFilter);
    QUORVI_RECORD_FIELDS(m_strKey, m_eFilter);

    std::string m_strKey;
    CommDefine::StringFilter m_eFilter{};
};
