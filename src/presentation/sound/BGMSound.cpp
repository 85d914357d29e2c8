#include "presentation/sound/BGMSound.h"

#include <algorithm>

#include "foundation/resources/ResourceManager.h"

void BGMSound::Init(engine::Node& objOwner) { m_BGMSource = &objOwner.Add<engine::SoundSource>(); }

void BGMSound::Update() {
    UpdatePlay();
    UpdateEnd();
}

void BGMSound::PlayBGMSound(const SoundSettingItem& setting, engine::Asset<engine::Sound> clip, float fEndBlendSpeed) {
    if (m_NextBGMClip && m_NextBGMClip->Name() == clip->Name()) return;
    if (m_NextBGMClip) {
        FadeOut(fEndBlendSpeed);
    } else {
        // The music is silent or fading after a stop: a fade ends here, its track plays out at the volume it has
        // reached, and this one follows it.
        m_eCurStateType = BST_PLAY;
    }
    ReleaseNextBGM();
    m_NextBGMClip = std::move(clip);
    m_NextSoundSettingItem = setting;
}

void BGMSound::StopBGM(bool bFadeOut) {
    ReleaseNextBGM();
    FadeOut(bFadeOut ? 1.0f : 0.0f);
}

void BGMSound::PauseBGM(bool bPause) {
    m_bPause = bPause;
    if (bPause) return m_BGMSource->Pause();
    if (m_BGMSource->GetSound() == m_NextBGMClip) {
        m_BGMSource->Resume();
    } else {
        ChangeNextBGM();
    }
    engine::LogInfo("플레이 함수");
}

void BGMSound::SetVolumeRate(float fRate) {
    m_fVolumeRate = fRate;
    // After a stop too, by the setting of the track last asked for.
    m_BGMSource->SetVolume(fRate * m_NextSoundSettingItem.m_Volume);
}

void BGMSound::UpdatePlay() {
    if (m_eCurStateType == BST_PLAY && !m_bPause && !m_BGMSource->IsPlaying()) ChangeNextBGM();
}

void BGMSound::UpdateEnd() {
    if (m_eCurStateType != BST_END) return;
    // A track that ends before its fade is over leaves a silence until the fade would be done.
    if (m_BGMSource->GetSound() && m_BGMSource->Volume() != 0) {
        m_BGMSource->SetVolume(std::max(0.0f, m_BGMSource->Volume() - m_fEndBlandingSpeed * engine::DeltaTime()));
    } else {
        FadeOut(0);
    }
}

void BGMSound::FadeOut(float fSpeed) {
    m_fEndBlandingSpeed = fSpeed;
    m_eCurStateType = fSpeed > 0 ? BST_END : BST_PLAY;
    if (fSpeed <= 0) m_BGMSource->Stop();
}

void BGMSound::ChangeNextBGM() {
    m_eCurStateType = BST_PLAY;
    m_BGMSource->SetSound(m_NextBGMClip);
    if (!m_NextBGMClip) return;
    m_NextSoundSettingItem.ApplyTo(*m_BGMSource, m_fVolumeRate);
    m_BGMSource->Play();
}

void BGMSound::ReleaseNextBGM() {
    ResourceManager* resources = ResourceManager::Existing();
    if (m_NextBGMClip && resources) resources->DelAudioClip(m_NextBGMClip->Name());
    m_NextBGMClip = nullptr;
}
