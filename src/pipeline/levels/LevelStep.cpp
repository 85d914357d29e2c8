/*
 * Turns each level's XML into the binary form and later checks the compiled levels. CompileLevel
 * works on one source without a world; CheckLevels goes through the finished files in the world,
 * loading them one after another through LevelInfoManager.
 */
#include "data/serializers/SerializerLib.h"
#include "engine/core/Format.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "foundation/resources/ResourceManager.h"
#include "pipeline/build/Step.h"
#include "pipeline/levels/LevelXml.h"
#include "player/levels/LevelInfoManager.h"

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

/// Every level's scene and music must exist.
void CheckLevels(Findings& findings) {
    engine::World& world = engine::TheWorld();
    for (const std::string& path : world.GetResources().List("Info/LevelDesign", engine::RawFile::kExtension)) {
        // The manager holds one current level, so it must be switched before GetLevelInfo is
        // called.
        LevelInfoManager::Instance()->ChangeLevelInfo(engine::BareName(path));
        const auto level = LevelInfoManager::Instance()->GetLevelInfo();
        if (!level) continue;
        ++findings.figures["levels"];
        // An empty scene name is looked up like any other, whereas empty music below means that
        // the level has none.
        if (!world.GetScenes().Exists(level->m_strSceneName))
            findings.Dangling(engine::Format("{0}.xml: there is no scene \"{1}\"", path, level->m_strSceneName));
        for (const std::string& music : {level->m_strMainBGM, level->m_strBossBGM})
            if (!music.empty() && !ResourceManager::Instance()->IsThereAudioClip(music))
                findings.Dangling(engine::Format("{0}.xml: there is no music \"{1}\"", path, music));
    }
}

}  // namespace

// The serializers are listed because they shape the written bytes: a change there must redo the
// levels even when no XML has changed.
QUORVI_CONTENT_STEP(Levels, {".xml", &CompileLevel, {"pipeline/levels", "player/levels", "data/serializers"}});
QUORVI_CONTENT_CHECK(CheckLevels);

}  // namespace pipeline
