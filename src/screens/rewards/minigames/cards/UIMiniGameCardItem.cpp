/*
 * Turns a row of card data into what the card shows, while the base class does the flipping.
 * SetSelectCardData has to run before a card is opened, because OpenItem reads the row through
 * IsPickCard.
 */
#include "screens/rewards/minigames/cards/UIMiniGameCardItem.h"

#include "engine/scene/Fields.h"
#include "engine/widgets/Panel.h"
#include "ui/RUITools.h"

QUORVI_COMPONENT(UIMiniGameCardItem);

void UIMiniGameCardItem::Describe(engine::Fields& fields) {
    UICardItem::Describe(fields);
    fields.Add("m_labelPickCount", m_labelPickCount);
    fields.Add("m_objBlack", m_objBlack);
}

void UIMiniGameCardItem::SetInfo() {
    CloseCard();
    GetNode().SetActive(true);
    SetCardInfo();
    m_bReady = false;
    SetAlpha(1);
}

void UIMiniGameCardItem::SetSelectCardData(const rtDataCardGame* cardData, double dGoldBase, bool bSelect) {
    m_CardGameData = cardData;
    m_bSelect = bSelect;
    // Gold rows hold a factor: 1.5 on a base of 1001 gives 1501.5, cut to 1501. Pick rows ignore
    // the base.
    m_dAmount = std::trunc(cardData->m_dValue * (IsPickCard() ? 1 : dGoldBase));
    SetData(IsPickCard() ? nullptr : cardData->linkRewardItem.GetData());
    if (!IsPickCard()) SetItemCount(m_dAmount, true, true);
    m_labelPickCount->SetText(IsPickCard() ? engine::Format("+{0}", m_dAmount) : "");
    m_objBlack->SetActive(!bSelect);
}

void UIMiniGameCardItem::OpenItem() {
    UICardItem::OpenItem();
    // Set for both kinds, since a reused card may still be turned.
    m_spriteBG->GetNode().SetLocalAngles({0, IsPickCard() ? 180 : 0, 0});
}

void UIMiniGameCardItem::SetAlpha(float fAlpha) { m_panel->SetAlpha(fAlpha); }
