#pragma once

#include "engine/widgets/Label.h"
#include "player/levels/StageLevelInfo.h"
#include "tools/framework/ToolUIListBase.h"
#include "tools/framework/WindowFold.h"

namespace CorvaneTool {

/// The music files, of which a double click picks one.
class MapToolUISoundBGMList : public ToolUIListBase {
public:
    void SelectItem() override;
    /// The one handler of a chosen row: a new one replaces the last.
    void SetSelectEvent(CorvaneEventListenerStringParam selectEvent) { OnSelectBGM = std::move(selectEvent); }

    CorvaneEventListenerStringParam OnSelectBGM;
};

/// Shows a level's map, and chooses its music.
class MapToolUIMapLevelInfo : public UIBase {
public:
    void Describe(engine::Fields& fields) override;
    void Init();
    void SetLevelInfo(const std::shared_ptr<StageLevelInfo>& levelInfo);
    void SetSoundBGMList(const std::vector<stFileItem>& files) { m_SoundBGMList->SetFileRows(files); }

private:
    void OnFrame() override;
    void FoldingWindow(bool bFolding);
    void OnClickFoldingWindow() { FoldingWindow(!m_fold.IsFolding()); }
    void OnClickMainBGMList();
    void OnClickBossBGMList();
    void ToggleBGMList(engine::Label* label, float y, CorvaneEventListenerStringParam selectEvent);
    /// The level keeps the chosen music without its folder and extension.
    void OnSelectMainBGM(const std::string& strBGM);
    void OnSelectBossBGM(const std::string& strBGM);

    engine::Handle<engine::Node> m_objInfo;
    engine::Handle<MapToolUISoundBGMList> m_SoundBGMList;
    engine::Handle<engine::Label> m_labelMapName, m_labelMainBGM, m_labelBossBGM;
    std::shared_ptr<StageLevelInfo> m_LevelInfo;
    WindowFold m_fold{50};
};

}  // namespace CorvaneTool
