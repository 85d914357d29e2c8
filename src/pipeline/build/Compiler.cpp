/*
 * Compiles each source with the step registered for its extension, and skips a job whose receipt
 * from the last build still holds. A receipt lists the inputs a job asked for and the outputs it
 * wrote, each with a digest. Jobs record these themselves, as steps reach files through the Job
 * methods. Stages run one after another, the jobs within a stage side by side. Receipts are
 * gathered on the main thread once a stage is done, and outputs that no successful job claims are
 * removed at the end.
 */
#include "pipeline/build/Compiler.h"

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "BuildSettings.h"
#include "engine/core/Format.h"
#include "engine/platform/Json.h"
#include "pipeline/build/SourceTree.h"

namespace pipeline {
namespace {

using engine::Value;

/// The sources, the output, and the state of anything a job may depend on.
class Workshop {
public:
    explicit Workshop(const BuildOptions& given)
        : options(given), sources({given.source, given.baseSource}), output(given.output) {}

    // The project's own output hides a file of the same path in the base output.
    std::optional<engine::Bytes> ReadCompiled(const std::string& path) const {
        const auto bytes = output.Read(path);
        return bytes || options.baseOutput.empty() ? bytes : engine::Folder(options.baseOutput).Read(path);
    }

    /// An input is "file|path", "compiled|path", "list|folder|ending" or "code|path".
    std::string StateOf(const std::string& input) {
        const std::vector<std::string> parts = engine::Split(input, '|');
        if (parts[0] == "file") return sources.Digest(parts.at(1));
        // What was not compiled counts as empty, so a job that depends on it runs again once it
        // appears with some content.
        if (parts[0] == "compiled") return DigestOf(ReadCompiled(parts.at(1)).value_or(""));
        // Covers the names alone: adding or removing a file changes the state, editing one does
        // not.
        if (parts[0] == "list") return DigestOf(engine::Join(sources.List(parts.at(1), parts.at(2)), "|"));
        // Guards the table of code digests. It is held while the code is read, so jobs that need
        // the same code wait instead of reading it again.
        const std::lock_guard lock(m_mutex);
        std::string& digest = m_codeDigests[parts.at(1)];
        if (digest.empty()) digest = DigestOf(ReadCode(parts[1]) + BuildSettings::kDigest);
        return digest;
    }

    const BuildOptions& options;
    SourceTree sources;
    engine::Folder output;

private:
    std::string ReadCode(const std::string& path) const {
        // Without a code folder the running program stands for all code, whatever the path, so any
        // change to it redoes every job.
        if (options.code.empty()) return engine::ReadFile("/proc/self/exe").value_or("");
        const engine::Folder code(options.code);
        // The path may name a file or a folder, so both are tried and whatever is found is joined.
        std::string all = code.Read(path).value_or("");
        for (const std::string& file : code.List(path)) all += code.Read(file).value_or("");
        return all;
    }

    std::mutex m_mutex;
    std::map<std::string, std::string> m_codeDigests;
};

/// A job that writes down what it read and wrote: its receipt.
class RecordedJob : public Job {
public:
    RecordedJob(Workshop& workshop, const Step& step, std::string source)
        : m_workshop(workshop), m_step(step), m_source(std::move(source)) {}

    /// Runs the job unless its old receipt still holds.
    void Update(const Value* oldReceipt) {
        // An exception that left a worker thread would end the program, so it becomes this job's
        // mistake and the other jobs go on.
        try {
            if (oldReceipt && StillHolds(*oldReceipt)) {
                receipt = *oldReceipt;
                return;
            }
            // Set before the work, so a job that fails counts as compiled rather than as up to
            // date.
            ran = true;
            // These inputs are recorded for each job that runs; the rest are added as the step
            // calls the methods below.
            DependOn("file|" + m_source);
            DependOn("code|pipeline/build");
            for (const std::string_view code : m_step.code) DependOn(engine::Format("code|{0}", code));
            m_step.compile(*this);
        } catch (const std::exception& error) {
            mistake = error.what();
            if (!mistake.starts_with(m_source)) mistake = m_source + ": " + mistake;
        }
    }

    const std::string& Source() const override { return m_source; }

    engine::Bytes Read(const std::string& path) override {
        DependOn("file|" + path);
        return m_workshop.sources.Read(path);
    }

    const Value& ReadPlainYaml(const std::string& path) override {
        DependOn("file|" + path);
        return m_workshop.sources.Parse(path);
    }

    std::vector<std::string> List(const std::string& folder, const std::string& ending) override {
        DependOn("list|" + folder + '|' + ending);
        return m_workshop.sources.List(folder, ending);
    }

    // Should be asked only for what an earlier stage makes. Jobs of one stage run in no fixed
    // order, and old outputs stay in place until the build ends.
    engine::Bytes ReadCompiled(const std::string& path) override {
        DependOn("compiled|" + path);
        auto bytes = m_workshop.ReadCompiled(path);
        if (!bytes) throw engine::DataError("nothing was compiled to " + path);
        return std::move(*bytes);
    }

    std::string PackageFile(const std::string& path) const override { return m_workshop.options.packages + '/' + path; }

    // Not the durable write: an output that is lost is simply made again.
    void Write(const std::string& path, std::string_view bytes) override {
        const auto located = m_workshop.output.Locate(path);
        if (!located) throw engine::DataError(path + " lies outside the output folder");
        std::filesystem::create_directories(std::filesystem::path(*located).parent_path());
        if (!std::ofstream(*located, std::ios::binary).write(bytes.data(), std::ssize(bytes)).flush())
            throw std::runtime_error("cannot write " + *located);
        // The digest lets the next build notice an output that was changed or deleted.
        receipt.Find("outputs")->Set(path, DigestOf(bytes));
    }

    Value receipt = Value::Map{{"inputs", Value::Map{}}, {"outputs", Value::Map{}}};
    std::string mistake;
    bool ran = false;

private:
    void DependOn(const std::string& input) {
        // An input asked for twice is looked up and recorded once.
        if (Value& inputs = *receipt.Find("inputs"); !inputs.Find(input)) inputs.Set(input, m_workshop.StateOf(input));
    }

    bool StillHolds(const Value& old) const {
        for (const auto& [input, state] : old.At("inputs").AsMap())
            if (m_workshop.StateOf(input) != state.AsText()) return false;
        // Looks in the output folder alone, not in the base: a job's outputs must be in its own
        // folder.
        for (const auto& [path, digest] : old.At("outputs").AsMap())
            if (const auto bytes = m_workshop.output.Read(path); !bytes || DigestOf(*bytes) != digest.AsText())
                return false;
        return true;
    }

    Workshop& m_workshop;
    const Step& m_step;
    std::string m_source;
};

using Jobs = std::vector<std::unique_ptr<RecordedJob>>;

// The map is ordered by stage, which is what makes lower stages run first. Sources of the base
// content can be read but get no job here.
std::map<int, Jobs> PlanStages(Workshop& workshop) {
    std::map<int, Jobs> stages;
    for (const Step& step : RegisteredSteps())
        for (std::string& path : workshop.sources.List("", step.extension))
            if (workshop.sources.IsInFirstFolder(path))
                stages[step.stage].push_back(std::make_unique<RecordedJob>(workshop, step, std::move(path)));
    return stages;
}

void RunSideBySide(const Jobs& jobs, const Value& oldReceipts) {
    // Hands each index to exactly one worker. It is declared before the workers because they are
    // joined when destroyed, which has to happen while the counter still exists.
    std::atomic<size_t> next = 0;
    std::vector<std::jthread> workers;
    for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i)
        workers.emplace_back([&] {
            for (size_t index; (index = next++) < jobs.size();)
                jobs[index]->Update(oldReceipts.Find(jobs[index]->Source()));
        });
}

}  // namespace

BuildResult CompileContent(const BuildOptions& options) {
    Workshop workshop(options);
    std::filesystem::create_directories(options.output);
    const std::string receiptFile = options.output + ".receipts";
    // With a missing or unreadable receipt file there is nothing that could hold, so the jobs run.
    const Value oldReceipts = engine::ParseJson(engine::ReadFile(receiptFile).value_or("")).value_or(Value());

    BuildResult result;
    Value receipts = Value::Map{};
    std::map<std::string, std::string> sourceOfOutput;
    for (const auto& [stage, jobs] : PlanStages(workshop)) {
        RunSideBySide(jobs, oldReceipts);
        for (const auto& job : jobs) {
            ++(job->ran ? result.compiled : result.upToDate);
            // A job with a mistake leaves no receipt, so it is tried again next time. Its outputs
            // are not claimed either, so the loop at the end removes them.
            if (!job->mistake.empty()) {
                result.mistakes.push_back(job->mistake);
                continue;
            }
            // The first source to claim a path keeps it, and a second one is reported as a
            // mistake.
            for (const auto& [path, digest] : job->receipt.At("outputs").AsMap())
                if (const auto [other, isNew] = sourceOfOutput.emplace(path, job->Source()); !isNew)
                    result.mistakes.push_back(
                        engine::Format("{0}: {1} gives {2} too", job->Source(), other->second, path));
            receipts.Set(job->Source(), std::move(job->receipt));
        }
    }
    // Waits until all stages are done, when every claim is known. This also clears what deleted
    // sources once gave.
    for (const std::string& path : workshop.output.List())
        if (!sourceOfOutput.contains(path)) workshop.output.Remove(path);
    if (receipts != oldReceipts) engine::WriteFileAtomically(receiptFile, engine::WriteJson(receipts));
    return result;
}

}  // namespace pipeline
