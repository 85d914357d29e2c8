#pragma once

#include "engine/widgets/Sprite.h"
#include "tools/framework/ToolUIListBase.h"
#include "tools/map/windows/MapToolUIManager.h"

namespace CorvaneTool {

/// An enemy slot, counted from 1, and the sprite that stands for it.
struct stUnitItem {
    int m_nIndex;
    std::string_view m_strIcon;
};

/// The row of an enemy slot.
class ToolUIUnitItem : public UIListItemBase {
public:
    void Describe(engine::Fields& fields) override;
    void SetData(const stUnitItem& item);
    int GetData() const { return m_nUnitIndex; }

private:
    int m_nUnitIndex = 0;
    engine::Handle<engine::Sprite> m_spriteIcon;
};

/// Asks for the enemy slot and the scale of a new spawn.
class MapToolUIAddSpawn : public ToolUIListBase {
public:
    void Describe(engine::Fields& fields) override;
    void SetSpawnUnitList();
    void OpenWindow() override;
    void SelectItem() override { OnOK(); }

    CorvaneEventListenerSapwnParam OnAddSpawn;

private:
    void OnOK();

    engine::Handle<engine::TextInput> m_inputScale;
};

}  // namespace CorvaneTool
