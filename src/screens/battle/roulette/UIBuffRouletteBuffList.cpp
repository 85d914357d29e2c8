/*
 * Lists each kind of buff that the roulette can give, with icon and name. The list collects the
 * buffs from the prize table and hands them to its rows, which look up the name in the current
 * language each time they are filled.
 */
#include "screens/battle/roulette/UIBuffRouletteBuffList.h"

#include <algorithm>

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataItem.h"
#include "data/records/rtDataMiniGame.h"
#include "data/records/rtDataSkill.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "ui/RUITools.h"
#include "ui/hud/UIBuffManager.h"

using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(UIBuffRouletteBuffListItem);
QUORVI_COMPONENT(UIBuffRouletteBuffList);

void UIBuffRouletteBuffListItem::Describe(engine::Fields& fields) {
    UIListItemBase::Describe(fields);
    fields.Add("m_UIBuff", m_UIBuff);
    fields.Add("m_labelBuffDescription", m_labelBuffDescription);
}

void UIBuffRouletteBuffListItem::SetInfo(const rtDataBuff& buffData) {
    m_UIBuff->SetData(&buffData);
    RUITools::SetLabelText(m_labelBuffDescription, ToLocalize(buffData.m_strName));
}

void UIBuffRouletteBuffList::SetInfo() {
    // Collected once and then kept, so later calls only refill the rows.
    if (m_listBuffData.empty()) CollectBuffs();
    FillAll<UIBuffRouletteBuffListItem>(
        m_listBuffData.size(), [this](UIBuffRouletteBuffListItem& row, int i) { row.SetInfo(*m_listBuffData[i]); });
    InitScrollView();
}

void UIBuffRouletteBuffList::CollectBuffs() {
    for (const rtDataBuffRoulette* prize : CorvaneDataManager::Rows<rtDataBuffRoulette>()) {
        const rtDataBuffItem* buffItem = prize->linkRouletteBuffItem.GetData();
        if (!buffItem) continue;
        // Compared by type, not by record: if two prizes give the same type, only the first in
        // table order gets a row, and its name is the one shown.
        for (const rtDataBuff* buff : buffItem->linkBuff)
            if (std::ranges::count(m_listBuffData, buff->m_buffType, &rtDataBuff::m_buffType) == 0)
                m_listBuffData.push_back(buff);
    }
}
