#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/tables/rtData.h"
#include "pipeline/tables/Sheet.h"

namespace pipeline {

/// Calls the function for each field of the record, in the order of the file.
void ForEachField(rtData& record, const std::function<void(std::string_view name, const rtDataField&)>& function);

/// One cell of a sheet, read as what its field holds. Whatever does not fit is refused with the cell's place.
struct FieldCell {
    const Sheet& sheet;
    const Sheet::Row& row;
    std::string_view column;

    std::string_view Text() const { return sheet.Cell(row, column); }
    /// The pieces between semicolons; none for an empty cell.
    std::vector<std::string> Elements() const;
    /// Decimal, or hexadecimal after "0x".
    int AsInt(std::string_view value) const;
    /// Appends the cell in the coding of the table file.
    void Write(const rtDataField::Shape& shape, rtDataEncoder& encoder) const;
    void WriteText(std::string_view text, rtDataEncoder& encoder) const;

    [[noreturn]] void Refuse(std::string_view value, std::string_view expectation) const {
        sheet.Refuse(row, column, value, expectation);
    }
};

}  // namespace pipeline
