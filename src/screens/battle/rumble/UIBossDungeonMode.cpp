/*
 * Runs the clock of the boss dungeon, redraws its counters each frame and makes the time to the
 * next boss pulse as it changes. `SetNextBossRemainTime` starts a pulse, and `OnFrame` plays it
 * through `UpdatePulse`. Opening the pause stops the clock, and leaving from there ends it and
 * raises the exit event.
 */
#include "screens/battle/rumble/UIBossDungeonMode.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "foundation/helpers/ValueTexts.h"
#include "screens/battle/rumble/UIBossRumblePause.h"
#include "ui/RUITools.h"
#include "ui/popups/PopUpManager.h"

QUORVI_COMPONENT(UIBossDungeonMode);

void UIBossDungeonMode::Describe(engine::Fields& fields) {
    UIMode::Describe(fields);
    fields.Add("m_labelNextBossTime", m_labelNextBossTime);
    fields.Add("m_labelStageCount", m_labelStageCount);
    fields.Add("m_labelKillCount", m_labelKillCount);
    fields.Add("m_labelTimeCount", m_labelTimeCount);
    fields.Operation("OnOpenPause", &UIBossDungeonMode::OnOpenPause);
}

void UIBossDungeonMode::OnCreated() {
    UIMode::OnCreated();
    m_tranNextBossTime = &m_labelNextBossTime->GetNode();
}

void UIBossDungeonMode::OnFrame() {
    // Any open popup stops the clock, not just the pause; the texts below are still redrawn.
    if (m_bTimeCount && !m_bPaused && !PopUpManager::Instance()->GetTopPopUpUI())
        m_fTimeCount += engine::UnscaledDeltaTime();
    RUITools::SetLabelText(m_labelTimeCount,
                           VelmorFuntion::FormatRemainTime(m_fTimeCount, VelmorFuntion::kMinutesAndSeconds));
    RUITools::SetLabelText(m_labelKillCount, VelmorFuntion::PositionalNumber(m_nBosskillCount));
    RUITools::SetLabelText(m_labelStageCount, VelmorFuntion::PositionalNumber(m_nStageCount));
    if (m_bNextBossRemainTimeScaleAni) UpdatePulse();
}

void UIBossDungeonMode::UpdatePulse() {
    // At 4 per second a pulse lasts a quarter of a second. The cap at 1 makes the last frame land
    // on sin(180°), so the label ends at its normal scale; halfway, at 0.5, it is twice as large.
    m_fScaleAniTime = std::min(1.0f, m_fScaleAniTime + engine::UnscaledDeltaTime() * 4);
    m_bNextBossRemainTimeScaleAni = m_fScaleAniTime < 1;
    m_tranNextBossTime->SetLocalScale(engine::Vec3(1 + std::sin(glm::radians(m_fScaleAniTime * 180))));
}

void UIBossDungeonMode::SetNextBossRemainTime(float fNextBossRemainTime) {
    // Pulses when the whole second changes: 4.02 to 3.98 does, 3.98 to 3.50 does not. The old
    // value is needed here, so it is stored only afterwards.
    if (std::trunc(fNextBossRemainTime) != std::trunc(m_fNextBossRemainTime)) {
        m_bNextBossRemainTimeScaleAni = true;
        m_fScaleAniTime = 0;
    }
    m_fNextBossRemainTime = fNextBossRemainTime;
    RUITools::SetLabelText(m_labelNextBossTime,
                           VelmorFuntion::FormatRemainTime(fNextBossRemainTime, VelmorFuntion::kSecondsAndHundredths));
}

void UIBossDungeonMode::OnOpenPause() {
    auto* pause = PopUpManager::Instance()->OpenPopUpUI<UIBossRumblePause>(UI_BOSSRUMBLEPAUSE);
    if (!pause) return;
    // Set only once the popup exists, since it is the popup that reports back through these
    // listeners.
    m_bPaused = true;
    pause->SetEvent({this, &UIBossDungeonMode::OnPauseClose}, {this, &UIBossDungeonMode::OnPauseExit});
}

void UIBossDungeonMode::OnPauseExit() {
    m_bTimeCount = false;
    OnBossDungeonExitEvent();
}
