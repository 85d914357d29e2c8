/*
 * Compiles a ".version" source into the game's data files: the version record, one file with the
 * tables from all sheets in "Tables", and one text file per language from those in "Text".
 * CompileData runs the parts in turn and writes each under the name that CorvaneDataManager has
 * for it.
 */
#include "data/CorvaneDataManager.h"
#include "data/VersionInfo.h"
#include "data/serializers/SerializerLib.h"
#include "data/text/LanguageCode.h"
#include "pipeline/build/Step.h"
#include "pipeline/tables/TableCompiler.h"
#include "pipeline/tables/TextCompiler.h"

namespace pipeline {
namespace {

std::vector<Sheet> ReadSheets(Job& job, const std::string& folder) {
    std::vector<Sheet> sheets;
    for (const std::string& path : job.List(folder, ".csv")) sheets.emplace_back(path, job.Read(path));
    return sheets;
}

engine::Bytes CompileVersion(Job& job) {
    const engine::Value& version = job.ReadPlainYaml(job.Source()).At("version");
    TemplateDataVersion record;
    record.m_strVersion = version.AsText();
    // The parse serves only as a check, and its result is dropped. The record keeps the version as
    // it is written in the source.
    if (!VersionInfo().ParsingData(record.m_strVersion)) version.Refuse("letter.season.store.language.table");
    return SerializerLib::GetBinaryData(record).value();
}

/// The source names the data's version. The tables and texts of that version are compiled with it.
void CompileData(Job& job) {
    using namespace CorvaneDataManager;
    const auto write = [&job](std::string_view name, const engine::Bytes& bytes) {
        job.Write(std::string(name) + ".bytes", bytes);
    };
    write(strBuildDataVersionName, CompileVersion(job));
    write(kTableResource, CompileTables(ReadSheets(job, "Tables")));
    // The sheets are read once and serve every language.
    const std::vector<Sheet> texts = ReadSheets(job, "Text");
    for (const auto language : LanguageCode::m_arrayLanguage)
        write(GetLanguageFileName(language), CompileTexts(texts, language));
}

}  // namespace

QUORVI_CONTENT_STEP(Data, {".version", &CompileData, {"pipeline/tables", "data"}});

}  // namespace pipeline
