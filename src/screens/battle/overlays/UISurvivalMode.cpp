/*
 * Shows the progress of a survival run: a strip of days, and one bar with its label that serves
 * either the target count or the remaining bonus time. The update calls write straight to the
 * widgets and keep no values. The automatic boss switch lives in OptionManager, and the check mark
 * is redrawn from there.
 */
#include "screens/battle/overlays/UISurvivalMode.h"

#include <algorithm>
#include <cmath>

#include "data/CorvaneDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "player/formulas/Formulas.h"
#include "ui/RUITools.h"
#include "ui/hud/UIDay.h"
#include "ui/options/OptionManager.h"

using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(UISurvivalDay);
QUORVI_COMPONENT(UISurvivalMode);

void UISurvivalDay::Describe(engine::Fields& fields) { fields.Add("m_Days", m_Days); }

void UISurvivalDay::SetInfo(int nCurDay) {
    const double dBossInterval = CorvaneDataManager::Tuning("SurvivalModeBossStageCount");
    // Counted in a double, so that the days around the first and the last there are stop there.
    double dDay = nCurDay - 2.0;
    // The strip starts two days back: on day 10, five markers get 8 to 12. With an interval of 5
    // the flag is set for day 10 alone.
    for (UIDay* marker : m_Days) {
        const int nDay = SaturatedInt(dDay++);
        marker->SetInfo(nDay, std::fmod(nDay, dBossInterval) == 0);
    }
}

void UISurvivalMode::Describe(engine::Fields& fields) {
    UIMode::Describe(fields);
    fields.Add("m_UISurvivalDay", m_UISurvivalDay);
    fields.Add("m_progressTargetCount", m_progressTargetCount);
    fields.Add("m_labelTargetCount", m_labelTargetCount);
    fields.Add("m_objCheckBossAutoSpawn", m_objCheckBossAutoSpawn);
    fields.Operation("OnBossAutoSpawn", &UISurvivalMode::OnBossAutoSpawn);
}

void UISurvivalMode::SetLocalize() { RUITools::LocalizeLabels(m_labelLocalize, {"$strKey_UI_Main_BossAutoSpawn"}); }

bool UISurvivalMode::ForbidsQuit() const { return RUITools::GetActive(m_getUITutorialLead); }

void UISurvivalMode::SetSurvivalLiveDay(int nDay) {
    m_UISurvivalDay->SetInfo(nDay);
    SetBossAutoSpawn(OptionManager::GetBossAutoSpawn());
}

void UISurvivalMode::SetBossAutoSpawn(bool bAuto) { RUITools::SetActive(m_objCheckBossAutoSpawn, bAuto); }

void UISurvivalMode::OnBossAutoSpawn() {
    OptionManager::SetBossAutoSpawn(!OptionManager::GetBossAutoSpawn());
    // Reads the option back, so the mark shows what was stored.
    SetBossAutoSpawn(OptionManager::GetBossAutoSpawn());
}

void UISurvivalMode::UpdateStageGamePoint(int nCount, int nMaxCount) {
    // Points beyond the goal are cut off, so 12 of 10 reads as 10 of 10.
    nCount = std::min(nCount, nMaxCount);
    RUITools::SetFillAmount(m_progressTargetCount, nCount, nMaxCount);
    RUITools::SetLabelText(m_labelTargetCount, ToLocalize("$strKey_UI_SurvivalMode_TargetCount", nCount, nMaxCount));
}

void UISurvivalMode::UpdateStageBonusTime(float fRemainTime, float fMaxTime) {
    // Uses the same bar and label as the points, so the latest of the two calls is what the player
    // sees.
    RUITools::SetFillAmount(m_progressTargetCount, fRemainTime, fMaxTime);
    RUITools::SetLabelText(m_labelTargetCount,
                           engine::Format("{0} : {1:0.0}", ToLocalize("$strKey_UI_RemainTime"), fRemainTime));
}

void UISurvivalMode::ShowTargetCountInfo(bool bShow) {
    // Shows or hides the bar; the label has no switch of its own here.
    RUITools::SetActive(m_progressTargetCount, bShow);
    SetBossAutoSpawn(OptionManager::GetBossAutoSpawn());
}
