#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/Node.h"
#include "presentation/sound/SoundSettingItem.h"

/// Plays short sounds on a growing pool of sources, within each sound's limit of copies.
class EffectSound {
public:
    /// Sources are added to this node.
    void Init(engine::Node& objOwner) { m_objOwner = &objOwner; }

    /// Without a clip it plays the resource that the setting names, if there is one.
    void SoundPlay(const SoundSettingItem& setting, engine::Asset<engine::Sound> clip, bool bLoop, bool bOneShot);
    void SoundStop(std::string_view strName);
    bool IsSoundPlaying(std::string_view strName) const { return CountPlaying(strName) > 0; }
    /// Stops it and lets go of its clip.
    void RemoveSound(std::string_view strName);
    void SetVolumeRate(float fRate);
    /// Stops everything and empties the pool.
    void LogOut();

    /// The player's option. Turning it off lets running sounds play on.
    bool m_bActive = true;

private:
    struct AudioSourceInfo {
        bool Holds(std::string_view strName) const;

        engine::Handle<engine::SoundSource> m_AudioSource;
        /// Of the setting last played.
        float m_fVolume = 1;
        /// The game time before which the source is not reused.
        double m_fLifeTime = 0;
    };
    static constexpr float m_fSoundLifeTime = 5;

    /// False once as many copies of the sound play as its setting allows; a limit of 0 allows one.
    bool SoundReady(const SoundSettingItem& setting) const;
    int CountPlaying(std::string_view strName) const;
    AudioSourceInfo& FreeSource(double now);

    engine::Handle<engine::Node> m_objOwner;
    std::vector<AudioSourceInfo> m_listAudioSourceInfo;
    float m_fVolumeRate = 1;
};
