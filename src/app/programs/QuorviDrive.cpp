/*
 * Plays the game from a script instead of a window's frame loop, and writes log lines to standard
 * error when the script ends or fails. The flags fill the driver's settings and the game's
 * options, the script is read, and only then is the driver made and the game started in its world.
 * An unreadable script therefore fails before there is a world.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "app/Game.h"
#include "app/Program.h"
#include "engine/driver/Script.h"
#include "engine/scene/Resources.h"

// Only a fault in setting up the flags can throw past RunProgram.
int main(int count, char** arguments) {  // NOLINT(bugprone-exception-escape)
    CLI::App flags("Plays Quorvi by a script, on a stepped clock. docs/testing.md lists the steps.");
    GameOptions options;
    engine::DriverSettings settings{.world = {.contentFolders = {engine::InstalledContentFolder()}}, .draw = true};
    std::string scriptFile;
    bool printLog = false;
    flags.add_option("script", scriptFile, "The script, or - for standard input")->required();
    flags.add_option("--data", settings.world.dataFolder, "The data folder; a temporary one by default");
    flags.add_option("--seed", settings.world.seed, "The seed of the random numbers");
    flags.add_option("--language", settings.world.device.language, "The device's language, such as Korean");
    flags.add_option("--scene", options.firstScene, "The first scene; \"\" for none");
    // The exclamation mark makes --no-draw store false in the same setting.
    flags.add_flag("--draw,!--no-draw", settings.draw, "Whether screenshots can be taken");
    flags.add_flag("--log", printLog, "Print the game's log at the end");
    flags.add_flag_callback(
        "--test-content",
        [&] {
            auto& folders = settings.world.contentFolders;
            // Goes in front of the installed folder, so the fixtures come first in the list.
            folders.insert(folders.begin(), engine::InstalledContentFolder() + "-for-tests");
        },
        "Also load the tests' fixtures");
    AddSizeFlag(flags, settings.world.viewSize);
    AddGameFlags(flags, options);

    return RunProgram(flags, count, arguments, [&] {
        // Standard input counts as read even when it is empty, so only a file can be refused
        // below.
        const auto script = scriptFile == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {})
                                              : engine::ReadFile(scriptFile);
        if (!script) throw std::runtime_error("Cannot read the script " + scriptFile);
        engine::Driver driver(settings);
        StartGame(driver.GetWorld(), options);
        // Without --log only the errors are printed, after a success as well as a failure.
        const auto showLog = [&] {
            for (const std::string& line : printLog ? driver.GetLog().Lines() : driver.GetLog().Errors())
                std::cerr << line << '\n';
        };
        // The script's end is the program's end, which runs all that the real program runs as its window closes.
        try {
            engine::RunScript(driver, *script, scriptFile);
            // Stays inside the try, so that a failure while leaving also prints the log.
            driver.GetWorld().Leave();
        } catch (const std::exception&) {
            // Must come before the rethrow: the driver that holds the log is destroyed as the
            // exception leaves this body.
            showLog();
            throw;
        }
        showLog();
    });
}
