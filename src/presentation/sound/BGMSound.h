#pragma once

#include "engine/scene/Node.h"
#include "presentation/sound/SoundSettingItem.h"

/// Plays one piece of music over and over, and fades it out before the next begins.
class BGMSound {
public:
    /// Adds its source to the node.
    void Init(engine::Node& objOwner);
    void Update();

    /// The speed is the volume that the old track loses in a second; at 0 or less it is cut.
    void PlayBGMSound(const SoundSettingItem& setting, engine::Asset<engine::Sound> clip, float fEndBlendSpeed);
    void StopBGM(bool bFadeOut);
    /// Leaves the playing track to play out, and nothing after it.
    void ForgetNextBGM() { ReleaseNextBGM(); }
    void PauseBGM(bool bPause);
    void SetVolumeRate(float fRate);
    float GetVolumeRate() const { return m_fVolumeRate; }
    /// The track that plays or is to play next; none after a stop.
    const engine::Sound* GetNextBGMClip() const { return m_NextBGMClip.get(); }

    /// The player's option.
    bool m_bActive = true;

private:
    enum BGMSOUND_TYPE { BST_PLAY, BST_END };

    void UpdatePlay();
    void UpdateEnd();
    void ChangeNextBGM();
    void ReleaseNextBGM();
    void FadeOut(float fSpeed);

    engine::Handle<engine::SoundSource> m_BGMSource;
    engine::Asset<engine::Sound> m_NextBGMClip;
    SoundSettingItem m_NextSoundSettingItem;
    float m_fEndBlandingSpeed = 0, m_fVolumeRate = 1;
    bool m_bPause = false;
    BGMSOUND_TYPE m_eCurStateType = BST_PLAY;
};
