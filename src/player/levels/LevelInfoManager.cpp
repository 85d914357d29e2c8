/*
 * Decodes a stage's level file into a new record and makes it the current level only when the
 * whole read succeeds.
 */
#include "player/levels/LevelInfoManager.h"

#include "data/serializers/SerializerLib.h"
#include "engine/core/Log.h"
#include "foundation/resources/ResourceManager.h"

void LevelInfoManager::ChangeLevelInfo(std::string_view strFileName) {
    // Dropped first, so that neither failure below leaves the previous stage's level in place.
    m_LevelInfo = nullptr;
    const auto file = ResourceManager::Instance()->GetInfo(strFileName);
    if (!file) {
        engine::LogError("[LevelInfoManager] ChangeLevelInfo failed - MonsterDeploy(\"{0}\") file is NULL.",
                         strFileName);
        return;
    }
    auto level = std::make_shared<StageLevelInfo>();
    // Decoding fills a local record; a half-read one is discarded with it.
    if (SerializerLib::LoadToBinary(file->bytes, *level)) {
        m_LevelInfo = std::move(level);
    } else {
        engine::LogError("[LevelInfoManager] ChangeLevelInfo failed - MonsterDeploy(\"{0}\") is damaged.", strFileName);
    }
}
