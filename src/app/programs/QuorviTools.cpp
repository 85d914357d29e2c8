/*
 * Opens one of two editors as the first scene of the ordinary game, in a landscape window. The
 * source folder is handed to the tools before that scene is asked for.
 */
#include <CLI/CLI.hpp>

#include "app/Game.h"
#include "app/Program.h"
#include "engine/platform/Window.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Resources.h"
#include "engine/scene/World.h"
#include "tools/framework/ToolDefine.h"

// Only a fault in setting up the flags can throw past RunProgram.
int main(int count, char** arguments) {  // NOLINT(bugprone-exception-escape)
    namespace ToolDefine = CorvaneTool::ToolDefine;
    constexpr engine::Size kLandscape(1600, 900);
    CLI::App flags("Quorvi's editors. docs/tools.md describes them.");
    std::string editor, contentFolder = "content";
    engine::Size size = kLandscape;
    flags.add_option("editor", editor, "Which editor to open")->required()->check(CLI::IsMember({"character", "map"}));
    flags.add_option("--source", contentFolder, "The folder of sources to edit")->capture_default_str();
    AddSizeFlag(flags, size);

    return RunProgram(flags, count, arguments, [&] {
        // A CLI11 validator returns an empty text when it is satisfied. Calling it here also
        // covers the default folder, which a check on the option would not.
        if (!CLI::ExistingDirectory(contentFolder).empty())
            throw std::runtime_error("There is no folder " + contentFolder + "; name the sources with --source");
        // Declared before the world, which gets a pointer to it, so that the window is destroyed
        // last.
        engine::Window window("Quorvi tools", kLandscape, size);
        engine::World world({.contentFolders = {engine::InstalledContentFolder()}, .surface = &window, .sound = true});
        ToolDefine::SetContentFolder(contentFolder);
        // The flag lets only "character" and "map" through, so whatever is not "map" means the
        // character editor.
        StartGame(world, {.firstScene = editor == "map" ? ToolDefine::kMapToolScene : ToolDefine::kCharacterToolScene});
        engine::RunFrameLoop(world, window);
    });
}
