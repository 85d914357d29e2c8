#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pipeline {

/// A CSV source: a line of column names, then rows. Blank lines and lines that begin with '#' are passed over.
class Sheet {
public:
    struct Row {
        int line = 0;
        std::vector<std::string> cells;
    };

    /// Throws a `DataError` for bad quoting, a column named twice or a row of another width than the first.
    Sheet(std::string path, std::string_view text);

    const std::string& Path() const { return m_path; }
    const Row& Header() const { return m_header; }
    const std::vector<Row>& Rows() const { return m_rows; }
    bool HasColumn(std::string_view name) const { return FindColumn(name).has_value(); }
    /// Empty when there is no such column.
    std::string_view Cell(const Row& row, std::string_view column) const;

    /// "file:line".
    std::string Place(const Row& row) const;
    /// Throws "file:line: column <name>: found "<value>", expected <expectation>".
    [[noreturn]] void Refuse(const Row& row, std::string_view column, std::string_view value,
                             std::string_view expectation) const;

private:
    std::optional<size_t> FindColumn(std::string_view name) const;

    std::string m_path;
    Row m_header;
    std::vector<Row> m_rows;
};

}  // namespace pipeline
