/*
 * Compiles the text sheets into the file of one language. Each sheet's columns are checked first;
 * then each row's key must be new across all sheets, and its translation must use the placeholders
 * of the English. Rows that pass are written at once as a key and a text, and the first fault ends
 * the work with a DataError.
 */
#include "pipeline/tables/TextCompiler.h"

#include <set>

#include "data/text/LanguageCode.h"
#include "engine/core/Value.h"
#include "pipeline/tables/FieldCell.h"
#include "pipeline/tables/TableFileWriter.h"

namespace pipeline {
namespace {

constexpr std::string_view kKeyColumn = "key";

void CheckColumns(const Sheet& sheet) {
    std::vector<std::string> expected{std::string(kKeyColumn)};
    for (const auto language : LanguageCode::m_arrayLanguage)
        expected.emplace_back(LanguageCode::TableToCode(language));
    const std::vector<std::string>& found = sheet.Header().cells;
    // Runs to the longer of the two lists, so that a missing column is caught as well as an extra
    // one. With eight columns expected and seven found, the last step compares "" with the eighth
    // name and refuses column 8.
    for (size_t i = 0; i < std::max(found.size(), expected.size()); ++i) {
        const std::string name = i < found.size() ? found[i] : "";
        if (i >= expected.size() || name != expected[i])
            sheet.Refuse(sheet.Header(), std::to_string(i + 1), name, "the columns " + engine::Join(expected, ","));
    }
}

/// Sorted, since a translation may put them in another order.
std::vector<std::string> PlaceholdersOf(std::string_view text) {
    // A doubled brace stands for a plain one and opens no placeholder: "{{a}} {0}" becomes "a}}
    // {0}" and yields only "{0}".
    const std::string plain = engine::ReplaceAll(text, "{{", "");
    std::set<std::string> placeholders;
    for (size_t open = plain.find('{'); open != plain.npos; open = plain.find('{', open + 1)) {
        const size_t close = plain.find('}', open);
        // Without a closing brace, the rest of the text counts as the placeholder. The set keeps
        // repeats once, so using "{0}" twice equals using it once.
        placeholders.insert(plain.substr(open, close == plain.npos ? close : close - open + 1));
    }
    return {placeholders.begin(), placeholders.end()};
}

void CheckTranslation(const FieldCell& cell) {
    if (cell.Text().empty()) cell.Refuse("", "a text");
    const auto expected = PlaceholdersOf(cell.sheet.Cell(cell.row, "English"));
    if (PlaceholdersOf(cell.Text()) == expected) return;
    cell.Refuse(cell.Text(),
                "the placeholders of the English: " + (expected.empty() ? "none" : engine::Join(expected, " ")));
}

}  // namespace

engine::Bytes CompileTexts(const std::vector<Sheet>& sheets, rtDataEnum::TABLE language) {
    TableFileWriter file;
    engine::TextMap<std::string> places;
    for (const Sheet& sheet : sheets) {
        CheckColumns(sheet);
        for (const Sheet::Row& row : sheet.Rows()) {
            const FieldCell key{sheet, row, kKeyColumn};
            if (key.Text().empty()) key.Refuse("", "a key");
            // The map spans all sheets, so a key may not return in a later one either.
            const auto [first, isNew] = places.emplace(key.Text(), sheet.Place(row));
            if (!isNew) key.Refuse(key.Text(), "a key other than that of " + first->second);

            const FieldCell text{sheet, row, LanguageCode::TableToCode(language)};
            CheckTranslation(text);
            // The number of keys so far is the index, giving 1, 2, 3 across the sheets. It must be
            // read after the emplace above.
            rtDataEncoder& record = file.BeginRecord(language, static_cast<int>(places.size())).m_dataEncoder;
            key.WriteText(key.Text(), record);
            // In a cell, a backslash followed by n stands for a line break.
            text.WriteText(engine::ReplaceAll(text.Text(), "\\n", "\n"), record);
        }
    }
    // Reached with no sheets at all, or with sheets that hold only column names.
    if (places.empty()) throw engine::DataError("Text: found no row, expected at least one text");
    return file.Finish();
}

}  // namespace pipeline
