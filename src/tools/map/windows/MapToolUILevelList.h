#pragma once

#include "tools/framework/ToolUIListBase.h"
#include "tools/map/windows/MapToolUIManager.h"

namespace CorvaneTool {

/// The maps that a new level may lie in.
class MapToolUIMapList : public ToolUIListBase {
public:
    void SelectItem() override { ShowListBox(false); }
};

/// Asks for the name and the map of a new level.
class MapToolUINewLevel : public UIBase {
public:
    void Describe(engine::Fields& fields) override;
    void OpenWindow() override;

    engine::Handle<MapToolUIMapList> m_MapList;
    engine::Handle<engine::TextInput> m_inputNewLevel, m_inputSelectMap;
};

/// Finds, opens, saves and makes level files.
class MapToolUILevelList : public ToolUIListBase {
public:
    void Describe(engine::Fields& fields) override;
    using ToolUIListBase::Init;
    void Init(MapToolUIManager& ui);
    void SetMapList(const std::vector<stFileItem>& levels, const std::vector<stFileItem>& maps);
    void SetLevelInfo(const StageLevelInfo& levelInfo);
    void SelectItem() override;

private:
    void SearchLevel();
    /// Lists the levels whose names hold the text, in any case.
    void SearchLevelName(const std::string& strSearch);
    void SelectOpenLevel();
    stFileItem GetFileInfo(const std::string& strName) const;
    void OnSaveLevel();
    void OpenNewLevel() { m_NewLevel->OpenWindow(); }
    void OnNewLevelOK();
    void OnNewLevelCancle() { m_NewLevel->CloseWindow(); }

    engine::Handle<MapToolUIManager> m_UIManager;
    std::vector<stFileItem> m_listLevelFileName;
    std::string m_strOpenLevel;
    engine::Handle<engine::TextInput> m_inputSearch;
    engine::Handle<MapToolUINewLevel> m_NewLevel;
};

}  // namespace CorvaneTool
