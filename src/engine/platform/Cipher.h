#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Text.h"

/// All ciphers pad by PKCS#7. They give nothing for a key or vector of the wrong size, or for bytes that do not
/// decrypt.
namespace engine {

/// The 16 bytes of the digest.
Bytes Md5(std::string_view bytes);
/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

/// The key has 16, 24 or 32 bytes, the initial vector 16.
std::optional<Bytes> EncryptAesCbc(std::string_view plain, std::string_view key, std::string_view vector);
std::optional<Bytes> DecryptAesCbc(std::string_view cipher, std::string_view key, std::string_view vector);

/// The key has 16 bytes (used as K1 K2 K1) or 24.
std::optional<Bytes> EncryptTripleDesEcb(std::string_view plain, std::string_view key);
std::optional<Bytes> DecryptTripleDesEcb(std::string_view cipher, std::string_view key);

}  // namespace engine
