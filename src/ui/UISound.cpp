/*
 * Hands the sound to the audio manager; without one, nothing plays.
 */
#include "ui/UISound.h"

#include "presentation/sound/AudioManager.h"

void PlayUISound(const std::string& strSoundName) {
    if (AudioManager* audio = AudioManager::Instance()) audio->SoundPlay(strSoundName);
}
