#pragma once

#include "foundation/CorvaneEventListener.h"
#include "foundation/math/Fader.h"
#include "player/PlayerTypes.h"
#include "ui/popups/UIPopUp.h"

namespace engine {
class Label;
}  // namespace engine

class UIBossRumbleResultList;
class UIButtonEffect;

/// The score of a boss rumble is shown and saved this many times as large as the board keeps it.
inline constexpr int kBossRumbleScoreFactor = 100;

/// Counts up the score of a boss rumble and shows what it won.
class UIBossRumbleResult : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_BOSSRUMBLERESULT; }
    /// The back key is OK, also during the count.
    void UpdateAndroidKey(AndroidKeyReult keyState) override;
    void OpenAnimationComplete() override;

    void SetEvent(CorvaneEventListener resultOKEvent) { OnResultOKEvent = std::move(resultOKEvent); }
    /// `nBossPoint` is in the board's unit. `nBestScore` is the saved best from before this run.
    void SetInfo(int nStage, int nKill, float fPlayTime, int nBossPoint, int nBestScore, bool bBest,
                 ItemRecordList listReward);
    void OnOK();

private:
    engine::Routine ShowResult();
    engine::Routine CountUp(engine::Label* label, int nScore);
    engine::Routine ShowBestStamp();
    void ShowBestScore(int nScore);
    void ShowExit(bool bShow);

    engine::Handle<engine::Node> m_objExit;
    engine::Handle<UIButtonEffect> m_btnOK;
    engine::Handle<engine::Label> m_labelTotalScore, m_labelPlayTime, m_labelStage, m_labelKill, m_labelPlayTimeScore,
        m_labelPlayKillScore, m_labelBestScore;
    engine::Handle<UIBossRumbleResultList> m_BossRumbleResultList;
    int m_nStage = 0, m_nKill = 0, m_nBossPoint = 0, m_nBestScore = 0, m_nTotalScore = 0;
    float m_fPlayTime = 0;
    bool m_bBestPoint = false;
    ItemRecordList m_listRewardItem;
    Fader m_faderScore;
    CorvaneEventListener OnResultOKEvent;
};
