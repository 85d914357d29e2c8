#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "player/levels/StageLevelInfo.h"
#include "tools/framework/ToolUIListBase.h"

namespace CorvaneTool {

/// The groups that the selected one can still be linked to.
class MapToolUIGroupNextIndexList : public ToolUIListBase {
public:
    void SelectItem() override;

    CorvaneEventListenerIntParam OnSelectGroup;
};

class MapToolUIGroupNextIcon;
using CorvaneEventListenerNextSpawnGroupIconParam = engine::Listener<void(MapToolUIGroupNextIcon*)>;

/// One link from the selected group to a group that may follow it.
class MapToolUIGroupNextIcon : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;
    void SetInfo(CorvaneEventListenerNextSpawnGroupIconParam listener, int nIndex);
    void OnSelect(bool bSelect) { m_sprite->GetNode().SetActive(bSelect); }
    int GetIndex() const { return m_nIndex; }

private:
    void OnClickSelect() { OnSelectItem(this); }

    engine::Handle<engine::Label> m_label;
    engine::Handle<engine::Sprite> m_sprite;
    int m_nIndex = 0;
    CorvaneEventListenerNextSpawnGroupIconParam OnSelectItem;
};

/// A row "Add" and one for each group, and the selected group's links.
class MapToolUIGroupIndexList : public ToolUIListBase {
public:
    void Describe(engine::Fields& fields) override;
    void Init() override;
    /// Also drops the links shown.
    void SetData(std::vector<int> indexes);
    void SetGroupNextIndex(const SpawnGroup& group);
    void SelectItem() override;

    CorvaneEventListener OnAddGroup, OnDelGroup;
    CorvaneEventListenerIntParam OnSelectGroup, OnDelGroupNext;
    engine::Handle<MapToolUIGroupNextIndexList> m_AddGroupNextIndexList;

private:
    void ClearLinks();
    void SelectGroupNext(MapToolUIGroupNextIcon* icon);
    void OnClickAddGroupNextIndex() { m_AddGroupNextIndexList->ShowHideListBox(); }
    void OnClickDelGroupNextIndex();
    void OnClickDelGroup() { OnDelGroup(); }

    engine::Handle<engine::Node> m_objGroupNextIndex;
    engine::Handle<MapToolUIGroupNextIcon> m_iconTemplate, m_selecGroupNext;
    std::vector<engine::Handle<MapToolUIGroupNextIcon>> m_listGroupNextIndex;
    std::vector<int> m_listGroupIndex;
};

}  // namespace CorvaneTool
