/*
 * Fades a cover over the loading art, fills the pools for the selected stage and then asks for the
 * level's scene. The first frame picks the fade from the stage and starts two routines, one moving
 * the cover and one preloading. They meet at the shared fader: the scene is not asked for while
 * the cover still moves.
 */
#include "flow/scenes/LoadingManager.h"

#include "data/records/rtDataStage.h"
#include "data/time/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "flow/scenes/Preloading.h"
#include "flow/scenes/SceneSetUp.h"
#include "player/levels/LevelInfoManager.h"
#include "player/state/PlayerGameInfo.h"
#include "presentation/sound/AudioManager.h"
#include "ui/text/UIFuntion.h"

using engine::TheWorld;

QUORVI_COMPONENT(LoadingManager);

void LoadingManager::Describe(engine::Fields& fields) {
    fields.Add("m_spriteFadeScreen", m_spriteFadeScreen);
    fields.Add("m_tranLevelEffect", m_tranLevelEffect);
}

void LoadingManager::OnFirstFrame() {
    SceneManager::OnFirstFrame();
    // Must come before the record is read below, since this scene may start without the title
    // before it.
    PrepareGameForScene();
    AudioManager::Instance()->StopBGM(false, false);

    PlayerGameInfo& gameInfo = *PlayerGameInfo::Instance();
    m_spriteFadeScreen->SetColor(gameInfo.m_bRebirthComplete ? engine::kWhite : engine::kBlack);
    const rtDataStage* stage = gameInfo.GetCurStageData();
    if (stage && stage->m_GameStageType == GST_Bar) {
        ShowArt(1, 0);
    } else {
        TimeManager::Instance()->UpdateTimeZone();
        // The flag is spent here, so one battle start gives one fade. Without it no fade starts,
        // and Loading has none to wait for.
        if (std::exchange(gameInfo.m_bBattleStart, false)) ShowArt(0, 1);
    }

    const auto& level = LevelInfoManager::Instance()->GetLevelInfo();
    if (!stage || !level) return engine::LogError("There is no level to load");
    StartRoutine(Loading(level->m_strSceneName));
}

void LoadingManager::ShowArt(float fFromAlpha, float fToAlpha) {
    constexpr float kFadeSeconds = 2;
    UIFuntion::CreateLevelEffectObject(PlayerGameInfo::Instance()->GetPlayerLevel(), m_tranLevelEffect);
    // Started before the routine, whose loop ends at once on an idle fader.
    m_faderFadeScreen.Start(fFromAlpha, fToAlpha, kFadeSeconds, VelmorMath::easeInQuart);
    StartRoutine(StartScreenFade());
}

engine::Routine LoadingManager::StartScreenFade() {
    while (m_faderFadeScreen.IsDoing()) {
        m_faderFadeScreen.Update(engine::DeltaTime());
        m_spriteFadeScreen->SetAlpha(m_faderFadeScreen.GetCurValue());
        co_await engine::NextFrame();
    }
}

// Takes the name by value, because the routine goes on after the caller has returned and a
// reference could outlive its string.
engine::Routine LoadingManager::Loading(std::string sceneName) {
    engine::LogInfo("{0:0.00} : LoadingManager.Loading() - entered", TheWorld().GetClock().RealTime());
    co_await Preloading::ForNewScene();
    co_await engine::Until([this] { return !m_faderFadeScreen.IsDoing(); });
    m_levelLoad = LoadScene(sceneName);
}

void LoadingManager::OnDestroyed() {
    // A load is done the moment its scene replaces this one, so this is where the loading ends.
    if (m_levelLoad && m_levelLoad->IsDone())
        engine::LogInfo("{0:0.00} : LoadingManager.Loading() - exit", TheWorld().GetClock().RealTime());
}
