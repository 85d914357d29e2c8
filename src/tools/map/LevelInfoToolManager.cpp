/*
 * Changes the level held by LevelInfoManager and moves it between memory and XML files in the
 * level folder. Edits find spawns by number and touch only the record, so a caller with markers
 * updates those itself. Opening or creating a level does its checks and file work first and swaps
 * the current level last, so a DataError on the way leaves the old one in place. The spawn edits
 * need a level to be open already.
 */
#include "tools/map/LevelInfoToolManager.h"

#include <algorithm>

#include "engine/core/Value.h"
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "pipeline/levels/LevelXml.h"
#include "player/levels/LevelInfoManager.h"
#include "tools/framework/ToolDefine.h"

using engine::DataError;

namespace CorvaneTool {

namespace {

engine::Folder LevelFolder() { return engine::Folder(ToolDefine::ContentFolder() + ToolDefine::LEVEL_INFO_DIRECTORY); }

template <class T>
void SetField(int nTUID, T Spawn::*field, const T& value) {
    // Goes on after a match, so spawns that share a number are all set.
    for (const auto& group : LevelInfoManager::Instance()->GetLevelInfo()->m_listSpawnGroup)
        for (const auto& spawn : group->m_listSpawn)
            if (spawn->m_nIndex == nTUID) (*spawn).*field = value;
}

void CheckMap(const std::string& strSceneName) {
    if (!strSceneName.starts_with("Map_") || !engine::TheWorld().GetScenes().Exists(strSceneName))
        throw DataError("맵을 찾을 수 없습니다: " + strSceneName);
}

StageLevelInfo Read(const std::string& strName) {
    const auto text = LevelFolder().Read(strName);
    if (!text) throw DataError(strName + " 파일을 읽을 수 없습니다.");
    return pipeline::ReadLevelXml(*text, strName);
}

void Write(const StageLevelInfo& level) {
    if (!LevelFolder().Write(level.m_strLevelInfoName, pipeline::WriteLevelXml(level)))
        throw DataError(level.m_strLevelInfoName + " 저장하지 못했습니다.");
}

}  // namespace

void LevelInfoToolManager::SetSpawnPosition(int nTUID, const engine::Vec3& vPos) {
    SetField(nTUID, &Spawn::m_vPos, vPos);
}
void LevelInfoToolManager::SetSpawnDirection(int nTUID, const engine::Vec3& vDir) {
    SetField(nTUID, &Spawn::m_vDir, vDir);
}
void LevelInfoToolManager::SetSpawnScale(int nTUID, float fScale) { SetField(nTUID, &Spawn::m_fScale, fScale); }

void LevelInfoToolManager::DelSpawnUnit(int nTUID) {
    for (const auto& group : LevelInfoManager::Instance()->GetLevelInfo()->m_listSpawnGroup) {
        const auto found = std::ranges::find(group->m_listSpawn, nTUID, &Spawn::m_nIndex);
        if (found == group->m_listSpawn.end()) continue;
        group->m_listSpawn.erase(found);
        return;
    }
}

void LevelInfoToolManager::NewStageLevelInfo(const std::string& strName, const std::string& strSceneName) {
    // The name must stay a plain file name in the level folder. A blank name arrives from
    // MapToolManager::OnNewLevel as ".xml" and is refused here for its leading dot.
    if (strName.starts_with('.') || strName.find_first_of("/\\") != strName.npos)
        throw DataError("사용할 수 없는 이름입니다: " + strName);
    if (LevelFolder().Exists(strName)) throw DataError(strName + " 파일이 이미 있습니다.");
    CheckMap(strSceneName);
    const auto level = std::make_shared<StageLevelInfo>();
    level->m_strLevelInfoName = strName;
    level->m_strSceneName = strSceneName;
    // Written before it becomes current: a failed write throws, and the open level stays.
    Write(*level);
    LevelInfoManager::Instance()->ChangeLevelInfo(level);
}

void LevelInfoToolManager::LoadStageLevelInfo(const std::string& strName) {
    const auto level = std::make_shared<StageLevelInfo>(Read(strName));
    // Checked before the swap, because MapToolManager::ShowLevel goes on to load that scene.
    CheckMap(level->m_strSceneName);
    LevelInfoManager::Instance()->ChangeLevelInfo(level);
}

void LevelInfoToolManager::SaveStageLevelInfo(const std::string& strName) {
    const auto& level = LevelInfoManager::Instance()->GetLevelInfo();
    if (!level || level->m_strLevelInfoName != strName) throw DataError(strName + " 레벨을 먼저 여세요.");
    // A file that no longer parses is being edited by hand.
    if (LevelFolder().Exists(strName)) Read(strName);
    // Reached when the file is absent or still parses; the Read above is called only for its
    // exception.
    Write(*level);
}

}  // namespace CorvaneTool
