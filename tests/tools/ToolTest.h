/*
 * Gives editor tests a running scene and the means to work it: clicks, typing, places, pictures
 * and a build of what was edited. A derived test names its scene, changes things through the
 * driver, and can pass the edited source to GameWith to start a game on the result.
 */
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/Files.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "pipeline/build/Compiler.h"
#include "support/TestWorld.h"
#include "tools/framework/ToolDefine.h"

/// An editor in a landscape view, working on a copy of the sources.
class ToolTest : public testing::Test {
protected:
    // The order matters: the copy is made and named as the content folder before the scene loads,
    // so the editor starts on the copy. The path "content" is relative, so tests must run from the
    // folder that holds it; otherwise the copy throws.
    explicit ToolTest(std::string_view scene) {
        std::filesystem::copy("content", sources.Root(), std::filesystem::copy_options::recursive);
        CorvaneTool::ToolDefine::SetContentFolder(sources.Root());
        driver.GetWorld().GetScenes().Load(scene);
        driver.Step(3);
    }

    // An error logged at any time, also while the scene was loading, fails the test even if its
    // own checks passed.
    void TearDown() override { EXPECT_THAT(driver.GetLog().Errors(), testing::IsEmpty()); }

    // The pause before sets the pair apart from an earlier tap, and the one after gives the scene
    // time to react.
    void DoubleClick(std::string_view target) {
        driver.Wait(0.5f);
        driver.Tap(target);
        driver.Tap(target);
        driver.Wait(0.7f);
    }

    // The tap has to come first, as Type names no input of its own.
    void TypeInto(std::string_view input, std::string_view text) {
        driver.Tap(input);
        driver.Type(text);
        driver.Step();
    }

    // Waits for the target, so it may be called right after the action that brings it up.
    engine::Vec2 PlaceOf(std::string_view target) { return driver.PositionOf(driver.WaitFor(target, 1)); }

    /// Saves the view when QUORVI_SCREENSHOTS names a folder.
    void Photograph(const std::string& name) {
        if (const char* folder = std::getenv("QUORVI_SCREENSHOTS"))
            driver.SaveScreenshot(folder + ("/" + name) + ".png");
    }

    /// Compiles one edited source, and answers the settings of a game that loads it.
    engine::DriverSettings GameWith(const std::string& source) {
        // Sources from earlier calls stay in the build folder and are compiled again with this
        // one. The settings returned name a folder that lives only as long as this fixture.
        m_build.Write("source/" + source, sources.Read(source).value());
        const std::string output = m_build.Root() + "/output";
        EXPECT_THAT(pipeline::CompileContent({.source = m_build.Root() + "/source", .output = output}).mistakes,
                    testing::IsEmpty());
        return {.world = {.contentFolders = {output, engine::InstalledContentFolder()}}};
    }

    // Declared before the driver and so destroyed after it: the folder outlives the world that
    // reads from it.
    engine::TemporaryFolder sources;
    engine::Driver driver{Landscape()};

private:
    static engine::DriverSettings Landscape() {
        engine::DriverSettings settings = TestSettings(std::getenv("QUORVI_SCREENSHOTS") != nullptr);
        settings.world.viewSize = {1600, 900};
        return settings;
    }

    engine::TemporaryFolder m_build;
};
