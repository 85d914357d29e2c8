/*
 * Walks the non-empty text fields of loaded rows and words the messages that name a row, a column
 * and a bad value, so that the checks built on it report in one form.
 */
#include "pipeline/tables/RowChecks.h"

#include "pipeline/tables/FieldCell.h"

namespace pipeline {

void ForEachName(const std::function<void(const rtData&, std::string_view, const std::string&)>& function) {
    for (const rtData* row : RowsOfKind<rtData>()) {
        // Writing leaves the row as it is.
        ForEachField(const_cast<rtData&>(*row), [&](std::string_view name, const rtDataField& field) {
            if (field.GetShape().kind != rtDataField::Kind::Text) return;
            rtDataEncodeDecode coder;
            field.EncodeDecode(ENCODEDECODE::Encode, coder);
            // The encoded text starts with a two-byte prefix: a text of five characters gives
            // seven bytes, and dropping two leaves the five. An empty text leaves nothing and is
            // passed over.
            const std::string text = coder.GetEncodeInfo().substr(sizeof(uint16_t));
            if (!text.empty()) function(*row, name, text);
        });
    }
}

std::string PlaceOf(const rtData& row) { return engine::Format("Tables/{0}, index {1}", row.Table, row.Index); }

std::string DanglingName(const rtData& row, std::string_view field, std::string_view name,
                         std::string_view expectation) {
    return engine::Format("{0}: column {1}: found \"{2}\", expected {3}", PlaceOf(row), field, name, expectation);
}

}  // namespace pipeline
