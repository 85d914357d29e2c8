/*
 * Turns step numbers into days and shows a priced row for each. The list first collects the steps
 * worth showing, then UpdateDragList fills rows from them as they are needed. Each row gets the
 * list's click listener and passes itself to it, so the receiver can read its day and cost.
 */
#include "screens/battle/timemachine/UITimeMachineList.h"

#include "data/CorvaneDataManager.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "foundation/helpers/ValueTexts.h"
#include "player/formulas/Formulas.h"
#include "ui/RUITools.h"
#include "ui/controls/UIButtonEffect.h"

using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(UITimeMachineItem);
QUORVI_COMPONENT(UITimeMachineList);

void UITimeMachineItem::Describe(engine::Fields& fields) {
    UIListItemBase::Describe(fields);
    fields.Add("m_objFuture", m_objFuture);
    fields.Add("m_objBack", m_objBack);
    fields.Add("m_objLock", m_objLock);
    fields.Add("m_labelDay", m_labelDay);
    fields.Add("m_labelCost", m_labelCost);
    fields.Add("m_UIButtonEffect", m_UIButtonEffect);
    fields.Operation("OnClickTimeMachine", &UITimeMachineItem::OnClickTimeMachine);
}

void UITimeMachineItem::SetInfo(int nCurDay, int nJumpDay, bool bLock) {
    m_nJumpDay = nJumpDay;
    m_bLock = bLock;
    const double dPrice = GlobalFuntion::GetFutureTimeMachineCost(nCurDay, nJumpDay);
    // A price of zero or less becomes 1, so no row is free.
    m_dCost = dPrice > 0 ? dPrice : 1;
    RUITools::SetLabelText(m_labelCost, VelmorFuntion::PositionalNumber(m_dCost));
    RUITools::SetLabelText(m_labelDay, engine::Format("{0} {1}", nJumpDay, ToLocalize("$strKey_UI_Day")));
    // A locked row shows only the lock. From day 15, an open row for day 21 points to the future
    // and one for day 11 to the past.
    RUITools::SetActive(m_objFuture, !bLock && nCurDay < nJumpDay);
    RUITools::SetActive(m_objBack, !bLock && nJumpDay < nCurDay);
    RUITools::SetActive(m_objLock, bLock);
    m_UIButtonEffect->SetEnable(!bLock);
}

void UITimeMachineItem::OnClickTimeMachine() {
    if (!m_bLock) OnClickEvent(this);
}

void UITimeMachineList::SetInfo(int nCurDay, int nMaxStepCount,
                                const CorvaneEventListenerUIListItemBaseParam& clickEvent) {
    m_nCurDay = nCurDay;
    m_nMaxStepCount = nMaxStepCount;
    OnClickEvent = clickEvent;

    // The last row is the first day that reaches the maximum.
    const int nMaxDay = CorvaneDataManager::TuningInt("SurvivalModeJumpMaxDay");
    m_listStep.clear();
    // The test looks at the previous step, which lets in the first day at or past the maximum. A
    // maximum of 25 gives days 1, 11, 21 and 31, and a present day of 11 is then left out. A
    // maximum below 2 gives no rows.
    for (int nStep = 0; nMaxDay >= 2 && GetJumpDay(nStep - 1) < nMaxDay; ++nStep)
        if (GetJumpDay(nStep) != nCurDay) m_listStep.push_back(nStep);
    ShowRows(static_cast<int>(m_listStep.size()));
}

void UITimeMachineList::UpdateDragList(int nStartIndex) {
    FillWindow<UITimeMachineItem>(nStartIndex, m_listStep.size(), [this](UITimeMachineItem& row, int i) {
        row.OnClickEvent = OnClickEvent;
        // The lock compares the step, not the row index, as the two drift apart after the omitted
        // present day. With a maximum of 1, days 1 and 11 are open and day 21 is locked.
        row.SetInfo(m_nCurDay, GetJumpDay(m_listStep[i]), m_nMaxStepCount < m_listStep[i]);
    });
}
