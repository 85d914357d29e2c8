/*
 * Works through the bytes one at a time, top bit first, with a table made at compile time of what
 * each byte value leaves after eight shifts.
 */
#include "engine/core/Checksum.h"

#include <array>

namespace engine {
namespace {

constexpr auto kRemainders = [] {
    std::array<uint32_t, 256> table{};
    for (uint32_t byte = 0; byte < table.size(); ++byte) {
        table[byte] = byte << 24;
        for (int bit = 0; bit < 8; ++bit) table[byte] = table[byte] << 1 ^ (table[byte] >> 31 ? 0x04C11DB7 : 0);
    }
    return table;
}();

}  // namespace

uint32_t Checksum(std::string_view bytes, uint32_t sum) {
    // The cast keeps a negative char from giving an index outside the table.
    for (const char byte : bytes) sum = sum << 8 ^ kRemainders[sum >> 24 ^ static_cast<uint8_t>(byte)];
    return sum;
}

}  // namespace engine
