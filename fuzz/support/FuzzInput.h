#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Text.h"

/// The entry that each fuzz program defines, and that the fuzzer calls with every input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace fuzz {

/// Real inputs of the reader, made by the game's own writers or taken from the compiled content. Each fuzz program
/// defines it; none is also an answer.
std::vector<engine::Bytes> MadeSeeds();

/// Holds one input while a reader goes through it. The first one opens the world that all share: the game's content
/// when it is built, a temporary data folder, a fixed clock and no drawing. What the readers log is kept off the
/// console, and forgotten after each input.
class Input {
public:
    Input(const uint8_t* data, size_t size);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    std::string_view Bytes() const { return m_bytes; }

private:
    std::string_view m_bytes;
};

/// Stops the program with a report when a reader breaks a promise that it makes of what it gives back.
void Expect(bool condition, std::string_view promise);

}  // namespace fuzz
