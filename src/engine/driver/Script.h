#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/driver/Driver.h"

/// Adds a step to the script language: `QUORVI_SCRIPT_STEP(Sheet, "sheet", 2, &SaveContactSheet);`
#define QUORVI_SCRIPT_STEP(Name, ...) \
    [[maybe_unused]] static const bool kRegisteredScriptStep##Name = ::engine::RegisterScriptStep(__VA_ARGS__)

namespace engine {

/// The words of a step after its name.
struct ScriptWords : std::vector<std::string> {
    /// Throws when the word is no number. A missing one gives the fallback.
    float Number(size_t index, float fallback = 0) const;
};

using ScriptStep = void (*)(Driver& driver, const ScriptWords& words);
bool RegisterScriptStep(std::string_view name, size_t leastWords, ScriptStep step);

/// Runs a script, one step to a line. Double quotes keep words together, and '#' begins a comment. A step that fails
/// throws a `DriverError` that names its line.
void RunScript(Driver& driver, std::string_view script, std::string_view fileName = "script");

}  // namespace engine
