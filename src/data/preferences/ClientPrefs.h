#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

/// The player's small settings, kept apart from the save. Every setter writes them out at once.
namespace ClientPrefs {

/// What tells this player's settings and records from another's.
std::string GetPlayerKey();
/// The player state is gone, as it is once the game has quit: settings then stand under "/" and their key alone, where
/// that player's are not found.
void ForgetPlayer();
/// The key under which a setting is stored: the player's key, "/" and the setting's.
std::string ConvertKey(std::string_view key);

int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});
bool GetBool(std::string_view key, bool fallback = false);
engine::DateTime GetDateTime(std::string_view key, engine::DateTime fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void SetBool(std::string_view key, bool value);
void SetDateTime(std::string_view key, engine::DateTime value);

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void Save();

}  // namespace ClientPrefs
