/*
 * Stores the player's switches in ClientPrefs and passes them on to the parts that obey them.
 * Setters store first and then apply, while InitOptionSetting applies what was stored earlier, so
 * AudioManager must exist before it is called.
 */
#include "ui/options/OptionManager.h"

#include "data/preferences/ClientPrefs.h"
#include "presentation/sound/AudioManager.h"
#include "ui/ports/GameSystemState.h"

namespace OptionManager {
namespace {

// These are the storage keys. With a changed key the player's earlier choice is no longer found
// and the default returns.
constexpr std::string_view kMusic = "CorvaneBGMSound", kEffects = "CorvaneEffectSound",
                           kNotifications = "CorvaneLocalNotification", kBossAutoSpawn = "BossAutoSpawn";

}  // namespace

// The second argument is the value used when nothing is stored: sound and notifications start on,
// the boss switch off.
bool GetBGMSound() { return ClientPrefs::GetBool(kMusic, true); }
bool GetEffectSound() { return ClientPrefs::GetBool(kEffects, true); }
bool GetLocalNotification() { return ClientPrefs::GetBool(kNotifications, true); }
bool GetBossAutoSpawn() { return ClientPrefs::GetBool(kBossAutoSpawn, false); }

void SetBGMSound(bool bOn) {
    ClientPrefs::SetBool(kMusic, bOn);
    AudioManager::Instance()->SetBGMSoundPlayActive(bOn);
}

void SetEffectSound(bool bOn) {
    ClientPrefs::SetBool(kEffects, bOn);
    AudioManager::Instance()->SetEffectSoundPlayActive(bOn);
}

void SetLocalNotification(bool bOn) {
    ClientPrefs::SetBool(kNotifications, bOn);
    GameSystemState::Get().m_bUseLocalNotification = bOn;
}

// Stored and nothing more. It takes effect where GetBossAutoSpawn is asked, which is why
// InitOptionSetting leaves it out.
void SetBossAutoSpawn(bool bOn) { ClientPrefs::SetBool(kBossAutoSpawn, bOn); }

void InitOptionSetting() {
    AudioManager::Instance()->SetBGMSoundPlayActive(GetBGMSound());
    AudioManager::Instance()->SetEffectSoundPlayActive(GetEffectSound());
    GameSystemState::Get().m_bUseLocalNotification = GetLocalNotification();
}

}  // namespace OptionManager
