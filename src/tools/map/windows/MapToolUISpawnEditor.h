#pragma once

#include "tools/map/windows/MapToolUIAddSpawn.h"
#include "tools/map/windows/MapToolUIGroupIndexList.h"
#include "ui/controls/NUIToggle.h"

namespace CorvaneTool {

/// The button of one edit mode.
class ToolContolToggle : public NUIToggle {
public:
    void Describe(engine::Fields& fields) override;
    void ChangeToggle(bool bSelect) override;

    EditState m_EditState = EDIT_MOVE;

private:
    /// Shown while the mode is on.
    engine::Handle<engine::Node> m_objInput;
};

/// Edits a level's groups, their links and their spawns, and chooses what the mouse does.
class MapToolUISpawnEditor : public UIBase {
public:
    void Describe(engine::Fields& fields) override;
    void Init(MapToolUIManager& ui);
    void OpenWindow() override;
    void SetLevelInfo(const std::shared_ptr<StageLevelInfo>& levelInfo);

    void SelectGroup(int nIndex);
    void AddGroup();
    /// The spawns of later groups keep their numbers.
    void DelGroup();
    void SelectGroupNext(int nIndex);
    void DelGroupNext(int nIndex);
    void AddSpawn(const std::shared_ptr<Spawn>& addSpawn);

private:
    void OnFrame() override;
    void RefreshGroupList();
    void OpenAddSpawn() { m_AddSwapwnWindow->OpenWindow(); }
    void DelSpawn() { m_UIManager->DelSapwn(); }
    void ChangeUnitScale();
    void SetTopView() { m_UIManager->TopView(); }
    void ChangeControlToggle(EditState state);

    engine::Handle<MapToolUIManager> m_UIManager;
    std::shared_ptr<StageLevelInfo> m_levelInfo;
    std::shared_ptr<SpawnGroup> m_selectGroup;
    engine::Handle<MapToolUIGroupIndexList> m_GroupIndexList;
    engine::Handle<MapToolUIAddSpawn> m_AddSwapwnWindow;
    engine::Handle<engine::TextInput> m_inputScale;
    std::vector<engine::Handle<ToolContolToggle>> m_btnControlToggle;
};

}  // namespace CorvaneTool
