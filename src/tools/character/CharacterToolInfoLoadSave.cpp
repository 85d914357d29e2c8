/*
 * Loads a character's model info from its source and writes it back. Loading runs the build's own
 * reader over a job that can read sources but refuses the rest. Saving loads the source once more
 * to compare, and writes only when the record differs.
 */
#include "tools/character/CharacterToolInfoLoadSave.h"

#include "engine/platform/Files.h"
#include "pipeline/build/SourceTree.h"
#include "pipeline/build/Step.h"
#include "pipeline/presentation/ModelInfoSource.h"
#include "tools/framework/ToolDefine.h"

namespace CorvaneTool {

namespace {

/// Lets the compiler's reader see the sources, and nothing else of a build.
class ReadingJob : public pipeline::Job {
public:
    explicit ReadingJob(std::string source) : m_source(std::move(source)), m_tree({ToolDefine::ContentFolder()}) {}

    const std::string& Source() const override { return m_source; }
    engine::Bytes Read(const std::string& path) override { return m_tree.Read(path); }
    const engine::Value& ReadPlainYaml(const std::string& path) override { return m_tree.Parse(path); }
    std::vector<std::string> List(const std::string& folder, const std::string& ending) override {
        return m_tree.List(folder, ending);
    }
    // Refuse never returns, so the functions here that promise a value need no return statement.
    engine::Bytes ReadCompiled(const std::string& path) override { Refuse(path); }
    std::string PackageFile(const std::string& path) const override { Refuse(path); }
    void Write(const std::string& path, std::string_view) override { Refuse(path); }

private:
    [[noreturn]] static void Refuse(const std::string& path) { throw engine::DataError(path + " is not a source"); }

    std::string m_source;
    // Rooted at the content folder, so the paths given to it are relative to that folder.
    pipeline::SourceTree m_tree;
};

std::string SourceOf(const std::string& strModelName) {
    return (ToolDefine::CHARACTER_INFO_DIRECTORY + strModelName).append(pipeline::kModelInfoExtension);
}

}  // namespace

CharacterModelInfo CharacterToolInfoLoadSave::LoadInfo(const std::string& strModelName) {
    ReadingJob job(SourceOf(strModelName));
    return pipeline::ReadModelInfo(job.ReadYaml(job.Source()), strModelName);
}

void CharacterToolInfoLoadSave::SaveInfo(const CharacterModelInfo& info) {
    // Compares two records written out the same way, not the text of the file. A source that uses
    // an include, opened and saved without an edit, gives equal texts and keeps its include.
    // LoadInfo throws on a source it cannot read, which ends the save before the write.
    const std::string path = SourceOf(info.m_strModelName), text = pipeline::WriteModelInfo(info);
    // Writing spells the includes out, which only an edit is worth.
    if (text == pipeline::WriteModelInfo(LoadInfo(info.m_strModelName))) return;
    if (!engine::Folder(ToolDefine::ContentFolder()).Write(path, text))
        throw engine::DataError(path + " 저장하지 못했습니다.");
}

}  // namespace CorvaneTool
