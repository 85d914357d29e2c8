/*
 * Maps each inventory tab to the equipment slot it lists, and lets a tab show or hide its mark for
 * new pieces.
 */
#include "screens/campsite/inventory/UIInventoryTab.h"

#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "ui/RUITools.h"

using namespace RUITools;

EQUIP_DETAIL_TYPE SlotOfTab(UIInventoryTabType eTabType) {
    // Indexed by the tab type, so the entries must keep the order of UIInventoryTabType:
    // UITT_GLOVES, the fourth, picks EDT_GLOVES.
    constexpr EQUIP_DETAIL_TYPE kSlots[] = {EDT_WEAPON, EDT_HELMET, EDT_ARMOR, EDT_GLOVES,
                                            EDT_SHOES,  EDT_WINGS,  EDT_NONE};
    return kSlots[eTabType];
}

QUORVI_COMPONENT(UIInventoryTab);

void UIInventoryTab::Describe(engine::Fields& fields) {
    UITab::Describe(fields);
    fields.Add("m_eInventoryTabType", m_eInventoryTabType);
    fields.Add("m_objNew", m_objNew);
}

void UIInventoryTab::SetExclamationActive(bool bActive) { SetActive(m_objNew, bActive); }

void UIInventoryTabWindow::Describe(engine::Fields& fields) { fields.Add("m_TabButton", m_TabButton); }
