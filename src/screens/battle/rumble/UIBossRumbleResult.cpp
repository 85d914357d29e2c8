/*
 * Reveals the result of a run line by line, counts its points up into a total and then lets the
 * player leave. SetInfo stores the values and blanks the labels, and ShowResult starts once the
 * opening animation is complete. CountUp and ShowBestStamp are awaited in turn, so the total is
 * final before it is stamped as a best score. OnOK can cut the whole sequence short at any moment.
 */
#include "screens/battle/rumble/UIBossRumbleResult.h"

#include <algorithm>
#include <utility>

#include "data/CorvaneDataManager.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "foundation/helpers/ValueTexts.h"
#include "player/formulas/Formulas.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/AudioManager.h"
#include "screens/battle/rumble/UIBossRumbleBestScore.h"
#include "screens/battle/rumble/UIBossRumbleResultList.h"
#include "ui/RUITools.h"
#include "ui/UISound.h"
#include "ui/controls/UIButtonEffect.h"
#include "ui/popups/PopUpManager.h"

QUORVI_COMPONENT(UIBossRumbleResult);

using VelmorFuntion::PositionalNumber;

namespace {

constexpr float kLineDelay = 0.2f;
// Starting and stopping the sound must use the same name, so both take it from here.
constexpr char kCountSound[] = "FX_bossrumble_clearcount";

}  // namespace

void UIBossRumbleResult::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_objExit", m_objExit);
    fields.Add("m_btnOK", m_btnOK);
    fields.Add("m_labelTotalScore", m_labelTotalScore);
    fields.Add("m_labelPlayTime", m_labelPlayTime);
    fields.Add("m_labelStage", m_labelStage);
    fields.Add("m_labelKill", m_labelKill);
    fields.Add("m_labelPlayTimeScore", m_labelPlayTimeScore);
    fields.Add("m_labelPlayKillScore", m_labelPlayKillScore);
    fields.Add("m_labelBestScore", m_labelBestScore);
    fields.Add("m_BossRumbleResultList", m_BossRumbleResultList);
    fields.Operation("OnOK", &UIBossRumbleResult::OnOK);
}

void UIBossRumbleResult::SetInfo(int nStage, int nKill, float fPlayTime, int nBossPoint, int nBestScore, bool bBest,
                                 ItemRecordList listReward) {
    m_nStage = nStage;
    m_nKill = nKill;
    m_fPlayTime = fPlayTime;
    m_nBossPoint = nBossPoint;
    m_nBestScore = nBestScore;
    m_bBestPoint = bBest;
    m_listRewardItem = std::move(listReward);

    // The exit stays hidden and the button disabled until ShowResult reaches its end.
    ShowExit(false);
    for (engine::Label* label :
         {m_labelTotalScore, m_labelPlayTime, m_labelStage, m_labelKill, m_labelPlayTimeScore, m_labelPlayKillScore})
        RUITools::SetLabelText(label, "");
    ShowBestScore(nBestScore);
    EffectManager::AddEffectInPool("FX_UI_bossrumble_Sucsess", &GetNode());
    PlayUISound("BGM_bossrumble_Sucsess");
}

void UIBossRumbleResult::OpenAnimationComplete() { StartRoutine(ShowResult()); }

engine::Routine UIBossRumbleResult::ShowResult() {
    co_await engine::Seconds(kLineDelay);
    RUITools::SetLabelText(m_labelPlayTime,
                           VelmorFuntion::FormatRemainTime(m_fPlayTime, VelmorFuntion::kMinutesAndSeconds));
    co_await engine::Seconds(kLineDelay);
    RUITools::SetLabelText(m_labelStage, PositionalNumber(m_nStage));
    co_await engine::Seconds(kLineDelay);
    RUITools::SetLabelText(m_labelKill, PositionalNumber(m_nKill));
    co_await engine::Seconds(kLineDelay);

    // CountUp adds to this total, so it has to start from zero before the first line.
    m_nTotalScore = 0;
    // Play time becomes points through the tuned seconds per point. With a value of 5, 100 seconds
    // give 20 points, which are shown as 2000 after the score factor.
    const int nTimePoint = SaturatedInt(m_fPlayTime / CorvaneDataManager::Tuning("BossRumblerOnePointPerSecondValue"));
    // The two counts must not overlap, as they share the fader, the sound and the running total.
    co_await CountUp(m_labelPlayTimeScore, nTimePoint * kBossRumbleScoreFactor);
    co_await CountUp(m_labelPlayKillScore, m_nBossPoint * kBossRumbleScoreFactor);
    m_BossRumbleResultList->SetInfo(m_listRewardItem);
    co_await engine::Seconds(kLineDelay);

    if (m_bBestPoint) co_await ShowBestStamp();
    // The saved best dates from before this run, so a new best has to show the fresh total
    // instead.
    ShowBestScore(m_bBestPoint ? m_nTotalScore : m_nBestScore);
    co_await engine::NextFrame();
    ShowExit(true);
}

// Runs one line and the total up together, one second per 1000 points but never longer than a
// second. With 2000 already counted and a score of 500, the line climbs from 0 to 500 and the
// total from 2000 to 2500 in half a second.
engine::Routine UIBossRumbleResult::CountUp(engine::Label* label, int nScore) {
    PlayUISound(kCountSound);
    // The member holds the final total from here on, while nBefore keeps the old one as the base
    // for the animated label.
    const int nBefore = std::exchange(m_nTotalScore, m_nTotalScore + nScore);
    m_faderScore.Start(0, nScore, std::min(1.0f, nScore / 1000.0f));
    while (m_faderScore.IsDoing()) {
        m_faderScore.Update(engine::UnscaledDeltaTime());
        const auto nShown = static_cast<int>(m_faderScore.GetCurValue());
        RUITools::SetLabelText(label, PositionalNumber(nShown));
        RUITools::SetLabelText(m_labelTotalScore, PositionalNumber(nBefore + nShown));
        co_await engine::NextFrame();
    }
    AudioManager::Instance()->SoundStop(kCountSound);
    // The exact values are written once more because the loop shows truncated steps, and may not
    // run at all for a score of zero.
    RUITools::SetLabelText(label, PositionalNumber(nScore));
    RUITools::SetLabelText(m_labelTotalScore, PositionalNumber(m_nTotalScore));
}

engine::Routine UIBossRumbleResult::ShowBestStamp() {
    const engine::Handle<UIBossRumbleBestScore> stamp =
        PopUpManager::Instance()->OpenPopUpUI<UIBossRumbleBestScore>(UI_BOSSRUMBLEBESTSCORE);
    if (stamp) stamp->SetInfo(m_nTotalScore);
    // Ends at once if the popup could not be opened, so the result screen doesn't hang. Otherwise
    // it waits until the stamp is no longer open.
    co_await engine::Until([&stamp] { return !stamp || !stamp->IsOpened(); });
}

void UIBossRumbleResult::ShowBestScore(int nScore) {
    RUITools::SetLabelText(m_labelBestScore, "Best Score : " + PositionalNumber(nScore));
}

void UIBossRumbleResult::ShowExit(bool bShow) {
    m_btnOK->SetEnable(bShow);
    RUITools::SetActive(m_objExit, bShow);
}

void UIBossRumbleResult::UpdateAndroidKey(AndroidKeyReult keyState) {
    if (keyState == AKR_Back) OnOK();
}

void UIBossRumbleResult::OnOK() {
    if (IsClosing()) return;
    // Stopping the routines can cut CountUp off before it silences its own sound, so the sound is
    // stopped here as well. The check above keeps the OK event from being raised twice.
    StopRoutines();
    AudioManager::Instance()->SoundStop(kCountSound);
    OnResultOKEvent();
    Close();
}
