/*
 * Edits the spawn groups of the open level, the links between them and their spawns, and switches
 * the edit mode. The group list and the add window report to this class through listeners set in
 * Init. Changes go straight into the shared level, and the manager is told of new and deleted
 * groups and of new spawns. Most edits act on m_selectGroup, which is null until a group is
 * selected and again after one is deleted. Groups are known by number, and the code keeps those
 * numbers running from 1 without gaps.
 */
#include "tools/map/windows/MapToolUISpawnEditor.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "foundation/helpers/Extentions.h"
#include "ui/RUITools.h"

namespace CorvaneTool {

namespace {

// Takes out the first link to that number, and does nothing when there is none.
void RemoveLink(SpawnGroup& group, int nIndex) {
    const auto found = std::ranges::find(group.m_listNextIndex, nIndex);
    if (found != group.m_listNextIndex.end()) group.m_listNextIndex.erase(found);
}

}  // namespace

QUORVI_COMPONENT(ToolContolToggle);

void ToolContolToggle::Describe(engine::Fields& fields) {
    NUIToggle::Describe(fields);
    fields.Add("m_EditState", m_EditState);
    fields.Add("m_objInput", m_objInput);
}

void ToolContolToggle::ChangeToggle(bool bSelect) {
    NUIToggle::ChangeToggle(bSelect);
    // The mode's extra input is visible only while its button is the chosen one.
    RUITools::SetActive(m_objInput, bSelect);
}

QUORVI_COMPONENT(MapToolUISpawnEditor);

void MapToolUISpawnEditor::Describe(engine::Fields& fields) {
    fields.Add("m_GroupIndexList", m_GroupIndexList);
    fields.Add("m_AddSwapwnWindow", m_AddSwapwnWindow);
    fields.Add("m_inputScale", m_inputScale);
    fields.Add("m_btnControlToggle", m_btnControlToggle);
    fields.Operation("OpenAddSpawn", &MapToolUISpawnEditor::OpenAddSpawn);
    fields.Operation("DelSpawn", &MapToolUISpawnEditor::DelSpawn);
    fields.Operation("ChangeUnitScale", &MapToolUISpawnEditor::ChangeUnitScale);
    fields.Operation("SetTopView", &MapToolUISpawnEditor::SetTopView);
    fields.Operation("ChangeControlToggle", &MapToolUISpawnEditor::ChangeControlToggle);
}

void MapToolUISpawnEditor::Init(MapToolUIManager& ui) {
    // Must be set before the window opens, since OpenWindow reports the edit mode to the manager.
    m_UIManager = &ui;
    MapToolUIGroupIndexList& groups = *m_GroupIndexList;
    groups.Init();
    groups.OnAddGroup = {this, &MapToolUISpawnEditor::AddGroup};
    groups.OnDelGroup = {this, &MapToolUISpawnEditor::DelGroup};
    groups.OnSelectGroup = {this, &MapToolUISpawnEditor::SelectGroup};
    groups.OnDelGroupNext = {this, &MapToolUISpawnEditor::DelGroupNext};
    groups.m_AddGroupNextIndexList->OnSelectGroup = {this, &MapToolUISpawnEditor::SelectGroupNext};
    m_AddSwapwnWindow->CloseWindow();
    m_AddSwapwnWindow->OnAddSpawn = {this, &MapToolUISpawnEditor::AddSpawn};
    m_AddSwapwnWindow->SetSpawnUnitList();
}

void MapToolUISpawnEditor::OpenWindow() {
    UIBase::OpenWindow();
    // Each opening starts in move mode, whatever mode was on before.
    ChangeControlToggle(EDIT_MOVE);
}

void MapToolUISpawnEditor::SetLevelInfo(const std::shared_ptr<StageLevelInfo>& levelInfo) {
    m_levelInfo = levelInfo;
    // Lets go of the former level's group, so that no edit can reach it through this window.
    m_selectGroup = nullptr;
    RefreshGroupList();
    if (levelInfo->GetSpawnGroupCount() >= 2) SelectGroup(1);
}

void MapToolUISpawnEditor::OnFrame() {
    const CheckerKeyState& keys = *CheckerKeyState::Instance();
    // Delete is handled before the mouse test, so that test holds back only the mode keys W, E and
    // R.
    if (keys.m_KeyDown == engine::Key::Delete) DelSpawn();
    if (keys.m_MouseBtnUp != MBC_LEFT) return;
    if (keys.m_KeyDown == engine::Key::W) ChangeControlToggle(EDIT_MOVE);
    if (keys.m_KeyDown == engine::Key::E) ChangeControlToggle(EDIT_ROTATION);
    if (keys.m_KeyDown == engine::Key::R) ChangeControlToggle(EDIT_SCALE);
}

void MapToolUISpawnEditor::RefreshGroupList() {
    std::vector<int> numbers;
    for (const auto& group : m_levelInfo->m_listSpawnGroup) numbers.push_back(group->m_nIndex);
    m_GroupIndexList->SetData(std::move(numbers));
}

void MapToolUISpawnEditor::SelectGroup(int nIndex) {
    // One number picks both the list row and the group, which is why the group numbers must have
    // no gaps.
    m_GroupIndexList->SelectItemByIndex(nIndex);
    m_UIManager->SelectGroup(nIndex);
    m_selectGroup = m_levelInfo->GetSpawnGroup(nIndex);
    if (m_selectGroup) m_GroupIndexList->SetGroupNextIndex(*m_selectGroup);
}

void MapToolUISpawnEditor::AddGroup() {
    const auto group = std::make_shared<SpawnGroup>();
    // Relies on the numbers running from 1 to the count: with three groups, the new one becomes 4.
    group->m_nIndex = m_levelInfo->GetSpawnGroupCount() + 1;
    m_levelInfo->m_listSpawnGroup.push_back(group);
    m_UIManager->AddGroup(group);
    // The rows are rebuilt first, so that the new group has one to select.
    RefreshGroupList();
    SelectGroup(group->m_nIndex);
}

void MapToolUISpawnEditor::DelGroup() {
    if (!m_selectGroup) return m_UIManager->OpenMessageBox("그룹을 선택을 하세요.");
    const int deleted = m_selectGroup->m_nIndex;
    // Raised before anything changes, so listeners can still find the group under its old number.
    m_UIManager->DelGroup(deleted);
    // The exchange hands over the pointer to erase and clears the selection in one step.
    std::erase(m_levelInfo->m_listSpawnGroup, std::exchange(m_selectGroup, nullptr));
    for (const auto& group : m_levelInfo->m_listSpawnGroup) {
        // The link must go before the others are lowered. If group 2 is deleted, a link to 3
        // becomes 2 and would otherwise be taken for a link to the deleted group. Links 2, 3 and 4
        // thus end as 2 and 3, and groups 3 and 4 become 2 and 3.
        RemoveLink(*group, deleted);
        for (int& next : group->m_listNextIndex)
            if (next > deleted) --next;
        if (group->m_nIndex > deleted) --group->m_nIndex;
    }
    RefreshGroupList();
}

void MapToolUISpawnEditor::SelectGroupNext(int nIndex) {
    if (!m_selectGroup) return;
    m_selectGroup->m_listNextIndex.push_back(nIndex);
    m_GroupIndexList->SetGroupNextIndex(*m_selectGroup);
}

void MapToolUISpawnEditor::DelGroupNext(int nIndex) {
    if (!m_selectGroup) return;
    RemoveLink(*m_selectGroup, nIndex);
    m_GroupIndexList->SetGroupNextIndex(*m_selectGroup);
}

void MapToolUISpawnEditor::AddSpawn(const std::shared_ptr<Spawn>& addSpawn) {
    if (!m_selectGroup) return m_UIManager->OpenMessageBox("그룹을 먼저 선택하세요");
    m_selectGroup->m_listSpawn.push_back(addSpawn);
    // In every group, since a deleted one leaves numbers behind that this one could otherwise repeat.
    for (const auto& group : m_levelInfo->m_listSpawnGroup)
        for (int i = 0; i < group->GetSpawnCount(); ++i)
            group->m_listSpawn[i]->m_nIndex = Spawn::NumberOf(group->m_nIndex, i);
    // Raised after the numbering, so that listeners see the spawn's final number.
    m_UIManager->AddSpawn(addSpawn);
    m_AddSwapwnWindow->CloseWindow();
}

void MapToolUISpawnEditor::ChangeUnitScale() {
    m_UIManager->ChangeUnitScale(Extentions::ToFloat(m_inputScale->GetValue()));
}

void MapToolUISpawnEditor::ChangeControlToggle(EditState state) {
    // Exactly the buttons of the given mode are switched on and the rest off, so the modes exclude
    // one another.
    for (ToolContolToggle* toggle : m_btnControlToggle) toggle->ChangeToggle(toggle->m_EditState == state);
    m_UIManager->EditControl(state);
}

}  // namespace CorvaneTool
