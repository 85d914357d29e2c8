/*
 * Plays a short reveal of a score: the title band widens, the emblem rises, then the score is
 * stamped on. SetInfo puts the parts in their starting state and has to run before the opening
 * animation completes, because that is when Stamp begins. The steps run in sequence on one shared
 * fader, and m_bReady stays false until the last of them, so an earlier click does nothing.
 */
#include "screens/battle/rumble/UIBossRumbleBestScore.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/scene/Fields.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Widget.h"
#include "foundation/helpers/ValueTexts.h"
#include "presentation/effects/EffectManager.h"
#include "ui/RUITools.h"
#include "ui/UISound.h"

QUORVI_COMPONENT(UIBossRumbleBestScore);

void UIBossRumbleBestScore::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_objTitleName", m_objTitleName);
    fields.Add("m_transEmblem", m_transEmblem);
    fields.Add("m_widgetTitleBG", m_widgetTitleBG);
    fields.Add("m_labelBestScore", m_labelBestScore);
    fields.Add("m_BestScoreAnimation", m_BestScoreAnimation);
    fields.Operation("OnClick", &UIBossRumbleBestScore::OnClick);
}

void UIBossRumbleBestScore::SetInfo(int nBestScore) {
    m_bReady = false;
    RUITools::SetLabelText(m_labelBestScore, VelmorFuntion::PositionalNumber(nBestScore));
    RUITools::SetActive(m_objTitleName, false);
    RUITools::SetActive(m_labelBestScore, false);
    m_transEmblem->SetLocalPosition({});
}

engine::Routine UIBossRumbleBestScore::Stamp() {
    // Unscaled time keeps the reveal moving even if the game's time scale is zero. The fader can
    // be started again below because this loop has run it to its end.
    for (m_fader.Start(0, 290, 0.4f, VelmorMath::easeOutQuart); m_fader.IsDoing();) {
        co_await engine::NextFrame();
        m_fader.Update(engine::UnscaledDeltaTime());
        m_widgetTitleBG->SetWidth(static_cast<int>(m_fader.GetCurValue()));
    }
    RUITools::SetActive(m_objTitleName, true);

    for (m_fader.Start(0, 45, 0.4f, VelmorMath::easeOutQuart); m_fader.IsDoing();) {
        co_await engine::NextFrame();
        m_fader.Update(engine::UnscaledDeltaTime());
        m_transEmblem->SetLocalPosition({0, m_fader.GetCurValue(), 0});
    }
    RUITools::SetActive(m_labelBestScore, true);
    m_BestScoreAnimation->Play("Ani_Stamp");
    co_await engine::Seconds(0.1f);

    EffectManager::AddEffectInPool("FX_UI_bossrumble_bestpoint", &m_labelBestScore->GetNode());
    PlayUISound("FX_attendance");
    // Set last, so the popup can't be clicked away before the effect and sound have started.
    m_bReady = true;
}

void UIBossRumbleBestScore::OnClick() {
    if (m_bReady) Close();
}
