/*
 * Turns sound requests into plays on a pool of engine sources. SoundPlay checks the option, the
 * owner and the overlap limit, finds the clip, then takes a free source or adds one. Stopping,
 * removing and counting go by the name of the clip that a source holds, so a clip handed in counts
 * against a setting's limit only if it bears that setting's name.
 */
#include "presentation/sound/EffectSound.h"

#include <algorithm>

#include "foundation/resources/ResourceManager.h"

bool EffectSound::AudioSourceInfo::Holds(std::string_view strName) const {
    return m_AudioSource->GetSound() && m_AudioSource->GetSound()->Name() == strName;
}

void EffectSound::SoundPlay(const SoundSettingItem& setting, engine::Asset<engine::Sound> clip, bool bLoop,
                            bool bOneShot) {
    if (!m_bActive || !m_objOwner) return;
    if (!SoundReady(setting)) return;
    if (!clip) clip = ResourceManager::Instance()->GetAudioClip(setting.m_SoundName);
    if (!clip) return;

    const double now = engine::TheWorld().GetClock().Time();
    // The reference points into the vector, so it holds only until FreeSource next adds an entry.
    AudioSourceInfo& info = FreeSource(now);
    info.m_fVolume = setting.m_Volume;
    info.m_fLifeTime = now + m_fSoundLifeTime;
    engine::SoundSource& source = *info.m_AudioSource;
    setting.ApplyTo(source, m_fVolumeRate);
    source.SetSound(clip);
    source.SetLoop(bLoop);
    if (bOneShot) {
        source.PlayOnce(clip);
    } else {
        source.Play();
    }
}

bool EffectSound::SoundReady(const SoundSettingItem& setting) const {
    return CountPlaying(setting.m_SoundName) < std::max(setting.m_MaxOverlapCount, 1);
}

int EffectSound::CountPlaying(std::string_view strName) const {
    return static_cast<int>(std::ranges::count_if(m_listAudioSourceInfo, [strName](const AudioSourceInfo& info) {
        return info.Holds(strName) && info.m_AudioSource->IsPlaying();
    }));
}

// A source with no clip is taken at once; one that holds a clip must be silent and past its
// m_fLifeTime.
EffectSound::AudioSourceInfo& EffectSound::FreeSource(double now) {
    for (AudioSourceInfo& info : m_listAudioSourceInfo)
        if (!info.m_AudioSource->GetSound() || (info.m_fLifeTime < now && !info.m_AudioSource->IsPlaying()))
            return info;
    return m_listAudioSourceInfo.emplace_back(AudioSourceInfo{&m_objOwner->Add<engine::SoundSource>()});
}

void EffectSound::SoundStop(std::string_view strName) {
    for (const AudioSourceInfo& info : m_listAudioSourceInfo)
        if (info.Holds(strName)) info.m_AudioSource->Stop();
}

void EffectSound::RemoveSound(std::string_view strName) {
    // Without its clip the source can be reused at once, whereas after SoundStop it waits out its
    // m_fLifeTime.
    for (const AudioSourceInfo& info : m_listAudioSourceInfo)
        if (info.Holds(strName)) info.m_AudioSource->SetSound(nullptr);
}

void EffectSound::SetVolumeRate(float fRate) {
    m_fVolumeRate = fRate;
    // m_fVolume is kept without the rate, so changes do not pile up: 0.8 gives 0.4 at rate 0.5,
    // and 0.8 again at rate 1.
    for (const AudioSourceInfo& info : m_listAudioSourceInfo) info.m_AudioSource->SetVolume(info.m_fVolume * fRate);
}

void EffectSound::LogOut() {
    for (const AudioSourceInfo& info : std::exchange(m_listAudioSourceInfo, {})) {
        info.m_AudioSource->Stop();
        info.m_AudioSource->RemoveFromNode();
    }
}
