#pragma once

#include <string>

/// Plays an effect sound of the interface, once.
void PlayUISound(const std::string& strSoundName);
