#pragma once

#include "tools/framework/CheckerKeyState.h"
#include "tools/framework/ToolCamera.h"
#include "tools/map/markers/ToolObject.h"
#include "tools/map/markers/ToolObjectUnit.h"

namespace CorvaneTool {

/// The templates of the markers. The first of `m_objUnit` stands for unit 1.
struct MarkerTemplates {
    void Describe(engine::Fields& fields);

    engine::Handle<engine::Node> m_objSelectRing;
    engine::Handle<GroupObject> m_objGroup;
    std::vector<engine::Handle<ToolObjectUnit>> m_objUnit;
};

/// Shows the current level as markers, and lets the mouse select, move and turn them.
class MapToolUnitManager : public engine::Tracked {
public:
    void Init(ToolCamera* toolCamera, const MarkerTemplates& templates);
    /// Replaces all markers.
    void CreateUnits(const StageLevelInfo& levelInfo);
    /// Puts a new spawn where the selected group's marker is.
    void OnCreateUnit(const std::shared_ptr<Spawn>& spawnData);
    /// Its marker goes to the ground in the middle of the view.
    void AddGroup(const std::shared_ptr<SpawnGroup>& group);
    void DelGroup(int nGroupIndex);
    void SelectGroup(int nGroupIndex);
    void DelSelectUnit();
    void ChangeUnitScale(float fScale);
    void ChangeEditState(EditState editState) { m_EditState = editState; }
    /// The first marker with that number; none when there is none.
    ToolObjectUnit* GetUnit(int nTUID) const;

    /// These two run each frame.
    void UpdateEnemyTarget();
    void UpdateKeyDown();

private:
    void RefreshGroupList(const StageLevelInfo& levelInfo);
    void CreateGroup(const std::shared_ptr<SpawnGroup>& group, const engine::Vec3& vPos);
    void CreateUnit(const std::shared_ptr<Spawn>& spawnData);
    void DelUnitAll();
    void DelUnit(ToolObjectUnit* toolUnit);
    void AllUnSelectUnit();
    void SelectUnit(ToolObjectUnit* toolUnit);
    /// Every marker with that number.
    void SelectUnit(int nTUID);
    std::vector<ToolObjectUnit*> UnitsOf(const SpawnGroup& group) const;

    /// Follows the left button; true while it drags.
    bool UpdateTouch();
    void TurnSelected();
    void MoveSelected();
    void OnClick();
    void UpdateUnitPosition();
    /// The first group that holds the spawn takes in its spawns again.
    void UpdateGroup(int nTUID);
    void UpdateUnitDirection();

    engine::Handle<ToolCamera> m_getToolCamera;
    MarkerTemplates m_templates;
    engine::Handle<engine::Node> m_objToolUnit;
    std::vector<engine::Handle<ToolObjectUnit>> m_listAll, m_listSelect;
    std::vector<engine::Handle<GroupObject>> m_listGroupIndicate;
    engine::Handle<GroupObject> m_selectGroup;
    TouchState m_TouchState = TS_NONE;
    EditState m_EditState = EDIT_MOVE;
    /// This drag has moved or turned the selection.
    bool m_bEditting = false;
    /// The ground under the pointer at the drag's last step.
    std::optional<engine::Vec3> m_vPrePosition;
    float m_fRadiansRotY = -engine::kPi / 2;
};

}  // namespace CorvaneTool
