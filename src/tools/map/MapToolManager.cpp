/*
 * Joins the editor's windows, markers and level files. A window's request to make, open or save a
 * level runs through Attempt, and after making or opening one ShowLevel brings up its map. If
 * another map is needed, OpenMap reloads the editor scene and the work stops there; the new
 * component's OnFirstFrame finds the map name in MapToolShareInfo and calls ShowLevel again, which
 * now draws the markers. The current level has to outlast that reload in LevelInfoManager.
 */
#include "tools/map/MapToolManager.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/widgets/WidgetRoot.h"
#include "player/levels/LevelInfoManager.h"
#include "tools/framework/ToolDefine.h"
#include "tools/map/LevelInfoToolManager.h"

namespace CorvaneTool {

QUORVI_COMPONENT(MapToolManager);

void MapToolManager::Describe(engine::Fields& fields) {
    fields.Add("m_ToolCamera", m_ToolCamera);
    fields.Add("m_ToolUIManager", m_ToolUIManager);
    m_markers.Describe(fields);
}

void MapToolManager::OnFirstFrame() {
    engine::TheWorld().GetClock().SetTimeScale(1);
    m_ToolUIManager->Init(*m_ToolCamera);
    m_UnitManager.Init(m_ToolCamera, m_markers);
    LinkUIEvent();
    if (engine::TheWorld().Get<MapToolShareInfo>().m_strMapSceneName.empty()) return;
    QuietMap();
    ShowLevel();
}

void MapToolManager::OnFrame() {
    // Refreshes the shared key state first, since both calls below read it.
    CheckerKeyState::Instance()->UpdateKeyMouseControl();
    m_UnitManager.UpdateEnemyTarget();
    m_UnitManager.UpdateKeyDown();
}

void MapToolManager::LinkUIEvent() {
    MapToolUIManager& ui = *m_ToolUIManager;
    ui.OnNewLevel.Add({this, &MapToolManager::OnNewLevel});
    ui.OnOpenLevel.Add({this, &MapToolManager::OnOpenLevel});
    ui.OnSaveLevelInfo.Add({this, &MapToolManager::OnSaveLevelInfo});
    ui.OnSelectGroup.Add({&m_UnitManager, &MapToolUnitManager::SelectGroup});
    ui.OnAddGroup.Add({&m_UnitManager, &MapToolUnitManager::AddGroup});
    ui.OnDelGroup.Add({&m_UnitManager, &MapToolUnitManager::DelGroup});
    ui.OnAddSpawn.Add({&m_UnitManager, &MapToolUnitManager::OnCreateUnit});
    ui.OnDelSpawn.Add({&m_UnitManager, &MapToolUnitManager::DelSelectUnit});
    ui.OnEditControl.Add({&m_UnitManager, &MapToolUnitManager::ChangeEditState});
    ui.OnChangeUnitScale.Add({&m_UnitManager, &MapToolUnitManager::ChangeUnitScale});
    ui.OnTopView.Add({m_ToolCamera.Get(), &ToolCamera::SetTopView});
}

bool MapToolManager::OpenMap(const std::string& strSceneName) {
    engine::World& world = engine::TheWorld();
    // The new name is stored before the loads, since the reloaded editor reads it. Going from an
    // empty name to "Map_A" loads and returns true; the next call with "Map_A" swaps equal names
    // and returns false.
    if (std::exchange(world.Get<MapToolShareInfo>().m_strMapSceneName, strSceneName) == strSceneName) return false;
    // Both arrive in one frame, so that the editor's first frame comes before any of the map's.
    world.GetScenes().Load(ToolDefine::kMapToolScene);
    world.GetScenes().Load(strSceneName, engine::SceneMode::Add);
    return true;
}

void MapToolManager::QuietMap() {
    // Walks a copy of the root list, so switching nodes off cannot disturb the loop.
    for (engine::Node* root : std::vector(engine::TheWorld().Roots())) {
        if (root == &GetNode().Root()) continue;
        for (auto* screen : root->GetAllBelow<engine::WidgetRoot>()) screen->GetNode().SetActive(false);
        // Components with an engine:: type name stay on, so the map is still drawn and still takes
        // the rays that MapToolUnitManager casts; cameras are the exception.
        for (auto* component : root->GetAllBelow<engine::Component>())
            if (!component->TypeName().starts_with("engine::") || dynamic_cast<engine::Camera*>(component))
                component->SetEnabled(false);
    }
}

void MapToolManager::ShowLevel() {
    const auto level = LevelInfoManager::Instance()->GetLevelInfo();
    if (OpenMap(level->m_strSceneName)) return;
    // The markers first, since the windows select a group among them.
    m_UnitManager.CreateUnits(*level);
    m_ToolUIManager->SetLevelInfo(level);
}

// Catches only DataError; any other exception passes through to the caller.
bool MapToolManager::Attempt(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const engine::DataError& error) {
        m_ToolUIManager->OpenMessageBox(error.what());
        return false;
    }
}

void MapToolManager::OnNewLevel(const std::string& strLevelName, const std::string& strSceneName) {
    // The extension is added here, while opening and saving use the file name from the list as it
    // stands.
    if (!Attempt([&] { LevelInfoToolManager::NewStageLevelInfo(strLevelName + ".xml", strSceneName); })) return;
    m_ToolUIManager->LoadFileList();
    ShowLevel();
}

void MapToolManager::OnOpenLevel(const stFileItem& fileInfo) {
    if (Attempt([&] { LevelInfoToolManager::LoadStageLevelInfo(fileInfo.strFileName); })) ShowLevel();
}

void MapToolManager::OnSaveLevelInfo(const stFileItem& fileInfo) {
    if (Attempt([&] { LevelInfoToolManager::SaveStageLevelInfo(fileInfo.strFileName); }))
        m_ToolUIManager->OpenMessageBox(fileInfo.strFileName + " 저장 하였습니다.");
}

}  // namespace CorvaneTool
