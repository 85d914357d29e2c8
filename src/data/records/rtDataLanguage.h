/*
 * Gives each of eight languages a record class of its own, while the key and the text are declared
 * once in a shared base. The derived classes differ only in the name passed to QUORVI_RECORD, so a
 * row has the same shape in every language.
 */
#pragma once

#include "data/records/CommDefine.h"
#include "data/tables/rtData.h"

/// A text in one language; the base of the eight language tables.
class rtDataLanguage : public rtData {
    QUORVI_RECORD(rtData, None);
    QUORVI_RECORD_FIELDS(m_strKey, m_strValue);

    std::string m_strKey;
    std::string m_strValue;
};

class rtDataLanguageEnglish : public rtDataLanguage {
    // No field list is needed here or in the classes below, as they add no fields to those they
    // inherit.
    QUORVI_RECORD(rtDataLanguage, LanguageEnglish);
};

class rtDataLanguageKorean : public rtDataLanguage {
    QUORVI_RECORD(rtDataLanguage, LanguageKorean);
};

class rtDataLanguageJapan : public rtDataLanguage {
    QUORVI_RECORD(rtDataLanguage, LanguageJapan);
};

class rtDataLanguageChinaSim : public rtDataLanguage {
    QUORVI_RECORD(rtDataLanguage, LanguageChinaSim);
};

class rtDataLanguageChinaTrad : public rtDataLanguage {
    QUORVI_RECORD(rtDataLanguage, LanguageChinaTrad);
};

class rtDataLanguageIndonesia : public rtDataLanguage {
    QUORVI_RECORD(rtDataLanguage, LanguageIndonesia);
};

class rtDataLanguageRussia : public rtDataLanguage {
    QUORVI_RECORD(rtDataLanguage, LanguageRussia);
};

class rtDataLanguageVietnam : public rtDataLanguage {
    QUORVI_RECORD(rtDataLanguage, LanguageVietnam);
};
