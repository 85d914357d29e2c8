/*
 * Plays effect sounds through one member and music through another, and gives both a setting
 * looked up by the sound's name. The track last asked for is held here, apart from the music
 * player, so that music can be switched off and on again. A play event from an animation brings a
 * string, from which one name is picked at random.
 */
#include "presentation/sound/AudioManager.h"

#include "foundation/resources/ResourceManager.h"
#include "presentation/animation/AniEventInfo.h"

using engine::Asset;
using engine::Sound;

QUORVI_COMPONENT(AudioManager);

void AudioManager::OnCreated() {
    m_BGMSound.Init(GetNode());
    m_EffectSound.Init(GetNode());
    ResetSoundSettings();
}

void AudioManager::ResetSoundSettings() {
    m_listSoundSetting.clear();
    for (const char* hit : {"FX_mon_critical_hit", "FX_mon_normal_hit", "FX_mon_knockout"}) AddSoundSetting(hit, 1);
    AddSoundSetting("FX_open_card", 12);
}

SoundSettingItem& AudioManager::GetSoundSetting(std::string_view strName) {
    const auto found = m_listSoundSetting.find(strName);
    if (found != m_listSoundSetting.end()) return found->second;
    // Stored and not just returned, so a change made through the reference lasts until the
    // settings are reset.
    return m_listSoundSetting[std::string(strName)] = {std::string(strName)};
}

void AudioManager::AddSoundSetting(std::string_view strName, int nOverCount) {
    SoundSettingItem item{std::string(strName)};
    item.m_MaxOverlapCount = nOverCount;
    m_listSoundSetting.try_emplace(item.m_SoundName, std::move(item));
}

void AudioManager::SoundPlay(std::string_view strSoundName, bool bLoop, bool bOneShot) {
    m_EffectSound.SoundPlay(GetSoundSetting(strSoundName), nullptr, bLoop, bOneShot);
}

void AudioManager::SoundPlay(const Asset<Sound>& clip, bool bLoop, bool bOneShot) {
    if (clip) m_EffectSound.SoundPlay(GetSoundSetting(clip->Name()), clip, bLoop, bOneShot);
}

void AudioManager::PlayBGM(std::string_view strBGMName, float fEndBlendSpeed) {
    if (!PlayBGM(ResourceManager::Instance()->GetAudioClip(strBGMName), fEndBlendSpeed))
        engine::LogError("Do Not Exist Sound : {0}", strBGMName);
}

bool AudioManager::PlayBGM(const Asset<Sound>& clip, float fEndBlendSpeed) {
    if (!clip) return false;
    // Noted while the music is off too, so that SetBGMSoundPlayActive can start it later.
    m_bgmClip = clip;
    if (m_BGMSound.m_bActive) m_BGMSound.PlayBGMSound(GetSoundSetting(clip->Name()), clip, fEndBlendSpeed);
    return true;
}

void AudioManager::StopBGM(bool bFadeOut, bool bInitBGM) {
    m_BGMSound.StopBGM(bFadeOut);
    if (bInitBGM) m_bgmClip = nullptr;
}

std::string AudioManager::GetCurBGMName() const {
    const Sound* next = m_BGMSound.GetNextBGMClip();
    return next ? next->Name() : m_bgmClip ? m_bgmClip->Name() : "";
}

void AudioManager::SetBGMSoundPlayActive(bool bActive) {
    // The flag is set first because PlayBGM reads it. Switching off passes false for bInitBGM,
    // which keeps m_bgmClip for the next switching on.
    m_BGMSound.m_bActive = bActive;
    if (bActive) {
        PlayBGM(m_bgmClip, 0.5f);
    } else {
        StopBGM(false, false);
    }
}

void AudioManager::LogOut() {
    m_EffectSound.LogOut();
    m_BGMSound.ForgetNextBGM();
    ResetSoundSettings();
}

void AudioManager::SplitSoundNames(std::string_view value, std::vector<std::string_view>& names) {
    names.clear();
    // A ';' that only opens the value does not split it.
    if (value.find(';', 1) != value.npos) {
        // "a;b" gives "a" and "b", while ";a" stays one name with its ';'.
        for (size_t end = value.find(';'); end != value.npos; end = value.find(';')) {
            names.push_back(value.substr(0, end));
            value.remove_prefix(end + 1);
        }
    }
    // The rest, or the whole value when nothing was split, so OnEvent_SoundPlay has at least one
    // name to pick from.
    names.push_back(value);
}

bool AudioManager::OnEvent_SoundPlay(const AniEventInfo& eventInfo) {
    if (!m_EffectSound.m_bActive) return true;
    const auto* event = eventInfo.As<AniEvent_String>();
    if (!event) {
        engine::LogError("Sound Event : Empty Sound Name");
        return true;
    }
    // The names are views into the event's string, so they hold only as long as it does; the next
    // event fills the list anew.
    SplitSoundNames(event->m_strValue, m_listEventNames);
    SoundPlay(m_listEventNames[m_random.Int(0, static_cast<int>(m_listEventNames.size()))]);
    return true;
}

bool AudioManager::OnEvent_SoundStop(const AniEventInfo& eventInfo) {
    // The whole value is the name, ';' and all.
    if (const auto* event = eventInfo.As<AniEvent_String>()) SoundStop(event->m_strValue);
    return true;
}
