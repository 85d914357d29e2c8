#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/core/Value.h"

/// Adds a step to the content compiler: `QUORVI_CONTENT_STEP(Sounds, {".sound", &CompileSound, {"pipeline/audio"}});`
#define QUORVI_CONTENT_STEP(Name, ...) \
    [[maybe_unused]] static const bool kRegisteredStep##Name = ::pipeline::RegisterStep(__VA_ARGS__)
/// Adds a check of the compiled content as a whole: `QUORVI_CONTENT_CHECK(CheckSkillEffects);`
#define QUORVI_CONTENT_CHECK(Function) \
    [[maybe_unused]] static const bool kRegisteredCheck##Function = ::pipeline::RegisterCheck(&Function)

namespace pipeline {

/// The compiling of one source file. Whatever it reads through here is remembered, and it runs again only when one of
/// those things has changed. Jobs run side by side, without a world; a mistake is reported by throwing.
class Job {
public:
    virtual ~Job() = default;

    /// Paths are relative to the content folder: "Sound/03_UI/FX_menu.sound".
    virtual const std::string& Source() const = 0;
    /// The source's path with another extension.
    std::string SourceAs(std::string_view extension) const;

    /// Throws when there is no such source.
    virtual engine::Bytes Read(const std::string& path) = 0;
    /// A YAML source with its includes, styles, loops and expressions worked out (see docs/templates.md).
    engine::Value ReadYaml(const std::string& path);
    /// A YAML source as it is written.
    virtual const engine::Value& ReadPlainYaml(const std::string& path) = 0;
    /// The sorted paths of the sources under a folder, at any depth, that end so.
    virtual std::vector<std::string> List(const std::string& folder, const std::string& ending) = 0;
    /// The path of the source with this file name, in whichever folder; empty when there is none.
    std::string Find(const std::string& fileName);
    /// What a step of an earlier stage wrote.
    virtual engine::Bytes ReadCompiled(const std::string& path) = 0;
    /// Where a file of an npm package lies: "@iconify-json/game-icons/icons.json".
    virtual std::string PackageFile(const std::string& path) const = 0;

    virtual void Write(const std::string& path, std::string_view bytes) = 0;
};

struct Step {
    /// Every source with this extension is one job.
    std::string_view extension;
    void (*compile)(Job& job);
    /// The folders or files under src/ whose code shapes the output, so that a change there redoes the jobs.
    std::vector<std::string_view> code = {};
    /// A stage begins when the one before it has ended.
    int stage = 0;
};

/// Steps for a source that the game reads as it stands, and for YAML that it reads as a tree of values.
void CopySource(Job& job);
void CompileYaml(Job& job);

/// What the checks found. They run one by one, each in a fresh world that holds the compiled content.
struct Findings {
    /// Each one stops the build. It names the file and the bad value.
    std::vector<std::string> mistakes;
    /// What `quorvi-content report` prints.
    engine::OrderedMap<std::string, int64_t> figures;

    /// A name that points at nothing.
    void Dangling(std::string mistake) {
        mistakes.push_back(std::move(mistake));
        ++figures["dangling_names"];
    }
};

using Check = void (*)(Findings& findings);

bool RegisterStep(Step step);
bool RegisterCheck(Check check);
const std::vector<Step>& RegisteredSteps();
const std::vector<Check>& RegisteredChecks();

}  // namespace pipeline
