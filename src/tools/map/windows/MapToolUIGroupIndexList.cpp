/*
 * Shows the level's groups and, for one of them, the groups that follow it. SetData fills the main
 * list and clears the links; SetGroupNextIndex then draws an icon for each link and offers the
 * remaining groups in a second list. The code here changes no record itself: it raises events such
 * as OnSelectGroup and OnDelGroupNext with the group number taken from a row or an icon.
 */
#include "tools/map/windows/MapToolUIGroupIndexList.h"

#include <algorithm>

#include "engine/scene/Fields.h"
#include "foundation/helpers/Extentions.h"

namespace CorvaneTool {

QUORVI_COMPONENT(MapToolUIGroupNextIndexList);

void MapToolUIGroupNextIndexList::SelectItem() {
    OnSelectGroup(Extentions::ToInt(SelectedName()));
    ShowListBox(false);
}

QUORVI_COMPONENT(MapToolUIGroupNextIcon);

void MapToolUIGroupNextIcon::Describe(engine::Fields& fields) {
    fields.Add("m_label", m_label);
    fields.Add("m_sprite", m_sprite);
    fields.Operation("OnClickSelect", &MapToolUIGroupNextIcon::OnClickSelect);
}

void MapToolUIGroupNextIcon::SetInfo(CorvaneEventListenerNextSpawnGroupIconParam listener, int nIndex) {
    OnSelectItem = std::move(listener);
    m_nIndex = nIndex;
    m_label->SetText(std::to_string(nIndex));
    OnSelect(false);
}

QUORVI_COMPONENT(MapToolUIGroupIndexList);

void MapToolUIGroupIndexList::Describe(engine::Fields& fields) {
    ToolUIListBase::Describe(fields);
    fields.Add("m_objGroupNextIndex", m_objGroupNextIndex);
    fields.Add("m_iconTemplate", m_iconTemplate);
    fields.Add("m_AddGroupNextIndexList", m_AddGroupNextIndexList);
    fields.Operation("OnClickAddGroupNextIndex", &MapToolUIGroupIndexList::OnClickAddGroupNextIndex);
    fields.Operation("OnClickDelGroupNextIndex", &MapToolUIGroupIndexList::OnClickDelGroupNextIndex);
    fields.Operation("OnClickDelGroup", &MapToolUIGroupIndexList::OnClickDelGroup);
}

void MapToolUIGroupIndexList::Init() {
    ToolUIListBase::Init();
    m_AddGroupNextIndexList->Init();
}

void MapToolUIGroupIndexList::SetData(std::vector<int> indexes) {
    m_listGroupIndex = std::move(indexes);
    // Row 0 is reserved for "Add", which SelectItem relies on: groups 1 and 2 become the rows Add,
    // 1, 2.
    std::vector<std::string> names{"Add"};
    for (const int number : m_listGroupIndex) names.push_back(std::to_string(number));
    SetRows(names);
    // The links were drawn for the earlier list of groups, and they stay empty until
    // SetGroupNextIndex runs.
    ClearLinks();
}

void MapToolUIGroupIndexList::SelectItem() {
    m_nSelectItemIndex == 0 ? OnAddGroup() : OnSelectGroup(Extentions::ToInt(SelectedName()));
    ShowListBox(false);
}

void MapToolUIGroupIndexList::ClearLinks() {
    for (MapToolUIGroupNextIcon* icon : std::exchange(m_listGroupNextIndex, {})) icon->GetNode().DestroyNow();
    m_AddGroupNextIndexList->SetRows({});
}

void MapToolUIGroupIndexList::SetGroupNextIndex(const SpawnGroup& group) {
    constexpr int kIconSpacing = 34;
    ClearLinks();
    for (const int number : group.m_listNextIndex) {
        MapToolUIGroupNextIcon& icon = engine::Instantiate(*m_iconTemplate, m_objGroupNextIndex);
        // Uses the count before this icon joins the list, so the icons stand at x = 0, 34, 68 and
        // so on.
        icon.GetNode().SetLocalPosition({kIconSpacing * m_listGroupNextIndex.size(), 0, 0});
        icon.GetNode().SetActive(true);
        icon.SetInfo({this, &MapToolUIGroupIndexList::SelectGroupNext}, number);
        m_listGroupNextIndex.emplace_back(&icon);
    }
    std::vector<std::string> unlinked;
    // Of groups 1, 2 and 3, group 1 with a link to 2 is offered only 3: the group itself and its
    // existing links are left out.
    for (const int number : m_listGroupIndex)
        if (number != group.m_nIndex && std::ranges::count(group.m_listNextIndex, number) == 0)
            unlinked.push_back(std::to_string(number));
    m_AddGroupNextIndexList->SetRows(unlinked);
}

void MapToolUIGroupIndexList::SelectGroupNext(MapToolUIGroupNextIcon* icon) {
    // Goes through all icons, so choosing one releases the one chosen before.
    for (MapToolUIGroupNextIcon* each : m_listGroupNextIndex) each->OnSelect(each == icon);
    m_selecGroupNext = icon;
}

void MapToolUIGroupIndexList::OnClickDelGroupNextIndex() {
    // Nothing happens until an icon has been chosen.
    if (m_selecGroupNext) OnDelGroupNext(m_selecGroupNext->GetIndex());
}

}  // namespace CorvaneTool
