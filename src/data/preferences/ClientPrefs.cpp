/*
 * Keeps small settings in the engine's preferences, under keys that ConvertKey() builds for reads,
 * writes, checks and removals alike. Booleans travel as integers and dates as ISO text, so the
 * store itself handles only integers, floats and text. Each setter ends in Save(), directly or
 * through the setter it calls.
 */
#include "data/preferences/ClientPrefs.h"

#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"

namespace ClientPrefs {
namespace {

struct PlayerState {
    // Nothing here sets it back to false.
    bool gone = false;
};

engine::Preferences& Store() { return engine::TheWorld().GetPreferences(); }
engine::Duration LocalOffset() { return engine::TheWorld().GetClock().LocalOffset(); }

}  // namespace

std::string GetPlayerKey() { return engine::TheWorld().GetDevice().id + "corvane"; }
void ForgetPlayer() { engine::TheWorld().Get<PlayerState>().gone = true; }

std::string ConvertKey(std::string_view key) {
    // With device id "ab12" and key "volume" this gives "ab12corvane/volume", and after
    // ForgetPlayer() just "/volume".
    return (engine::TheWorld().Get<PlayerState>().gone ? std::string() : GetPlayerKey()).append("/").append(key);
}

int GetInt(std::string_view key, int fallback) { return Store().GetInt(ConvertKey(key), fallback); }
float GetFloat(std::string_view key, float fallback) { return Store().GetFloat(ConvertKey(key), fallback); }
// Any stored number but 0 reads as true; the fallback passes through as 1 or 0.
bool GetBool(std::string_view key, bool fallback) { return GetInt(key, fallback) != 0; }

std::string GetString(std::string_view key, std::string_view fallback) {
    return Store().GetText(ConvertKey(key), fallback);
}

engine::DateTime GetDateTime(std::string_view key, engine::DateTime fallback) {
    // Text that yields no date gives the fallback. The offset is the clock's at the time of
    // reading, not one kept with the value.
    return engine::DateTime::ParseIso(GetString(key), LocalOffset()).value_or(fallback);
}

void SetInt(std::string_view key, int value) {
    Store().SetInt(ConvertKey(key), value);
    Save();
}

void SetFloat(std::string_view key, float value) {
    Store().SetFloat(ConvertKey(key), value);
    Save();
}

void SetString(std::string_view key, std::string_view value) {
    Store().SetText(ConvertKey(key), value);
    Save();
}

void SetBool(std::string_view key, bool value) { SetInt(key, value); }
void SetDateTime(std::string_view key, engine::DateTime value) { SetString(key, value.ToIso(LocalOffset())); }

bool HasKey(std::string_view key) { return Store().Has(ConvertKey(key)); }
void DeleteKey(std::string_view key) { Store().Remove(ConvertKey(key)); }
void Save() { Store().Save(); }

}  // namespace ClientPrefs
