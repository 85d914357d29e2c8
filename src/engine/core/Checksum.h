#pragma once

#include <cstdint>
#include <string_view>

namespace engine {

/// The 32-bit cyclic redundancy check that Ogg pages carry. It tells damage, and is no defence against forgery.
/// Pass the sum of what came before to go on from there.
uint32_t Checksum(std::string_view bytes, uint32_t sum = 0);

}  // namespace engine
