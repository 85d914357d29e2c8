/*
 * Runs a program's body once its flags are parsed, and turns standard exceptions into exit codes:
 * 2 for wrong flags, 1 for other failures. The size reader throws during the parse, so a bad size
 * ends with 2.
 */
#include "app/Program.h"

#include <CLI/CLI.hpp>
#include <iostream>

#include "BuildSettings.h"
#include "engine/core/Text.h"

int RunProgram(CLI::App& flags, int count, char** arguments, const std::function<void()>& body) {
    flags.set_version_flag("--version", BuildSettings::kVersion);
    try {
        flags.parse(count, arguments);
        body();
        return 0;
    } catch (const CLI::Success& helpOrVersion) {
        // Success derives from ParseError, so it must be caught first, or asking for help would
        // count as a mistake.
        return flags.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        std::cerr << error.what() << " (see --help)\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}

void AddSizeFlag(CLI::App& flags, engine::Size& size) {
    const auto read = [&size](const std::string& text) {
        constexpr int kShortest = 90, kLongest = 8192;
        const std::vector<std::string> sides = engine::Split(text, 'x');
        // A side that is no number becomes 0 and fails the range check below; "720" alone fails
        // the count of sides.
        size = {engine::ParseInt(sides.front()).value_or(0), engine::ParseInt(sides.back()).value_or(0)};
        if (sides.size() != 2 || std::min(size.x, size.y) < kShortest || std::max(size.x, size.y) > kLongest)
            throw CLI::ValidationError("--size", "expected a size such as 720x1280");
    };
    flags.add_option_function<std::string>("--size", read, "The size in pixels")->type_name("WIDTHxHEIGHT");
}
