/*
 * Compiles sheets into one table file in two passes. AddRows makes a record for each row, checks
 * its key and writes its fields; Finish then writes the links, which must wait until all sheets
 * are in because a link may point to a row further down or in a later sheet. Both passes share the
 * record store and the list of sources, which holds pointers into the caller's sheets, so the
 * sheets must stay in place until Finish returns. The first fault ends the work with a DataError.
 */
#include "pipeline/tables/TableCompiler.h"

#include <algorithm>

#include "data/tables/rtDataMethod.h"
#include "engine/core/Format.h"
#include "engine/core/Value.h"
#include "pipeline/tables/FieldCell.h"
#include "pipeline/tables/TableFileWriter.h"

namespace pipeline {
namespace {

using rtDataEnum::Error;
using rtDataEnum::TABLE;

constexpr std::string_view kIndexColumn = "Index";
// Accepted in each sheet though it need not be a field of the record.
constexpr std::string_view kNoteColumn = "Note";

/// "Tables/Skill.Hero.csv" holds rows of Skill.
TABLE TableOf(const Sheet& sheet) {
    // For "Tables/Skill.Hero.csv" this gives "Skill.Hero.csv", and the cut at the first dot gives
    // "Skill". Without a slash, rfind returns npos, npos + 1 wraps to 0 and the whole path is
    // taken.
    const std::string fileName = sheet.Path().substr(sheet.Path().rfind('/') + 1);
    const std::string name = fileName.substr(0, fileName.find('.'));
    const auto table = engine::ParseEnum<TABLE>(name);
    // Being a name of the enum is not enough: values below StringFilter and ContentsBegin are
    // refused too.
    if (table && *table >= TABLE::StringFilter && *table != TABLE::ContentsBegin) return *table;
    throw engine::DataError(engine::Format("{0}: found \"{1}\", expected the name of a table", sheet.Path(), name));
}

// Makes a sample record in a store of its own, so that its fields and links can be listed without
// adding a row to the compiled tables. Without this check a misspelt column would go unnoticed,
// since Sheet::Cell returns an empty text for the real name and the default would be written.
void CheckColumns(const Sheet& sheet, TABLE table) {
    rtDataMethod scratch;
    Error error{};
    rtData& sample = *scratch.Alloc(table, 0, error);
    std::vector<std::string> known{std::string(kIndexColumn), std::string(kNoteColumn)};
    ForEachField(sample, [&](std::string_view name, const rtDataField&) { known.emplace_back(name); });
    for (const rtDataLink* link : sample.Links) known.emplace_back(link->m_strLinkname);
    for (const std::string& column : sheet.Header().cells)
        if (std::ranges::find(known, column) == known.end())
            sheet.Refuse(sheet.Header(), column, column, "one of " + engine::Join(known, ", "));
}

class Compilation {
public:
    void AddRows(const Sheet& sheet) {
        const TABLE table = TableOf(sheet);
        CheckColumns(sheet, table);
        for (const Sheet::Row& row : sheet.Rows()) {
            // Allocate runs before the new source is added, so its search for a duplicate sees
            // only earlier rows. The reference holds until the next emplace_back, which may move
            // the sources.
            const Source& source =
                m_sources.emplace_back(Source{&sheet, &row, &Allocate(table, {sheet, row, kIndexColumn})});
            CheckKey(source);
            WriteFields(source);
        }
    }

    engine::Bytes Finish() {
        for (const Source& source : m_sources)
            for (rtDataLink* link : source.record->Links) WriteLink(source, *link);
        return m_file.Finish();
    }

private:
    struct Source {
        const Sheet* sheet;
        const Sheet::Row* row;
        rtData* record;

        FieldCell Cell(std::string_view column) const { return {*sheet, *row, column}; }
    };

    rtData& Allocate(TABLE table, const FieldCell& cell) {
        // Without an Index column, rows are numbered from 1 by the size of the table. A second
        // sheet of the same table carries on: after three rows, the next gets 4.
        const int index =
            cell.sheet.HasColumn(kIndexColumn) ? cell.AsInt(cell.Text()) : m_store.Rows<rtData>(table).size() + 1;
        if (index < 0) cell.Refuse(cell.Text(), "an index of 0 or more");
        Error error{};
        if (rtData* record = m_store.Alloc(table, index, error)) return *record;
        // A refused index is looked up to find the record that holds it, then the source of that
        // record. The search must succeed, because each record in m_store comes from a row in
        // m_sources; a record made elsewhere would break this.
        const Source& first = *std::ranges::find(m_sources, m_store.GetDataInGroupOf(table, index), &Source::record);
        cell.Refuse(engine::ToText(index), "an index other than that of " + first.sheet->Place(*first.row));
    }

    void CheckKey(const Source& source) {
        const TABLE table = source.record->Table;
        if (table != TABLE::KeyValue && table != TABLE::StringFilter) return;
        const FieldCell cell = source.Cell("m_strKey");
        // Filter words are compared in the form that ListedWord gives them, so two cells that
        // differ as written still clash if that form is the same.
        const std::string key =
            table == TABLE::KeyValue ? std::string(cell.Text()) : rtDataMethod::ListedWord(cell.Text());
        // The table is part of the key, so the same text may stand once in each of the two tables.
        // For a duplicate, emplace keeps the old entry, and first still holds the earlier place.
        const auto [first, isNew] = m_keyPlaces.emplace(std::pair(table, key), cell.sheet.Place(cell.row));
        if (!isNew) cell.Refuse(cell.Text(), "a key other than that of " + first->second);
    }

    void WriteFields(const Source& source) {
        rtDataEncodeDecode& coder = m_file.BeginRecord(source.record->Table, source.record->Index);
        // Each field is written, empty cell or not, and in the order of ForEachField; leaving one
        // out would shift those after it.
        ForEachField(*source.record, [&](std::string_view name, const rtDataField& field) {
            const FieldCell cell = source.Cell(name);
            // The record is still as it was made, so it supplies the defaults.
            if (cell.Text().empty()) return field.EncodeDecode(ENCODEDECODE::Encode, coder);
            cell.Write(field.GetShape(), coder.m_dataEncoder);
        });
    }

    void WriteLink(const Source& source, rtDataLink& link) {
        const FieldCell cell = source.Cell(link.m_strLinkname);
        for (const std::string& index : cell.Elements()) {
            const Error error = link.AppendLinkData(m_store.GetDataInGroupOf(link.TargetTable(), cell.AsInt(index)));
            // Here the whole cell is at fault, so all of it is quoted; for other errors only the
            // index that failed is.
            if (error == Error::LinkOneIsOnlyOneLink) cell.Refuse(cell.Text(), "a single index");
            if (error != Error::Success)
                cell.Refuse(index, engine::Format("the index of a row of {0}", link.TargetTable()));
        }
        // A link without targets is left out of the file and of its link count.
        if (link.GetCount() > 0) m_file.AddLink(*source.record, link);
    }

    rtDataMethod m_store;
    TableFileWriter m_file;
    std::vector<Source> m_sources;
    std::map<std::pair<TABLE, std::string>, std::string> m_keyPlaces;
};

}  // namespace

engine::Bytes CompileTables(const std::vector<Sheet>& sheets) {
    Compilation compilation;
    for (const Sheet& sheet : sheets) compilation.AddRows(sheet);
    return compilation.Finish();
}

}  // namespace pipeline
