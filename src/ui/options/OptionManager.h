#pragma once

/// The player's stored switches. Setting one also puts it into effect.
namespace OptionManager {

bool GetBGMSound();
bool GetEffectSound();
bool GetLocalNotification();
bool GetBossAutoSpawn();

void SetBGMSound(bool bOn);
void SetEffectSound(bool bOn);
void SetLocalNotification(bool bOn);
void SetBossAutoSpawn(bool bOn);

/// Puts the stored switches into effect.
void InitOptionSetting();

}  // namespace OptionManager
