/*
 * Declares the meeting point between the map editor's windows and the code that carries out their
 * requests. A window calls a method here, and the method passes its arguments unchanged to the
 * matching listener, so the windows need not know who does the work. In the other direction,
 * SetLevelInfo spreads a level to the windows. The manager holds no level itself; it only passes
 * on the shared pointer.
 */
#pragma once

#include "foundation/CorvaneEventListener.h"
#include "player/levels/StageLevelInfo.h"
#include "tools/framework/CheckerKeyState.h"
#include "tools/framework/FileTool.h"
#include "tools/framework/ToolCamera.h"
#include "tools/framework/ToolUIMessage.h"

namespace CorvaneTool {

// Declared only, because MapToolUILevelList.h includes this header and the two cannot include each
// other. Code that calls into these four windows therefore belongs in the .cpp file.
class MapToolUILevelList;
class MapToolUIMapLevelInfo;
class MapToolUIOption;
class MapToolUISpawnEditor;

using CorvaneEventListenerFileInfo = engine::Listener<void(const stFileItem&)>;
using CorvaneEventListenerSpawnGroupParam = engine::Listener<void(const std::shared_ptr<SpawnGroup>&)>;
using CorvaneEventListenerSapwnParam = engine::Listener<void(const std::shared_ptr<Spawn>&)>;
using CorvaneEventListenerEditControlParam = engine::Listener<void(EditState)>;

/// The hub of the map editor's windows, which raise its events to ask for edits.
class MapToolUIManager : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    void Init(ToolCamera& camera);
    /// Lists the levels, maps and music afresh.
    void LoadFileList();
    // Takes a level that must not be null, since it is dereferenced at once.
    void SetLevelInfo(const std::shared_ptr<StageLevelInfo>& levelInfo);
    void OpenOption();
    /// The windows' requests, each raised as the event of the same meaning.
    void OpenMap(const stFileItem& fileInfo) { OnOpenLevel(fileInfo); }
    void SaveLevelInfo(const stFileItem& fileInfo) { OnSaveLevelInfo(fileInfo); }
    // str1 is the new level's name and str2 the bare name of its map.
    void NewLevel(const std::string& str1, const std::string& str2) { OnNewLevel(str1, str2); }
    void SelectGroup(int nIndex) { OnSelectGroup(nIndex); }
    void AddGroup(const std::shared_ptr<SpawnGroup>& group) { OnAddGroup(group); }
    // The spawn editor calls this while the group is still in the level under its old number,
    // before the later groups move down.
    void DelGroup(int nIndex) { OnDelGroup(nIndex); }
    // By the time the spawn editor calls this, the spawn is in its group and has its number.
    void AddSpawn(const std::shared_ptr<Spawn>& spawn) { OnAddSpawn(spawn); }
    void DelSapwn() { OnDelSpawn(); }
    void EditControl(EditState state) { OnEditControl(state); }
    void ChangeUnitScale(float fScale) { OnChangeUnitScale(fScale); }
    void TopView() { OnTopView(); }
    void OpenMessageBox(const std::string& strDecription) { m_MessageBox->ShowMessageBox(strDecription); }

    CorvaneEventListenerStringStringParam OnNewLevel;
    CorvaneEventListenerFileInfo OnOpenLevel, OnSaveLevelInfo;
    CorvaneEventListenerIntParam OnSelectGroup, OnDelGroup;
    CorvaneEventListenerSpawnGroupParam OnAddGroup;
    CorvaneEventListenerSapwnParam OnAddSpawn;
    CorvaneEventListener OnDelSpawn, OnTopView;
    CorvaneEventListenerEditControlParam OnEditControl;
    CorvaneEventListenerfloatParam OnChangeUnitScale;

private:
    void InitWindow();

    engine::Handle<MapToolUILevelList> m_LevelList;
    engine::Handle<MapToolUIMapLevelInfo> m_LevelInfo;
    engine::Handle<MapToolUISpawnEditor> m_SpawnEditor;
    engine::Handle<MapToolUIOption> m_Option;
    engine::Handle<ToolUIMessage> m_MessageBox;
};

}  // namespace CorvaneTool
