/*
 * Shows a card's prize as a row of buff icons with a duration, and keeps card and icons in
 * consecutive depths. `SetInfo` blanks the card for a new round; `SetSelectInfo` fills it once the
 * prize is known. Icons are created when first needed and then reused.
 */
#include "screens/battle/roulette/UIBuffRouletteItem.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataItem.h"
#include "data/records/rtDataSkill.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Panel.h"
#include "foundation/helpers/Layout.h"
#include "ui/RUITools.h"
#include "ui/hud/UIBuffManager.h"

using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(UIBuffRouletteItem);

void UIBuffRouletteItem::Describe(engine::Fields& fields) {
    UICardItem::Describe(fields);
    fields.Add("m_tranBuffIconList", m_tranBuffIconList);
    fields.Add("m_labelBuffTime", m_labelBuffTime);
    fields.Add("m_buffTemplate", m_buffTemplate);
}

void UIBuffRouletteItem::SetInfo() {
    SetCardInfo();
    m_bReady = false;
    m_panel->SetAlpha(1);
    SetSelectInfo(nullptr);
}

void UIBuffRouletteItem::SetSelectInfo(const rtDataBuffItem* buffItem) {
    m_BuffItemData = buffItem;
    RUITools::SetLabelText(m_labelBuffTime, "");
    // The last prize may have had more buffs than this one, so all icons are hidden before the
    // needed ones are shown again.
    for (UIBuff* icon : m_listUIBuff) RUITools::SetActive(icon, false);
    if (!buffItem) return;

    size_t i = 0;
    for (const rtDataBuff* buff : buffItem->linkBuff) {
        if (i == m_listUIBuff.size())
            m_listUIBuff.emplace_back(&engine::Instantiate(*m_buffTemplate, m_tranBuffIconList));
        UIBuff* icon = m_listUIBuff[i];
        RUITools::SetActive(icon, true);
        icon->SetData(buff);
        icon->SetPosition(
            {VelmorFuntion::GetPosForCenterSort(buffItem->linkBuff.GetCount(), static_cast<int>(i++), 50), 0, 0});
        // One label serves all the buffs, so the last one's time stays: 30 and then 60 shows 60.
        RUITools::SetLabelText(m_labelBuffTime,
                               engine::ToText(buff->m_buffTime) + ToLocalize("$strKey_UI_Second_Simple"));
    }
}

void UIBuffRouletteItem::SetDepth(int nDepth) {
    UICardItem::SetDepth(nDepth);
    m_nDepth = nDepth;
    // Hidden icons take a depth as well, so the count depends on how many were ever created, not
    // on the current prize.
    for (UIBuff* icon : m_listUIBuff) icon->SetPanelDepth(++m_nDepth);
}
