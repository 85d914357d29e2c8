#pragma once

#include "data/records/CommDefine.h"
#include "engine/core/Enum.h"
#include "ui/controls/UITab.h"

namespace engine {
class Node;
}  // namespace engine

QUORVI_ENUM(UIInventoryTabType, UITT_WEAPON, UITT_HELMET, UITT_ARMOR, UITT_GLOVES, UITT_SHOES, UITT_WINGS, UITT_OTHER);

/// The slot whose equipment a tab lists; `EDT_NONE` for the last.
EQUIP_DETAIL_TYPE SlotOfTab(UIInventoryTabType eTabType);

/// A tab over an equipment list, with a mark for new pieces.
class UIInventoryTab : public UITab {
public:
    void Describe(engine::Fields& fields) override;

    void SetExclamationActive(bool bActive);

    UIInventoryTabType m_eInventoryTabType = UITT_WEAPON;

private:
    engine::Handle<engine::Node> m_objNew;
};

struct UIInventoryTabWindow {
    void Describe(engine::Fields& fields);

    engine::Handle<UIInventoryTab> m_TabButton;
};
