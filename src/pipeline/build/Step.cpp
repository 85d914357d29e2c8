/*
 * Builds the non-virtual helpers of Job on its virtual methods, and keeps the lists of steps and
 * checks that the macros fill during static initialization.
 */
#include "pipeline/build/Step.h"

#include "engine/core/Format.h"
#include "pipeline/build/Expander.h"

namespace pipeline {
namespace {

// One list for each type, created on first use, so registering works in whatever order the files'
// statics are initialized.
template <class T>
std::vector<T>& Registered() {
    static std::vector<T> all;
    return all;
}

}  // namespace

std::string Job::SourceAs(std::string_view extension) const {
    return Source().substr(0, Source().rfind('.')).append(extension);
}

engine::Value Job::ReadYaml(const std::string& path) { return Expander(*this).ExpandSource(path); }

std::string Job::Find(const std::string& fileName) {
    // The leading slash asks for a whole file name, so "a.yaml" does not find "ba.yaml".
    const std::vector<std::string> paths = List("", '/' + fileName);
    if (paths.size() > 1) throw engine::DataError(engine::Format("{0} and {1} have the same name", paths[0], paths[1]));
    return paths.empty() ? std::string() : paths[0];
}

void CopySource(Job& job) { job.Write(job.Source(), job.Read(job.Source())); }

void CompileYaml(Job& job) { job.Write(job.Source(), engine::EncodeValue(job.ReadYaml(job.Source()))); }

bool RegisterStep(Step step) {
    Registered<Step>().push_back(std::move(step));
    return true;
}

bool RegisterCheck(Check check) {
    Registered<Check>().push_back(check);
    return true;
}

const std::vector<Step>& RegisteredSteps() { return Registered<Step>(); }

const std::vector<Check>& RegisteredChecks() { return Registered<Check>(); }

}  // namespace pipeline
