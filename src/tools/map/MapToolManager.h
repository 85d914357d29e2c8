#pragma once

#include "tools/map/MapToolUnitManager.h"
#include "tools/map/windows/MapToolUIManager.h"

namespace CorvaneTool {

/// What outlasts a reload of the map editor's scene.
struct MapToolShareInfo {
    /// The map that is open beside it; empty when there is none.
    std::string m_strMapSceneName;
};

/// Runs the map editor: turns the windows' requests into edits of the level, its markers and its file.
class MapToolManager : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void OnNewLevel(const std::string& strLevelName, const std::string& strSceneName);
    void OnOpenLevel(const stFileItem& fileInfo);
    void OnSaveLevelInfo(const stFileItem& fileInfo);

    MapToolUnitManager m_UnitManager;

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void LinkUIEvent();
    /// Reloads the editor beside that map; false when the map is open already.
    static bool OpenMap(const std::string& strSceneName);
    /// Leaves of the map's scene only what is seen and hit, so that it starts no battle.
    void QuietMap();
    void ShowLevel();
    /// False when the step threw; the message box then says why.
    bool Attempt(const std::function<void()>& step);

    engine::Handle<ToolCamera> m_ToolCamera;
    engine::Handle<MapToolUIManager> m_ToolUIManager;
    MarkerTemplates m_markers;
};

}  // namespace CorvaneTool
