/*
 * Sets up the map editor's windows, fills their file lists and hands an opened level to each
 * window that shows it. Init connects the windows first, then shows the level list alone, then
 * reads the files. The windows for the level's details and spawns stay closed until SetLevelInfo
 * is called with a level.
 */
#include "tools/map/windows/MapToolUIManager.h"

#include "engine/scene/Fields.h"
#include "tools/framework/ToolDefine.h"
#include "tools/map/windows/MapToolUILevelList.h"
#include "tools/map/windows/MapToolUIMapLevelInfo.h"
#include "tools/map/windows/MapToolUIOption.h"
#include "tools/map/windows/MapToolUISpawnEditor.h"

namespace CorvaneTool {

QUORVI_COMPONENT(MapToolUIManager);

void MapToolUIManager::Describe(engine::Fields& fields) {
    fields.Add("m_LevelList", m_LevelList);
    fields.Add("m_LevelInfo", m_LevelInfo);
    fields.Add("m_SpawnEditor", m_SpawnEditor);
    fields.Add("m_Option", m_Option);
    fields.Add("m_MessageBox", m_MessageBox);
    fields.Operation("OpenOption", &MapToolUIManager::OpenOption);
}

void MapToolUIManager::Init(ToolCamera& camera) {
    m_LevelList->Init(*this);
    m_LevelInfo->Init();
    m_SpawnEditor->Init(*this);
    m_Option->Init(camera);
    InitWindow();
    // Comes last because it puts rows into the level, map and music lists, which the Init calls
    // above have set up.
    LoadFileList();
}

void MapToolUIManager::InitWindow() {
    m_LevelList->OpenWindow();
    m_LevelInfo->CloseWindow();
    m_SpawnEditor->CloseWindow();
    m_Option->CloseWindow();
    m_MessageBox->CloseWindow();
}

void MapToolUIManager::LoadFileList() {
    const std::string& root = ToolDefine::ContentFolder();
    FileTool levels, scenes, music;
    levels.StartAddFileList(ToolDefine::LEVEL_INFO_DIRECTORY, ".xml", root, false);
    scenes.StartAddFileList(ToolDefine::MAP_INFO_DIRECTORY, ".scene", root, true);
    music.StartAddFileList(ToolDefine::SOUND_BGM_DIRECTORY, "score, ogg, mp3, wav", root, false);
    m_LevelList->SetMapList(levels.GetList(), scenes.GetList());
    m_LevelInfo->SetSoundBGMList(music.GetList());
}

void MapToolUIManager::SetLevelInfo(const std::shared_ptr<StageLevelInfo>& levelInfo) {
    m_LevelList->SetLevelInfo(*levelInfo);
    m_LevelInfo->OpenWindow();
    m_LevelInfo->SetLevelInfo(levelInfo);
    // Opening the editor already raises OnEditControl with EDIT_MOVE, and handing it the level may
    // raise OnSelectGroup, so listeners should be attached before this is called.
    m_SpawnEditor->OpenWindow();
    m_SpawnEditor->SetLevelInfo(levelInfo);
}

void MapToolUIManager::OpenOption() { m_Option->OpenWindow(); }

}  // namespace CorvaneTool
