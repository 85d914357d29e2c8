#include "data/serializers/SerializerLib.h"
#include "engine/core/Format.h"
#include "engine/scene/Resources.h"
#include "pipeline/build/Step.h"
#include "pipeline/levels/LevelXml.h"

namespace pipeline {
namespace {

void CompileLevel(Job& job) {
    StageLevelInfo level = ReadLevelXml(job.Read(job.Source()), job.Source());
    // The editor may save a group before it has points, but the battle cannot play one.
    for (const auto& group : level.m_listSpawnGroup)
        if (group->m_listSpawn.empty())
            throw engine::DataError(engine::Format("{0}: group {1} has no points", job.Source(), group->m_nIndex));

    const auto bytes = SerializerLib::GetBinaryData(level);
    if (!bytes) throw engine::DataError(job.Source() + ": a name is too long to be stored");
    job.Write(job.SourceAs(engine::RawFile::kExtension), *bytes);
}

}  // namespace

QUORVI_CONTENT_STEP(Levels, {".xml", &CompileLevel, {"pipeline/levels", "player/levels", "data/serializers"}});

}  // namespace pipeline
