#include "engine/platform/Cipher.h"

#include <openssl/evp.h>

#include <climits>
#include <memory>

#include "engine/core/Format.h"

namespace engine {
namespace {

const unsigned char* Raw(std::string_view bytes) { return reinterpret_cast<const unsigned char*>(bytes.data()); }

std::optional<Bytes> Transform(const EVP_CIPHER* cipher, bool encrypt, std::string_view input, std::string_view key,
                               std::string_view vector) {
    if (!cipher || vector.size() != static_cast<size_t>(EVP_CIPHER_iv_length(cipher)) || input.size() > INT_MAX / 2)
        return std::nullopt;
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  &EVP_CIPHER_CTX_free);
    Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0, tail = 0;
    if (!EVP_CipherInit_ex(context.get(), cipher, nullptr, Raw(key), Raw(vector), encrypt) ||
        !EVP_CipherUpdate(context.get(), out, &body, Raw(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal_ex(context.get(), out + body, &tail))
        return std::nullopt;
    output.resize(body + tail);
    return output;
}

const EVP_CIPHER* AesFor(std::string_view key) {
    return key.size() == 16   ? EVP_aes_128_cbc()
           : key.size() == 24 ? EVP_aes_192_cbc()
           : key.size() == 32 ? EVP_aes_256_cbc()
                              : nullptr;
}

const EVP_CIPHER* TripleDesFor(std::string_view key) {
    return key.size() == 16 ? EVP_des_ede_ecb() : key.size() == 24 ? EVP_des_ede3_ecb() : nullptr;
}

}  // namespace

Bytes Md5(std::string_view bytes) {
    Bytes digest(16, '\0');
    EVP_Digest(bytes.data(), bytes.size(), reinterpret_cast<unsigned char*>(digest.data()), nullptr, EVP_md5(),
               nullptr);
    return digest;
}

std::string ToHex(std::string_view bytes) {
    std::string hex;
    for (const char byte : bytes) AppendFormat(hex, "{0:x2}", {byte});
    return hex;
}

std::optional<Bytes> EncryptAesCbc(std::string_view plain, std::string_view key, std::string_view vector) {
    return Transform(AesFor(key), true, plain, key, vector);
}

std::optional<Bytes> DecryptAesCbc(std::string_view cipher, std::string_view key, std::string_view vector) {
    return Transform(AesFor(key), false, cipher, key, vector);
}

std::optional<Bytes> EncryptTripleDesEcb(std::string_view plain, std::string_view key) {
    return Transform(TripleDesFor(key), true, plain, key, {});
}

std::optional<Bytes> DecryptTripleDesEcb(std::string_view cipher, std::string_view key) {
    return Transform(TripleDesFor(key), false, cipher, key, {});
}

}  // namespace engine
