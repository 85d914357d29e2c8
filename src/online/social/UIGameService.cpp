/*
 * Shows a list of service entries in a popup. `Show` opens the popup, sets its title and hands the
 * entries to the list, which keeps them and fills a row from them whenever the base class asks for
 * a range.
 */
#include "online/social/UIGameService.h"

#include "ui/popups/PopUpManager.h"

QUORVI_COMPONENT(UIGameServiceItem);
QUORVI_COMPONENT(UIGameServiceList);
QUORVI_COMPONENT(UIGameService);

void UIGameServiceItem::Describe(engine::Fields& fields) {
    UIListItemBase::Describe(fields);
    fields.Add("m_spriteIcon", m_spriteIcon);
    fields.Add("m_labelDescription", m_labelDescription);
    fields.Add("m_labelValue", m_labelValue);
    fields.Add("m_barProgress", m_barProgress);
}

void UIGameServiceItem::SetInfo(const ServiceEntry& entry) {
    RUITools::SetSprite(m_spriteIcon, entry.strIcon);
    RUITools::SetLabelText(m_NameLabel, entry.strName);
    RUITools::SetLabelText(m_labelDescription, entry.strDescription);
    RUITools::SetLabelText(m_labelValue, entry.strValue);
    RUITools::SetFillAmount(m_barProgress, entry.fProgress);
}

void UIGameServiceList::SetInfo(std::vector<ServiceEntry> entries) {
    // The entries must be in place before `ShowRows`, because rows are filled by index from this
    // member and not from the argument.
    m_listEntry = std::move(entries);
    Init();
    ShowRows(static_cast<int>(m_listEntry.size()));
}

void UIGameServiceList::UpdateDragList(int nStartIndex) {
    // The window can begin anywhere in the list; `i` is the index of the entry, not of the row on
    // screen.
    FillWindow<UIGameServiceItem>(nStartIndex, m_listEntry.size(),
                                  [this](UIGameServiceItem& row, int i) { row.SetInfo(m_listEntry[i]); });
}

void UIGameService::Show(std::string_view strTitleKey, std::vector<ServiceEntry> entries) {
    PopUpManager* popups = PopUpManager::Instance();
    UIGameService* screen = popups ? popups->OpenPopUpUI<UIGameService>(UI_GAME_SERVICE) : nullptr;
    if (!screen) return;
    screen->LocalizeLabels({strTitleKey});
    // Has to come before the move below, after which `entries` no longer tells whether there was
    // anything to show.
    RUITools::SetActive(screen->m_objEmpty, entries.empty());
    screen->m_List->SetInfo(std::move(entries));
}

void UIGameService::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_List", m_List);
    fields.Add("m_objEmpty", m_objEmpty);
}
