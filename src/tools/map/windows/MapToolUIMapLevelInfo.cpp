/*
 * Shows the open level's map and music, and lets the user change the main and the boss music. Both
 * choices share one list box, which is moved below the clicked label and given that label's
 * handler. The window keeps the level's shared pointer, so a choice is written straight into the
 * level that the rest of the editor uses. The body of the window can be folded away.
 */
#include "tools/map/windows/MapToolUIMapLevelInfo.h"

#include "engine/scene/Fields.h"

namespace CorvaneTool {

QUORVI_COMPONENT(MapToolUISoundBGMList);

void MapToolUISoundBGMList::SelectItem() {
    OnSelectBGM(SelectedName());
    ShowListBox(false);
}

QUORVI_COMPONENT(MapToolUIMapLevelInfo);

void MapToolUIMapLevelInfo::Describe(engine::Fields& fields) {
    m_fold.Describe(fields);
    fields.Add("m_objInfo", m_objInfo);
    fields.Add("m_SoundBGMList", m_SoundBGMList);
    fields.Add("m_labelMapName", m_labelMapName);
    fields.Add("m_labelMainBGM", m_labelMainBGM);
    fields.Add("m_labelBossBGM", m_labelBossBGM);
    fields.Operation("OnClickFoldingWindow", &MapToolUIMapLevelInfo::OnClickFoldingWindow);
    fields.Operation("OnClickMainBGMList", &MapToolUIMapLevelInfo::OnClickMainBGMList);
    fields.Operation("OnClickBossBGMList", &MapToolUIMapLevelInfo::OnClickBossBGMList);
}

void MapToolUIMapLevelInfo::Init() {
    m_SoundBGMList->Init();
    m_fold.Init();
    // The body stays hidden until the window is first unfolded, which SetLevelInfo starts.
    m_objInfo->SetActive(false);
}

void MapToolUIMapLevelInfo::SetLevelInfo(const std::shared_ptr<StageLevelInfo>& levelInfo) {
    m_LevelInfo = levelInfo;
    m_labelMapName->SetText(levelInfo->m_strSceneName);
    m_labelMainBGM->SetText(levelInfo->m_strMainBGM);
    m_labelBossBGM->SetText(levelInfo->m_strBossBGM);
    FoldingWindow(false);
}

void MapToolUIMapLevelInfo::FoldingWindow(bool bFolding) {
    m_fold.Start(bFolding);
    // Folding hides the body at once, while unfolding leaves it hidden until OnFrame sees the fold
    // report true.
    if (bFolding) m_objInfo->SetActive(false);
}

void MapToolUIMapLevelInfo::OnFrame() {
    if (m_fold.Update()) m_objInfo->SetActive(true);
}

void MapToolUIMapLevelInfo::OnClickMainBGMList() {
    ToggleBGMList(m_labelMainBGM, -233, {this, &MapToolUIMapLevelInfo::OnSelectMainBGM});
}

void MapToolUIMapLevelInfo::OnClickBossBGMList() {
    ToggleBGMList(m_labelBossBGM, -296, {this, &MapToolUIMapLevelInfo::OnSelectBossBGM});
}

void MapToolUIMapLevelInfo::ToggleBGMList(engine::Label* label, float y, CorvaneEventListenerStringParam selectEvent) {
    MapToolUISoundBGMList& list = *m_SoundBGMList;
    list.ShowHideListBox();
    // Label, height and handler have to change together, or a choice for the boss music could show
    // up under the main music or be stored there.
    list.m_SelectItemLabel = label;
    const engine::Vec3 place = list.m_ListBox->LocalPosition();
    list.m_ListBox->SetLocalPosition({place.x, y, place.z});
    list.SetSelectEvent(std::move(selectEvent));
}

void MapToolUIMapLevelInfo::OnSelectMainBGM(const std::string& strBGM) {
    // A row such as "Field.ogg" is stored as "Field". Needs a level from SetLevelInfo, as the
    // pointer is null before that.
    m_LevelInfo->m_strMainBGM = engine::BareName(strBGM);
}

void MapToolUIMapLevelInfo::OnSelectBossBGM(const std::string& strBGM) {
    m_LevelInfo->m_strBossBGM = engine::BareName(strBGM);
}

}  // namespace CorvaneTool
