/*
 * Quiets the music while a mini-game prize opens, plays a fanfare once it is open, and brings the
 * music back when the fanfare ends. The steps share one fader and one volume rate, so each stops
 * the routines of the step before.
 */
#include "screens/rewards/minigames/UIMiniGameReward.h"

#include "engine/scene/World.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/AudioManager.h"
#include "ui/UISound.h"
#include "ui/lists/UIItem.h"

QUORVI_COMPONENT(UIMiniGameReward);

namespace {
constexpr const char* kFanfare = "FX_minigame_win";
constexpr float kQuietMusic = 0.2f;
}  // namespace

void UIMiniGameReward::Open() {
    StopRoutines();
    UIBaseReward::Open();
    StartRoutine(FadeMusic(1, kQuietMusic, 0.2f));
}

void UIMiniGameReward::OpenAnimationComplete() {
    m_objRewardEffect = EffectUse(EffectManager::AddEffectInPool("FX_UI_minigame_Sucsess", &m_UIItem->GetNode()));
    PlayUISound(kFanfare);
    StopRoutines();
    // The opening fade may have been cut short, so the level that RestoreMusic starts from is set
    // outright.
    AudioManager::Instance()->SetBGMVolumeRate(kQuietMusic);
    StartRoutine(RestoreMusic());
}

void UIMiniGameReward::CloseAnimationComplete() {
    StopRoutines();
    // Closing during the fanfare stops RestoreMusic before it has raised the volume, and without
    // this line the music would stay quiet.
    AudioManager::Instance()->SetBGMVolumeRate(1);
}

engine::Routine UIMiniGameReward::RestoreMusic() {
    co_await engine::Until([] { return !AudioManager::Instance()->IsSoundPlaying(kFanfare); });
    co_await FadeMusic(kQuietMusic, 1, 0.5f);
}

engine::Routine UIMiniGameReward::FadeMusic(float fFrom, float fTo, float fTime) {
    for (m_faderVolume.Start(fFrom, fTo, fTime); m_faderVolume.IsDoing();) {
        co_await engine::NextFrame();
        m_faderVolume.Update(engine::UnscaledDeltaTime());
        AudioManager::Instance()->SetBGMVolumeRate(m_faderVolume.GetCurValue());
    }
}
