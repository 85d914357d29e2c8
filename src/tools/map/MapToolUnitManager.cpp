/*
 * Keeps markers for the level's groups and spawns, and turns mouse drags into edits of the level.
 * Markers and records are matched by spawn number, so m_TUID must follow each renumbering. Each
 * frame UpdateEnemyTarget reads the button through UpdateTouch: while it is held, only the
 * selected markers turn or move, and on release the result goes to LevelInfoToolManager.
 * m_listSelect refers to markers that m_listAll also holds, so it is emptied before any of them is
 * destroyed. Init has to come first, as it supplies the camera, the templates and the parent node.
 */
#include "tools/map/MapToolUnitManager.h"

#include <algorithm>

#include "engine/collision/Casts.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "tools/map/LevelInfoToolManager.h"

namespace CorvaneTool {

namespace {

constexpr float kRayLength = 3000;

std::optional<engine::Vec3> GroundAlong(const engine::Ray& ray) {
    const auto hit = engine::CastRay(ray, kRayLength, {"Ground Collision"});
    return hit ? std::optional(hit->point) : std::nullopt;
}

engine::Vec3 OnGround(engine::Vec3 point) {
    // So long a ray is not exact, and its error must not find its way into a file that was only opened.
    constexpr float kDrop = 1000, kTolerance = 0.001f;
    // The ray starts 1000 above the point and is 3000 long: for y = 5 it runs from 1005 down to
    // -1995. Ground at 5.0004 leaves the point alone, ground at 5.2 lifts it to 5.2, and no hit
    // changes nothing.
    const auto ground = GroundAlong({point + engine::kUp * kDrop, -engine::kUp});
    if (ground && std::abs(ground->y - point.y) > kTolerance) point.y = ground->y;
    return point;
}

}  // namespace

void MarkerTemplates::Describe(engine::Fields& fields) {
    fields.Add("m_objSelectRing", m_objSelectRing);
    fields.Add("m_objGroup", m_objGroup);
    fields.Add("m_objUnit", m_objUnit);
}

void MapToolUnitManager::Init(ToolCamera* toolCamera, const MarkerTemplates& templates) {
    m_getToolCamera = toolCamera;
    m_templates = templates;
    m_objToolUnit = engine::TheWorld().FindNode("Spawn");
}

void MapToolUnitManager::CreateUnits(const StageLevelInfo& levelInfo) {
    DelUnitAll();
    RefreshGroupList(levelInfo);
    for (const auto& group : levelInfo.m_listSpawnGroup)
        for (const auto& spawn : group->m_listSpawn) CreateUnit(spawn);
}

void MapToolUnitManager::RefreshGroupList(const StageLevelInfo& levelInfo) {
    m_selectGroup = nullptr;
    for (GroupObject* marker : std::exchange(m_listGroupIndicate, {})) marker->GetNode().DestroyNow();
    for (const auto& group : levelInfo.m_listSpawnGroup) CreateGroup(group, {});
}

void MapToolUnitManager::CreateGroup(const std::shared_ptr<SpawnGroup>& group, const engine::Vec3& vPos) {
    GroupObject& marker = engine::Instantiate(*m_templates.m_objGroup);
    marker.m_SpawnGourp = group;
    marker.GetNode().SetPosition(vPos);
    // Moves the marker to the middle of the group's spawns, so vPos lasts only for a group that
    // has none.
    marker.Enclose();
    marker.SetSelect(false);
    marker.GetNode().SetActive(false);
    m_listGroupIndicate.emplace_back(&marker);
}

void MapToolUnitManager::CreateUnit(const std::shared_ptr<Spawn>& spawnData) {
    // Unit numbers count from 1: with five templates 1 to 5 pass, and 5 takes element 4. Any other
    // spawn stays in the record without a marker.
    if (spawnData->m_nUnitIndex < 1 || spawnData->m_nUnitIndex > std::ssize(m_templates.m_objUnit)) return;
    // Written back to the shared record, so the next save carries the corrected height.
    spawnData->m_vPos = OnGround(spawnData->m_vPos);

    ToolObjectUnit& unit = engine::Instantiate(*m_templates.m_objUnit[spawnData->m_nUnitIndex - 1], m_objToolUnit);
    unit.GetNode().SetActive(true);
    unit.SetPosition(spawnData->m_vPos);
    unit.SetDirection(spawnData->m_vDir);
    unit.SetScale(spawnData->m_fScale);
    unit.SetText(engine::ToText(spawnData->m_nUnitIndex));
    unit.m_TUID = spawnData->m_nIndex;
    unit.m_Spawn = spawnData;
    // Must be set before the selection calls below, since SetSelect switches this ring.
    unit.m_objSelect = &engine::Instantiate(*m_templates.m_objSelectRing, &unit.GetNode());
    m_listAll.emplace_back(&unit);
    // Leaves the new marker as the whole selection; after CreateUnits that is the last one drawn.
    AllUnSelectUnit();
    SelectUnit(&unit);
}

void MapToolUnitManager::OnCreateUnit(const std::shared_ptr<Spawn>& spawnData) {
    // Adding a spawn has renumbered them all.
    for (ToolObjectUnit* unit : m_listAll) unit->m_TUID = unit->m_Spawn->m_nIndex;
    // The numbers above are refreshed even with no group selected, when the new spawn gets no
    // marker.
    if (!m_selectGroup) return;
    spawnData->m_vPos = m_selectGroup->GetNode().Position();
    CreateUnit(spawnData);
}

void MapToolUnitManager::AddGroup(const std::shared_ptr<SpawnGroup>& group) {
    CreateGroup(
        group, GroundAlong({m_getToolCamera->GetPosition(), m_getToolCamera->GetDirection()}).value_or(engine::Vec3()));
}

std::vector<ToolObjectUnit*> MapToolUnitManager::UnitsOf(const SpawnGroup& group) const {
    std::vector<ToolObjectUnit*> units;
    for (const auto& spawn : group.m_listSpawn)
        if (ToolObjectUnit* unit = GetUnit(spawn->m_nIndex)) units.push_back(unit);
    return units;
}

// Removes only markers; the group's record is not changed here. Unselecting comes first because
// DelUnit leaves m_listSelect alone. A number without a marker just clears the selection.
void MapToolUnitManager::DelGroup(int nGroupIndex) {
    AllUnSelectUnit();
    const auto found = std::ranges::find(m_listGroupIndicate, nGroupIndex,
                                         [](GroupObject* marker) { return marker->m_SpawnGourp->m_nIndex; });
    if (found == m_listGroupIndicate.end()) return;
    for (ToolObjectUnit* unit : UnitsOf(*(*found)->m_SpawnGourp)) DelUnit(unit);
    m_selectGroup = nullptr;
    (*found)->GetNode().DestroyNow();
    m_listGroupIndicate.erase(found);
}

void MapToolUnitManager::SelectGroup(int nGroupIndex) {
    AllUnSelectUnit();
    for (GroupObject* marker : m_listGroupIndicate) {
        const bool chosen = marker->m_SpawnGourp->m_nIndex == nGroupIndex;
        marker->GetNode().SetActive(chosen);
        if (!chosen) continue;
        m_selectGroup = marker;
        for (const auto& spawn : marker->m_SpawnGourp->m_listSpawn) SelectUnit(spawn->m_nIndex);
        m_getToolCamera->SetCameraPosition(marker->GetNode().Position(), 0);
    }
}

void MapToolUnitManager::DelSelectUnit() {
    // The selection is emptied before the loop, so it never holds a destroyed marker. The record
    // is removed first, as its number is read from the marker.
    for (ToolObjectUnit* unit : std::exchange(m_listSelect, {})) {
        LevelInfoToolManager::DelSpawnUnit(unit->m_TUID);
        DelUnit(unit);
    }
}

void MapToolUnitManager::ChangeUnitScale(float fScale) {
    // Marker and record change together here, unlike in a drag, which writes the record on
    // release.
    for (ToolObjectUnit* unit : m_listSelect) {
        unit->SetScale(fScale);
        LevelInfoToolManager::SetSpawnScale(unit->m_TUID, fScale);
    }
}

ToolObjectUnit* MapToolUnitManager::GetUnit(int nTUID) const {
    for (ToolObjectUnit* unit : m_listAll)
        if (unit->m_TUID == nTUID) return unit;
    return nullptr;
}

void MapToolUnitManager::DelUnitAll() {
    m_listSelect.clear();
    for (ToolObjectUnit* unit : std::exchange(m_listAll, {})) unit->GetNode().DestroyNow();
}

void MapToolUnitManager::DelUnit(ToolObjectUnit* toolUnit) {
    std::erase(m_listAll, toolUnit);
    toolUnit->GetNode().DestroyNow();
}

void MapToolUnitManager::AllUnSelectUnit() {
    m_listSelect.clear();
    for (ToolObjectUnit* unit : m_listAll) unit->SetSelect(false);
}

void MapToolUnitManager::SelectUnit(ToolObjectUnit* toolUnit) {
    m_listSelect.emplace_back(toolUnit);
    toolUnit->SetSelect(true);
}

void MapToolUnitManager::SelectUnit(int nTUID) {
    for (ToolObjectUnit* unit : m_listAll)
        if (unit->m_TUID == nTUID) SelectUnit(unit);
}

void MapToolUnitManager::UpdateEnemyTarget() {
    // A drag goes on over a window, or one that ended there would be missing from the next save.
    if (m_TouchState != TS_DOWN && CheckerKeyState::IsPointerOverWindow()) return;
    if (!UpdateTouch()) return;
    if (m_EditState == EDIT_ROTATION) TurnSelected();
    if (m_EditState == EDIT_MOVE) MoveSelected();
}

bool MapToolUnitManager::UpdateTouch() {
    const CheckerKeyState& keys = *CheckerKeyState::Instance();
    if (keys.m_LeftAltKeyDown) return false;
    // Kept to notice the frame of release: only a change from TS_DOWN commits an edit, and later
    // frames, with TS_UP on both sides, commit nothing.
    const TouchState previous = m_TouchState;
    if (keys.m_MouseBtnDown == MBC_LEFT) m_TouchState = TS_DOWN;
    if (keys.m_MouseBtnUp == MBC_LEFT) m_TouchState = TS_UP;
    if (m_TouchState == TS_DOWN) return true;

    if (previous == TS_DOWN && m_EditState == EDIT_ROTATION) UpdateUnitDirection();
    // In move mode a press whose ground point never changed counts as a click; otherwise the
    // positions are written.
    if (previous == TS_DOWN && m_EditState == EDIT_MOVE) m_bEditting ? UpdateUnitPosition() : OnClick();
    m_bEditting = false;
    m_vPrePosition.reset();
    return false;
}

void MapToolUnitManager::TurnSelected() {
    const float axis = CheckerKeyState::MouseAxes().x;
    if (axis == 0) return;
    m_bEditting = true;
    // The angle carries over from one drag to the next and is shared, so all selected units end up
    // facing the same way.
    m_fRadiansRotY -= axis * engine::DeltaTime() * ToolCamera::kRadiansPerSecond;
    for (ToolObjectUnit* unit : m_listSelect) unit->SetDirection(ToolCamera::DirectionOf(m_fRadiansRotY, 0));
}

void MapToolUnitManager::MoveSelected() {
    const auto ground = GroundAlong(m_getToolCamera->RayThroughPointer());
    if (!ground) return;
    // The first step of a drag has no earlier point and yields zero. After that, ground going from
    // x = 10 to x = 12 moves every selected marker by 2.
    const engine::Vec3 delta = *ground - std::exchange(m_vPrePosition, ground).value_or(*ground);
    if (delta == engine::Vec3()) return;
    m_bEditting = true;
    for (ToolObjectUnit* unit : m_listSelect) unit->SetPosition(OnGround(unit->GetPosition() + delta));
}

void MapToolUnitManager::OnClick() {
    // Cleared before the cast, so a click that hits no unit leaves nothing selected.
    AllUnSelectUnit();
    const auto hit = engine::CastRay(m_getToolCamera->RayThroughPointer(), kRayLength, {"Default"});
    if (auto* unit = hit ? hit->node->Get<ToolObjectUnit>() : nullptr) SelectUnit(unit);
}

void MapToolUnitManager::UpdateUnitPosition() {
    for (ToolObjectUnit* unit : m_listSelect) {
        // The record must have the new position before UpdateGroup, as Enclose works from the
        // records.
        LevelInfoToolManager::SetSpawnPosition(unit->m_TUID, unit->GetPosition());
        UpdateGroup(unit->m_TUID);
    }
}

void MapToolUnitManager::UpdateGroup(int nTUID) {
    const auto holds = [nTUID](GroupObject* marker) {
        return std::ranges::count(marker->m_SpawnGourp->m_listSpawn, nTUID, &Spawn::m_nIndex) > 0;
    };
    const auto found = std::ranges::find_if(m_listGroupIndicate, holds);
    if (found != m_listGroupIndicate.end()) (*found)->Enclose();
}

void MapToolUnitManager::UpdateUnitDirection() {
    for (ToolObjectUnit* unit : m_listSelect)
        LevelInfoToolManager::SetSpawnDirection(unit->m_TUID, unit->GetDirection());
}

void MapToolUnitManager::UpdateKeyDown() {
    constexpr float kCloseDistance = 5;
    if (CheckerKeyState::Instance()->m_KeyDown == engine::Key::Z && m_listSelect.size() == 1)
        m_getToolCamera->SetCameraPosition(m_listSelect[0]->GetPosition(), kCloseDistance);
}

}  // namespace CorvaneTool
