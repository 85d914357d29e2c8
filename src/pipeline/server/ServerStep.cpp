#include "engine/platform/Json.h"
#include "pipeline/build/Step.h"

namespace pipeline {
namespace {

/// The embedded content server hands these out as they are written.
void CopyJson(Job& job) {
    if (!engine::ParseJson(job.Read(job.Source()))) throw engine::DataError(job.Source() + ": expected JSON");
    CopySource(job);
}

}  // namespace

QUORVI_CONTENT_STEP(ServerFiles, {".json", &CopyJson});

}  // namespace pipeline
