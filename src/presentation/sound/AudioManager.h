#pragma once

#include "engine/core/Text.h"
#include "foundation/singletons/SceneSingleton.h"
#include "presentation/sound/BGMSound.h"
#include "presentation/sound/EffectSound.h"

class AniEventInfo;

/// The game's music and effect sounds, by their resource names.
class AudioManager : public SceneSingleton<AudioManager> {
public:
    /// Silent while effect sounds are off, at the sound's limit of copies, and for an unknown name.
    /// A looping sound runs until `SoundStop`.
    void SoundPlay(std::string_view strSoundName, bool bLoop = false, bool bOneShot = false);
    void SoundPlay(const engine::Asset<engine::Sound>& clip, bool bLoop = false, bool bOneShot = false);
    void SoundStop(std::string_view strName) { m_EffectSound.SoundStop(strName); }
    bool IsSoundPlaying(std::string_view strName) const { return m_EffectSound.IsSoundPlaying(strName); }

    /// The old track first fades out, losing `fEndBlendSpeed` of full volume a second. The same track plays on.
    void PlayBGM(std::string_view strBGMName, float fEndBlendSpeed);
    bool PlayBGM(const engine::Asset<engine::Sound>& clip, float fEndBlendSpeed);
    /// With `bInitBGM`, switching the music on will not bring the track back.
    void StopBGM(bool bFadeOut, bool bInitBGM);
    void PauseBGM(bool bPause) { m_BGMSound.PauseBGM(bPause); }
    /// The track that plays, or would if the music were on; empty when there is none.
    std::string GetCurBGMName() const;

    /// The player's options.
    void SetBGMSoundPlayActive(bool bActive);
    void SetEffectSoundPlayActive(bool bActive) { m_EffectSound.m_bActive = bActive; }
    void SetBGMVolumeRate(float fRate) { m_BGMSound.SetVolumeRate(fRate); }
    float GetBGMVolumeRate() const { return m_BGMSound.GetVolumeRate(); }
    void SetEffectVolumeRate(float fRate) { m_EffectSound.SetVolumeRate(fRate); }

    /// A name without a setting gets the default one.
    SoundSettingItem& GetSoundSetting(std::string_view strName);
    void SetSoundSetting(const SoundSettingItem& item) { GetSoundSetting(item.m_SoundName) = item; }
    /// A name that has a setting already keeps it.
    void AddSoundSetting(std::string_view strName, int nOverCount);
    /// Stops the effect sounds, forgets the next track and resets the settings; the playing track plays out.
    void LogOut();

    /// Handler of the animation event, whose value is a sound's name or several joined by ';'.
    bool OnEvent_SoundPlay(const AniEventInfo& eventInfo);
    /// Stops the sound named by the whole value.
    bool OnEvent_SoundStop(const AniEventInfo& eventInfo);
    /// The names in such a value.
    static void SplitSoundNames(std::string_view value, std::vector<std::string_view>& names);

private:
    void OnCreated() override;
    void OnFrame() override { m_BGMSound.Update(); }
    void ResetSoundSettings();

    BGMSound m_BGMSound;
    EffectSound m_EffectSound;
    /// The track last asked for.
    engine::Asset<engine::Sound> m_bgmClip;
    engine::TextMap<SoundSettingItem> m_listSoundSetting;
    /// A stream of its own, so that the sound option cannot change how a battle goes.
    engine::Random m_random;
    std::vector<std::string_view> m_listEventNames;
};
