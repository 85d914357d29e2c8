/*
 * Turns CSV text into a header and rows that remember the line they began on, so that a refusal
 * can point at file and line. The constructor runs the whole text through libcsv, splits off the
 * first row as the header and then checks names and widths. Once it has succeeded, each row has as
 * many cells as the header, which is why Cell can index a row by a header position without testing
 * the range.
 */
#include "pipeline/tables/Sheet.h"

#include <csv.h>

#include <algorithm>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Value.h"

namespace pipeline {
namespace {

/// Is fed line by line, so that each row knows where it began.
class RowParser {
public:
    RowParser() { csv_init(&m_parser, CSV_STRICT | CSV_STRICT_FINI); }
    ~RowParser() { csv_free(&m_parser); }
    // The parser owns a buffer that csv_free releases; a copy would release it twice.
    RowParser(const RowParser&) = delete;
    RowParser& operator=(const RowParser&) = delete;

    bool Feed(const std::string& line, int number) {
        if (m_row.line == 0) {
            if (engine::Trim(line).empty() || line[0] == '#') return true;
            m_row.line = number;
        }
        // Splitting took the line break away. It is put back because it ends the row or, inside
        // quotes, belongs to the cell.
        const std::string ended = line + '\n';
        // Under CSV_STRICT csv_parse stops at a misplaced quote and returns fewer bytes than it
        // was given.
        return csv_parse(&m_parser, ended.data(), ended.size(), &OnCell, &OnRow, this) == ended.size();
    }
    /// Where the unfinished row began; 0 when there is none.
    int OpenLine() const { return m_row.line; }

    std::vector<Sheet::Row> rows;

private:
    static void OnCell(void* bytes, size_t size, void* self) {
        static_cast<RowParser*>(self)->m_row.cells.emplace_back(size ? static_cast<const char*>(bytes) : "", size);
    }
    static void OnRow(int, void* self) {
        auto& parser = *static_cast<RowParser*>(self);
        // The exchange also sets the line back to 0, which marks the row as closed and lets Feed
        // skip blank lines again.
        parser.rows.push_back(std::exchange(parser.m_row, {}));
    }

    csv_parser m_parser{};
    Sheet::Row m_row;
};

std::vector<Sheet::Row> ParseRows(const std::string& path, std::string_view text) {
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // Left in place, the mark would become part of the first column's name.
    if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
    RowParser parser;
    int number = 0;
    for (const std::string& line : engine::Split(text, '\n'))
        if (!parser.Feed(line, ++number)) break;
    if (parser.OpenLine() != 0)
        throw engine::DataError(engine::Format(
            "{0}:{1}: found a stray quote, expected the whole cell in quotes and each quote inside it doubled", path,
            parser.OpenLine()));
    return std::move(parser.rows);
}

}  // namespace

// The rows are parsed from m_path, not from the moved path, so m_path must stay declared before
// m_rows.
Sheet::Sheet(std::string path, std::string_view text) : m_path(std::move(path)), m_rows(ParseRows(m_path, text)) {
    if (m_rows.empty()) throw engine::DataError(m_path + ": found nothing, expected a line of column names");
    m_header = std::move(m_rows.front());
    m_rows.erase(m_rows.begin());

    const std::vector<std::string>& names = m_header.cells;
    for (const std::string& name : names)
        if (std::ranges::count(names, name) > 1) Refuse(m_header, name, name, "each column once");
    for (const Row& row : m_rows) {
        if (row.cells.size() == names.size()) continue;
        throw engine::DataError(engine::Format("{0}: found {1} cells, expected {2} (a cell with a comma needs quotes)",
                                               Place(row), row.cells.size(), names.size()));
    }
}

std::optional<size_t> Sheet::FindColumn(std::string_view name) const {
    const auto found = std::ranges::find(m_header.cells, name);
    if (found == m_header.cells.end()) return std::nullopt;
    return found - m_header.cells.begin();
}

// A missing column and an empty cell look the same here; HasColumn tells them apart.
std::string_view Sheet::Cell(const Row& row, std::string_view column) const {
    const auto position = FindColumn(column);
    return position ? std::string_view(row.cells[*position]) : std::string_view();
}

std::string Sheet::Place(const Row& row) const { return engine::Format("{0}:{1}", m_path, row.line); }

void Sheet::Refuse(const Row& row, std::string_view column, std::string_view value,
                   std::string_view expectation) const {
    constexpr size_t kLongestQuote = 80;
    throw engine::DataError(engine::Format("{0}: column {1}: found \"{2}\", expected {3}", Place(row), column,
                                           engine::Characters(value, 0, kLongestQuote), expectation));
}

}  // namespace pipeline
