#include "engine/platform/Cipher.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <utility>

#include "engine/core/Format.h"

// The ciphers and the digest are made here rather than taken from a cryptography library, which the game would load
// at every start for these alone (about 3.4 MB of memory at the title).
namespace engine {
namespace {

using Block = std::span<uint8_t>;

// ---- AES (a block of 16 bytes; a key of 16, 24 or 32) ----

constexpr uint8_t Times2(uint8_t x) { return static_cast<uint8_t>((x << 1) ^ ((x & 0x80) ? 0x1b : 0)); }

constexpr uint8_t Multiply(uint8_t x, uint8_t y) {
    uint8_t product = 0;
    for (; y; y >>= 1, x = Times2(x))
        if (y & 1) product ^= x;
    return product;
}

struct AesBoxes {
    std::array<uint8_t, 256> forward{}, inverse{};
};

/// The substitution is the multiplicative inverse in GF(2^8) followed by the affine map.
constexpr AesBoxes MakeAesBoxes() {
    // Every element but 0 is a power of 3, so that the inverse of 3^i is 3^(255 - i).
    std::array<uint8_t, 255> power{};
    std::array<int, 256> logarithm{};
    for (int i = 0, x = 1; i < 255; ++i, x ^= Times2(static_cast<uint8_t>(x))) {
        power[i] = static_cast<uint8_t>(x);
        logarithm[x] = i;
    }
    AesBoxes boxes;
    for (int x = 0; x < 256; ++x) {
        const uint8_t inverse = x ? power[(255 - logarithm[x]) % 255] : 0;
        uint8_t out = 0x63;
        for (int turn = 0; turn < 5; ++turn)
            out ^= static_cast<uint8_t>((inverse << turn) | (inverse >> ((8 - turn) & 7)));
        boxes.forward[x] = out;
        boxes.inverse[out] = static_cast<uint8_t>(x);
    }
    return boxes;
}

constexpr AesBoxes kAes = MakeAesBoxes();

/// A row of the mixing's matrix, whose other rows are the same turned right a step at a time.
using MixingRow = std::array<uint8_t, 4>;
constexpr MixingRow kMixing{2, 3, 1, 1}, kUnmixing{14, 11, 13, 9};

/// A round's substitution and mixing for the byte in row k of a column: what each value adds to each byte of the
/// mixed column, the byte of row r in bits 8r to 8r + 7.
using RoundTables = std::array<std::array<uint32_t, 256>, 4>;

constexpr RoundTables MakeRoundTables(const std::array<uint8_t, 256>& box, MixingRow row) {
    RoundTables tables{};
    for (int k = 0; k < 4; ++k)
        for (int x = 0; x < 256; ++x)
            for (int r = 0; r < 4; ++r) tables[k][x] |= uint32_t{Multiply(box[x], row[(k - r + 4) % 4])} << (8 * r);
    return tables;
}

constexpr RoundTables kEncryptRound = MakeRoundTables(kAes.forward, kMixing),
                      kDecryptRound = MakeRoundTables(kAes.inverse, kUnmixing);

/// The bytes of the state go by columns. Decryption takes the rounds in the order of the encryption's inverse, with
/// the inverse mixing applied to the round keys between the first and the last, so that each round is one lookup for
/// each byte.
class Aes {
public:
    explicit Aes(std::string_view key) : m_rounds(static_cast<int>(key.size() / 4) + 6) {
        const size_t words = key.size() / 4;
        for (size_t i = 0; i < key.size(); ++i) m_keys[i] = static_cast<uint8_t>(key[i]);
        uint8_t power = 1;
        for (size_t i = words; i < 4 * static_cast<size_t>(m_rounds + 1); ++i) {
            std::array<uint8_t, 4> word;
            for (int k = 0; k < 4; ++k) word[k] = m_keys[4 * (i - 1) + k];
            if (i % words == 0) {
                word = {static_cast<uint8_t>(kAes.forward[word[1]] ^ power), kAes.forward[word[2]],
                        kAes.forward[word[3]], kAes.forward[word[0]]};
                power = Times2(power);
            } else if (words > 6 && i % words == 4) {
                for (uint8_t& byte : word) byte = kAes.forward[byte];
            }
            for (int k = 0; k < 4; ++k) m_keys[4 * i + k] = m_keys[4 * (i - words) + k] ^ word[k];
        }
        m_unmixedKeys = m_keys;
        for (int c = 4; c < 4 * m_rounds; ++c) {
            const std::array<uint8_t, 4> was{m_keys[4 * c], m_keys[4 * c + 1], m_keys[4 * c + 2], m_keys[4 * c + 3]};
            for (int r = 0; r < 4; ++r) {
                uint8_t sum = 0;
                for (int k = 0; k < 4; ++k) sum ^= Multiply(was[k], kUnmixing[(k - r + 4) % 4]);
                m_unmixedKeys[4 * c + r] = sum;
            }
        }
    }

    void Encrypt(Block state) const {
        AddKey(state, &m_keys[0]);
        for (int round = 1; round < m_rounds; ++round) Round(state, kEncryptRound, 1, &m_keys[16 * round]);
        Last(state, kAes.forward, 1, &m_keys[16 * m_rounds]);
    }

    void Decrypt(Block state) const {
        AddKey(state, &m_keys[16 * m_rounds]);
        for (int round = m_rounds - 1; round > 0; --round) Round(state, kDecryptRound, 3, &m_unmixedKeys[16 * round]);
        Last(state, kAes.inverse, 3, &m_keys[0]);
    }

private:
    int m_rounds;
    std::array<uint8_t, 240> m_keys{}, m_unmixedKeys{};

    static void AddKey(Block state, const uint8_t* key) {
        for (int i = 0; i < 16; ++i) state[i] ^= key[i];
    }

    /// Row r of the state (byte r of each column) turns left by r steps times `steps`, modulo 4, as its bytes are
    /// substituted and each column mixed.
    static void Round(Block state, const RoundTables& tables, int steps, const uint8_t* key) {
        std::array<uint8_t, 16> was;
        std::ranges::copy(state, was.begin());
        for (int c = 0; c < 4; ++c) {
            const uint32_t column = tables[0][was[4 * c]] ^ tables[1][was[4 * ((c + steps) % 4) + 1]] ^
                                    tables[2][was[4 * ((c + 2 * steps) % 4) + 2]] ^
                                    tables[3][was[4 * ((c + 3 * steps) % 4) + 3]];
            for (int r = 0; r < 4; ++r) state[4 * c + r] = static_cast<uint8_t>(column >> (8 * r)) ^ key[4 * c + r];
        }
    }

    /// The last round has no mixing.
    static void Last(Block state, const std::array<uint8_t, 256>& box, int steps, const uint8_t* key) {
        std::array<uint8_t, 16> was;
        std::ranges::copy(state, was.begin());
        for (int c = 0; c < 4; ++c)
            for (int r = 0; r < 4; ++r) state[4 * c + r] = box[was[4 * ((c + r * steps) % 4) + r]] ^ key[4 * c + r];
    }
};

// ---- DES (a block of 8 bytes); each table counts bits from 1, the most significant first ----

constexpr uint8_t kInitial[64] = {58, 50, 42, 34, 26, 18, 10, 2, 60, 52, 44, 36, 28, 20, 12, 4,
                                  62, 54, 46, 38, 30, 22, 14, 6, 64, 56, 48, 40, 32, 24, 16, 8,
                                  57, 49, 41, 33, 25, 17, 9,  1, 59, 51, 43, 35, 27, 19, 11, 3,
                                  61, 53, 45, 37, 29, 21, 13, 5, 63, 55, 47, 39, 31, 23, 15, 7};
constexpr uint8_t kRoundPermutation[32] = {16, 7, 20, 21, 29, 12, 28, 17, 1,  15, 23, 26, 5,  18, 31, 10,
                                           2,  8, 24, 14, 32, 27, 3,  9,  19, 13, 30, 6,  22, 11, 4,  25};
constexpr uint8_t kKeyChoice1[56] = {57, 49, 41, 33, 25, 17, 9,  1,  58, 50, 42, 34, 26, 18, 10, 2,  59, 51, 43,
                                     35, 27, 19, 11, 3,  60, 52, 44, 36, 63, 55, 47, 39, 31, 23, 15, 7,  62, 54,
                                     46, 38, 30, 22, 14, 6,  61, 53, 45, 37, 29, 21, 13, 5,  28, 20, 12, 4};
constexpr uint8_t kKeyChoice2[48] = {14, 17, 11, 24, 1,  5,  3,  28, 15, 6,  21, 10, 23, 19, 12, 4,
                                     26, 8,  16, 7,  27, 20, 13, 2,  41, 52, 31, 37, 47, 55, 30, 40,
                                     51, 45, 33, 48, 44, 49, 39, 56, 34, 53, 46, 42, 50, 36, 29, 32};
constexpr uint8_t kKeyTurns[16] = {1, 1, 2, 2, 2, 2, 2, 2, 1, 2, 2, 2, 2, 2, 2, 1};
// Each box by its row (the outer two bits of six) and column (the inner four).
constexpr uint8_t kDesBoxes[8][64] = {
    {14, 4,  13, 1, 2,  15, 11, 8, 3, 10, 6, 12, 5,  9,  0,  7,  0,  15, 7,  4,  14, 2,
     13, 1,  10, 6, 12, 11, 9,  5, 3, 8,  4, 1,  14, 8,  13, 6,  2,  11, 15, 12, 9,  7,
     3,  10, 5,  0, 15, 12, 8,  2, 4, 9,  1, 7,  5,  11, 3,  14, 10, 0,  6,  13},
    {15, 1,  8, 14, 6,  11, 3,  4, 9, 7, 2,  13, 12, 0, 5, 10, 3,  13, 4,  7, 15, 2,  8, 14, 12, 0, 1, 10, 6, 9, 11, 5,
     0,  14, 7, 11, 10, 4,  13, 1, 5, 8, 12, 6,  9,  3, 2, 15, 13, 8,  10, 1, 3,  15, 4, 2,  11, 6, 7, 12, 0, 5, 14, 9},
    {10, 0,  9,  14, 6, 3,  15, 5,  1,  13, 12, 7, 11, 4,  2,  8,  13, 7, 0,  9, 3, 4,
     6,  10, 2,  8,  5, 14, 12, 11, 15, 1,  13, 6, 4,  9,  8,  15, 3,  0, 11, 1, 2, 12,
     5,  10, 14, 7,  1, 10, 13, 0,  6,  9,  8,  7, 4,  15, 14, 3,  11, 5, 2,  12},
    {7, 13, 14, 3, 0, 6,  9, 10, 1,  2, 8,  5, 11, 12, 4,  15, 13, 8,  11, 5, 6, 15,
     0, 3,  4,  7, 2, 12, 1, 10, 14, 9, 10, 6, 9,  0,  12, 11, 7,  13, 15, 1, 3, 14,
     5, 2,  8,  4, 3, 15, 0, 6,  10, 1, 13, 8, 9,  4,  5,  11, 12, 7,  2,  14},
    {2,  12, 4, 1,  7,  10, 11, 6, 8, 5,  3, 15, 13, 0,  14, 9,  14, 11, 2,  12, 4,  7,
     13, 1,  5, 0,  15, 10, 3,  9, 8, 6,  4, 2,  1,  11, 10, 13, 7,  8,  15, 9,  12, 5,
     6,  3,  0, 14, 11, 8,  12, 7, 1, 14, 2, 13, 6,  15, 0,  9,  10, 4,  5,  3},
    {12, 1,  10, 15, 9,  2,  6, 8,  0, 13, 3,  4,  14, 7,  5, 11, 10, 15, 4, 2, 7, 12,
     9,  5,  6,  1,  13, 14, 0, 11, 3, 8,  9,  14, 15, 5,  2, 8,  12, 3,  7, 0, 4, 10,
     1,  13, 11, 6,  4,  3,  2, 12, 9, 5,  15, 10, 11, 14, 1, 7,  6,  0,  8, 13},
    {4, 11, 2,  14, 15, 0, 8, 13, 3,  12, 9, 7, 5, 10, 6, 1, 13, 0,  11, 7, 4, 9, 1,  10, 14, 3, 5, 12, 2,  15, 8, 6,
     1, 4,  11, 13, 12, 3, 7, 14, 10, 15, 6, 8, 0, 5,  9, 2, 6,  11, 13, 8, 1, 4, 10, 7,  9,  5, 0, 15, 14, 2,  3, 12},
    {13, 2, 8, 4, 6,  15, 11, 1, 10, 9,  3,  14, 5, 0, 12, 7, 1, 15, 13, 8, 10, 3, 7,  4,  12, 5, 6, 11, 0, 14, 9, 2, 7,
     11, 4, 1, 9, 12, 14, 2,  0, 6,  10, 13, 15, 3, 5, 8,  2, 1, 14, 7,  4, 10, 8, 13, 15, 12, 9, 0, 3,  5, 6,  11}};

/// Bit `from[i]` of the `width` bits of `in` becomes bit i + 1 of the result.
template <size_t N>
constexpr uint64_t Permute(uint64_t in, int width, const uint8_t (&from)[N]) {
    uint64_t out = 0;
    for (const uint8_t bit : from) out = (out << 1) | ((in >> (width - bit)) & 1);
    return out;
}

/// Each box's output already moved to its places by the permutation that follows the boxes.
constexpr std::array<std::array<uint32_t, 64>, 8> MakeDesRounds() {
    std::array<std::array<uint32_t, 64>, 8> rounds{};
    for (int box = 0; box < 8; ++box)
        for (int six = 0; six < 64; ++six) {
            const int row = ((six >> 4) & 2) | (six & 1), column = (six >> 1) & 15;
            const uint64_t four = kDesBoxes[box][16 * row + column];
            rounds[box][six] = static_cast<uint32_t>(Permute(four << (28 - 4 * box), 32, kRoundPermutation));
        }
    return rounds;
}

constexpr auto kDesRounds = MakeDesRounds();

/// A permutation of 64 bits, looked up a byte at a time: what each value of each byte of the input gives.
using ByteTables = std::array<std::array<uint64_t, 256>, 8>;

/// `from` names each bit of the input once, as the initial permutation and its inverse do.
constexpr ByteTables MakeByteTables(const std::array<uint8_t, 64>& from) {
    // Where each bit of the input goes, so that a byte's value is spread in eight steps rather than sixty-four.
    std::array<int, 64> place{};
    for (int i = 0; i < 64; ++i) place[from[i] - 1] = i;
    ByteTables tables{};
    for (int byte = 0; byte < 8; ++byte)
        for (int value = 0; value < 256; ++value) {
            uint64_t out = 0;
            for (int bit = 0; bit < 8; ++bit)
                if ((value >> (7 - bit)) & 1) out |= uint64_t{1} << (63 - place[8 * byte + bit]);
            tables[byte][value] = out;
        }
    return tables;
}

constexpr std::array<uint8_t, 64> MakeFinal() {
    std::array<uint8_t, 64> final{};
    for (int i = 0; i < 64; ++i) final[kInitial[i] - 1] = static_cast<uint8_t>(i + 1);
    return final;
}

constexpr ByteTables kInitialTables = MakeByteTables(std::to_array(kInitial)),
                     kFinalTables = MakeByteTables(MakeFinal());

uint64_t Permute(uint64_t in, const ByteTables& tables) {
    uint64_t out = 0;
    for (int byte = 0; byte < 8; ++byte) out |= tables[byte][(in >> (56 - 8 * byte)) & 255];
    return out;
}

class Des {
public:
    /// The parity bits of the key are not looked at.
    explicit Des(std::string_view key) {
        uint64_t whole = 0;
        for (int i = 0; i < 8; ++i) whole = (whole << 8) | static_cast<uint8_t>(key[i]);
        const uint64_t chosen = Permute(whole, 64, kKeyChoice1);
        uint32_t left = static_cast<uint32_t>(chosen >> 28), right = static_cast<uint32_t>(chosen & 0xfffffff);
        const auto turn = [](uint32_t half, int by) { return ((half << by) | (half >> (28 - by))) & 0xfffffff; };
        for (int round = 0; round < 16; ++round) {
            left = turn(left, kKeyTurns[round]);
            right = turn(right, kKeyTurns[round]);
            m_keys[round] = Permute((static_cast<uint64_t>(left) << 28) | right, 56, kKeyChoice2);
        }
    }

    /// The sixteen rounds, between the initial permutation and the final one. In a chain of them the final
    /// permutation of one and the initial of the next undo each other, so they are left out.
    uint64_t Rounds(uint64_t mixed, bool encrypt) const {
        uint32_t left = static_cast<uint32_t>(mixed >> 32), right = static_cast<uint32_t>(mixed);
        for (int round = 0; round < 16; ++round) {
            const uint64_t key = m_keys[encrypt ? round : 15 - round];
            // The expansion: six bits for each box, the four in its place and one from each side.
            const uint64_t wide =
                (static_cast<uint64_t>(right & 1) << 33) | (static_cast<uint64_t>(right) << 1) | (right >> 31);
            uint32_t f = 0;
            for (int box = 0; box < 8; ++box)
                f |= kDesRounds[box][((wide >> (28 - 4 * box)) ^ (key >> (42 - 6 * box))) & 63];
            left = std::exchange(right, left ^ f);
        }
        return (static_cast<uint64_t>(right) << 32) | left;
    }

private:
    std::array<uint64_t, 16> m_keys{};
};

/// Encryption with the first key, decryption with the second, encryption with the third; a key of 16 bytes uses its
/// first half again as the third.
class TripleDes {
public:
    explicit TripleDes(std::string_view key)
        : m_first(key.substr(0, 8)), m_second(key.substr(8, 8)), m_third(key.substr(key.size() == 24 ? 16 : 0, 8)) {}

    void Encrypt(Block block) const {
        const uint64_t mixed = Permute(Load(block), kInitialTables);
        Store(Permute(m_third.Rounds(m_second.Rounds(m_first.Rounds(mixed, true), false), true), kFinalTables), block);
    }
    void Decrypt(Block block) const {
        const uint64_t mixed = Permute(Load(block), kInitialTables);
        Store(Permute(m_first.Rounds(m_second.Rounds(m_third.Rounds(mixed, false), true), false), kFinalTables), block);
    }

private:
    Des m_first, m_second, m_third;

    static uint64_t Load(Block block) {
        uint64_t value = 0;
        for (const uint8_t byte : block) value = (value << 8) | byte;
        return value;
    }
    static void Store(uint64_t value, Block block) {
        for (int i = 7; i >= 0; --i, value >>= 8) block[i] = static_cast<uint8_t>(value);
    }
};

// ---- The modes: each block alone, or chained from the vector; padded by PKCS#7 ----

template <typename Cipher>
std::optional<Bytes> Transform(const Cipher& cipher, size_t size, bool encrypt, std::string_view input,
                               std::string_view vector) {
    const bool chained = !vector.empty();
    if (chained && vector.size() != size) return std::nullopt;
    std::array<uint8_t, 16> previous{};
    for (size_t i = 0; i < vector.size(); ++i) previous[i] = static_cast<uint8_t>(vector[i]);
    Bytes output;
    if (encrypt) {
        const size_t pad = size - input.size() % size;
        output.assign(input);
        output.append(pad, static_cast<char>(pad));
    } else {
        if (input.empty() || input.size() % size != 0) return std::nullopt;
        output.assign(input);
    }
    auto* bytes = reinterpret_cast<uint8_t*>(output.data());
    for (size_t at = 0; at < output.size(); at += size) {
        const Block block(bytes + at, size);
        if (encrypt) {
            if (chained)
                for (size_t i = 0; i < size; ++i) block[i] ^= previous[i];
            cipher.Encrypt(block);
            std::ranges::copy(block, previous.begin());
        } else {
            std::array<uint8_t, 16> sent{};
            std::ranges::copy(block, sent.begin());
            cipher.Decrypt(block);
            if (chained)
                for (size_t i = 0; i < size; ++i) block[i] ^= previous[i];
            previous = sent;
        }
    }
    if (!encrypt) {
        const auto pad = static_cast<uint8_t>(output.back());
        if (pad == 0 || pad > size) return std::nullopt;
        for (size_t i = output.size() - pad; i < output.size(); ++i)
            if (static_cast<uint8_t>(output[i]) != pad) return std::nullopt;
        output.resize(output.size() - pad);
    }
    return output;
}

std::optional<Bytes> TransformAes(bool encrypt, std::string_view input, std::string_view key, std::string_view vector) {
    if (key.size() != 16 && key.size() != 24 && key.size() != 32) return std::nullopt;
    if (vector.size() != 16) return std::nullopt;
    return Transform(Aes(key), 16, encrypt, input, vector);
}

std::optional<Bytes> TransformTripleDes(bool encrypt, std::string_view input, std::string_view key) {
    if (key.size() != 16 && key.size() != 24) return std::nullopt;
    return Transform(TripleDes(key), 8, encrypt, input, {});
}

// ---- MD5 ----

constexpr uint32_t kMd5Sines[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
constexpr int kMd5Turns[4][4] = {{7, 12, 17, 22}, {5, 9, 14, 20}, {4, 11, 16, 23}, {6, 10, 15, 21}};

void Md5Chunk(std::array<uint32_t, 4>& state, const uint8_t* chunk) {
    uint32_t words[16];
    for (int i = 0; i < 16; ++i)
        words[i] = chunk[4 * i] | (chunk[4 * i + 1] << 8) | (chunk[4 * i + 2] << 16) |
                   (static_cast<uint32_t>(chunk[4 * i + 3]) << 24);
    auto [a, b, c, d] = state;
    for (int i = 0; i < 64; ++i) {
        const int stage = i / 16;
        uint32_t mixed;
        int word;
        if (stage == 0) {
            mixed = (b & c) | (~b & d);
            word = i;
        } else if (stage == 1) {
            mixed = (d & b) | (~d & c);
            word = (5 * i + 1) % 16;
        } else if (stage == 2) {
            mixed = b ^ c ^ d;
            word = (3 * i + 5) % 16;
        } else {
            mixed = c ^ (b | ~d);
            word = (7 * i) % 16;
        }
        const uint32_t sum = a + mixed + kMd5Sines[i] + words[word];
        const int by = kMd5Turns[stage][i % 4];
        a = d;
        d = c;
        c = b;
        b += (sum << by) | (sum >> (32 - by));
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
}

}  // namespace

Bytes Md5(std::string_view bytes) {
    std::array<uint32_t, 4> state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    size_t whole = bytes.size() / 64 * 64;
    for (size_t at = 0; at < whole; at += 64) Md5Chunk(state, data + at);
    // The rest, a one bit, zeros and the length in bits fill one or two more chunks.
    uint8_t tail[128] = {};
    const size_t rest = bytes.size() - whole;
    std::copy(data + whole, data + bytes.size(), tail);
    tail[rest] = 0x80;
    const size_t end = rest < 56 ? 64 : 128;
    uint64_t bits = static_cast<uint64_t>(bytes.size()) * 8;
    for (size_t i = end - 8; i < end; ++i, bits >>= 8) tail[i] = static_cast<uint8_t>(bits);
    for (size_t at = 0; at < end; at += 64) Md5Chunk(state, tail + at);
    Bytes digest(16, '\0');
    for (int i = 0; i < 16; ++i) digest[i] = static_cast<char>(state[i / 4] >> (8 * (i % 4)));
    return digest;
}

std::string ToHex(std::string_view bytes) {
    std::string hex;
    for (const char byte : bytes) AppendFormat(hex, "{0:x2}", {byte});
    return hex;
}

std::optional<Bytes> EncryptAesCbc(std::string_view plain, std::string_view key, std::string_view vector) {
    return TransformAes(true, plain, key, vector);
}

std::optional<Bytes> DecryptAesCbc(std::string_view cipher, std::string_view key, std::string_view vector) {
    return TransformAes(false, cipher, key, vector);
}

std::optional<Bytes> EncryptTripleDesEcb(std::string_view plain, std::string_view key) {
    return TransformTripleDes(true, plain, key);
}

std::optional<Bytes> DecryptTripleDesEcb(std::string_view cipher, std::string_view key) {
    return TransformTripleDes(false, cipher, key);
}

}  // namespace engine
