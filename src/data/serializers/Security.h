#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/Cipher.h"

/// The cipher of saves and binary records. It keeps casual edits out; it is no protection from one who has the game.
namespace SecurityTool::Security {

inline engine::Bytes MakeMD5Hash(std::string_view text) { return engine::Md5(text); }
/// Two-key Triple-DES in ECB mode. Nothing for a key of the wrong size, or for bytes that do not decrypt.
inline std::optional<engine::Bytes> Encrypt3DEString(std::string_view bytes, std::string_view key) {
    return engine::EncryptTripleDesEcb(bytes, key);
}
inline std::optional<engine::Bytes> Decrypt3DEString(std::string_view bytes, std::string_view key) {
    return engine::DecryptTripleDesEcb(bytes, key);
}

}  // namespace SecurityTool::Security
