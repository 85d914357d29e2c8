/*
 * Lists the level files, narrows them by a search text and turns the user's choices into requests
 * to MapToolUIManager. Init has to run first, as it stores the manager that those requests go
 * through. SetMapList then keeps the full list of levels, from which a search refills the rows and
 * a chosen name is turned back into its file. The open level's name is kept apart from the rows,
 * so that its row can be found again whenever they change.
 */
#include "tools/map/windows/MapToolUILevelList.h"

#include <algorithm>

#include "engine/scene/Fields.h"

namespace CorvaneTool {

QUORVI_COMPONENT(MapToolUIMapList);

QUORVI_COMPONENT(MapToolUINewLevel);

void MapToolUINewLevel::Describe(engine::Fields& fields) {
    fields.Add("m_MapList", m_MapList);
    fields.Add("m_inputNewLevel", m_inputNewLevel);
    fields.Add("m_inputSelectMap", m_inputSelectMap);
}

void MapToolUINewLevel::OpenWindow() {
    UIBase::OpenWindow();
    m_MapList->ShowListBox(false);
}

QUORVI_COMPONENT(MapToolUILevelList);

void MapToolUILevelList::Describe(engine::Fields& fields) {
    ToolUIListBase::Describe(fields);
    fields.Add("m_inputSearch", m_inputSearch);
    fields.Add("m_NewLevel", m_NewLevel);
    fields.Operation("SearchLevel", &MapToolUILevelList::SearchLevel);
    fields.Operation("OnSaveLevel", &MapToolUILevelList::OnSaveLevel);
    fields.Operation("OpenNewLevel", &MapToolUILevelList::OpenNewLevel);
    fields.Operation("OnNewLevelOK", &MapToolUILevelList::OnNewLevelOK);
    fields.Operation("OnNewLevelCancle", &MapToolUILevelList::OnNewLevelCancle);
}

void MapToolUILevelList::Init(MapToolUIManager& ui) {
    Init();
    m_UIManager = &ui;
    m_NewLevel->m_MapList->Init();
    m_NewLevel->CloseWindow();
}

void MapToolUILevelList::SetMapList(const std::vector<stFileItem>& levels, const std::vector<stFileItem>& maps) {
    m_listLevelFileName = levels;
    // Of all the scenes, only those whose names hold "Map_" are offered for a new level.
    m_NewLevel->m_MapList->SetFileRows(maps, "Map_");
    SetFileRows(levels);
}

void MapToolUILevelList::SetLevelInfo(const StageLevelInfo& levelInfo) {
    m_strOpenLevel = levelInfo.m_strLevelInfoName;
    SelectOpenLevel();
}

void MapToolUILevelList::SelectOpenLevel() {
    const auto row =
        std::ranges::find(m_listItem, m_strOpenLevel, [](UIListItemBase* item) { return item->m_NameLabel->Text(); });
    // -1 selects no row, as when the search text leaves the open level out.
    SelectItemByIndex(row == m_listItem.end() ? -1 : (*row)->m_Index);
}

void MapToolUILevelList::SearchLevel() { SearchLevelName(m_inputSearch->GetValue()); }

void MapToolUILevelList::SearchLevelName(const std::string& strSearch) {
    ShowListBox(true);
    SetFileRows(m_listLevelFileName, strSearch);
    SelectOpenLevel();
}

void MapToolUILevelList::SelectItem() {
    ShowListBox(false);
    m_UIManager->OpenMap(GetFileInfo(SelectedName()));
}

stFileItem MapToolUILevelList::GetFileInfo(const std::string& strName) const {
    // Looks through the full list, not the rows, so the current search has no effect here. An
    // unknown name gives an empty item.
    const auto found = std::ranges::find(m_listLevelFileName, strName, &stFileItem::strFileName);
    return found == m_listLevelFileName.end() ? stFileItem{} : *found;
}

void MapToolUILevelList::OnSaveLevel() {
    if (m_nSelectItemIndex != -1) m_UIManager->SaveLevelInfo(GetFileInfo(SelectedName()));
}

void MapToolUILevelList::OnNewLevelOK() {
    m_NewLevel->CloseWindow();
    // The inputs are read after their window has closed. The map is passed on without its folder
    // and extension.
    m_UIManager->NewLevel(m_NewLevel->m_inputNewLevel->GetValue(),
                          std::string(engine::BareName(m_NewLevel->m_inputSelectMap->GetValue())));
}

}  // namespace CorvaneTool
