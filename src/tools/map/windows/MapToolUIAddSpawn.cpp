/*
 * Fills the unit picker and turns the chosen row and the typed scale into a new Spawn.
 * SetSpawnUnitList adds a row for each slot, and OnOK, which SelectItem also runs, hands the
 * record to OnAddSpawn.
 */
#include "tools/map/windows/MapToolUIAddSpawn.h"

#include "engine/scene/Fields.h"
#include "foundation/helpers/Extentions.h"

namespace CorvaneTool {

QUORVI_COMPONENT(ToolUIUnitItem);

void ToolUIUnitItem::Describe(engine::Fields& fields) {
    UIListItemBase::Describe(fields);
    fields.Add("m_spriteIcon", m_spriteIcon);
}

void ToolUIUnitItem::SetData(const stUnitItem& item) {
    m_nUnitIndex = item.m_nIndex;
    m_spriteIcon->SetSpriteName(item.m_strIcon);
}

QUORVI_COMPONENT(MapToolUIAddSpawn);

void MapToolUIAddSpawn::Describe(engine::Fields& fields) {
    ToolUIListBase::Describe(fields);
    fields.Add("m_inputScale", m_inputScale);
    fields.Operation("OnOK", &MapToolUIAddSpawn::OnOK);
}

void MapToolUIAddSpawn::SetSpawnUnitList() {
    // MapToolUnitManager::CreateUnit checks these numbers against its marker templates, so a slot
    // without a template there gets no marker.
    constexpr stUnitItem kUnits[] = {{1, "obj_2"}, {2, "obj_4"}, {3, "obj_1"}, {4, "obj_3"}, {5, "obj_5"}};
    for (const stUnitItem& unit : kUnits)
        if (auto* row = dynamic_cast<ToolUIUnitItem*>(AddRow(std::to_string(unit.m_nIndex)))) row->SetData(unit);
}

void MapToolUIAddSpawn::OpenWindow() {
    ToolUIListBase::OpenWindow();
    m_inputScale->SetValue("1");
}

void MapToolUIAddSpawn::OnOK() {
    const auto* row = dynamic_cast<ToolUIUnitItem*>(GetItem(m_nSelectItemIndex));
    // A null item casts to null as well, and then no spawn is made.
    if (!row) return;
    const auto spawn = std::make_shared<Spawn>();
    spawn->m_nUnitIndex = row->GetData();
    spawn->m_fScale = Extentions::ToFloat(m_inputScale->GetValue());
    spawn->m_vDir = engine::kForward;
    // The position is still unset; MapToolUnitManager::OnCreateUnit takes it from the selected
    // group's marker.
    OnAddSpawn(spawn);
}

}  // namespace CorvaneTool
