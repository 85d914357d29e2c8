/*
 * Holds the settings of one sound by name and puts volume, pitch and priority on a source; the
 * overlap limit is left to the player of the sound.
 */
#pragma once

#include <string>

#include "engine/audio/SoundSource.h"

/// How one sound is played.
struct SoundSettingItem {
    static constexpr float defaultVolume = 1, defaultPitch = 1;
    static constexpr int defaultPriority = 128, defaultMaxOverlapCount = 3;

    // The name is copied into the item compared against, so it never counts as a difference.
    bool IsDefault() const { return *this == SoundSettingItem{m_SoundName}; }
    bool operator==(const SoundSettingItem&) const = default;

    void ApplyTo(engine::SoundSource& source, float fVolumeRate) const {
        source.SetVolume(m_Volume * fVolumeRate);
        source.SetPitch(m_Pitch);
        source.SetPriority(m_Priority);
    }

    std::string m_SoundName;
    float m_Volume = defaultVolume, m_Pitch = defaultPitch;
    int m_Priority = defaultPriority;
    /// How many copies may sound at once; 0 acts as 1.
    int m_MaxOverlapCount = defaultMaxOverlapCount;
};
