#pragma once

#include <gmock/gmock.h>

#include <cstdlib>

#include "support/TestScreen.h"
#include "support/TestTables.h"
#include "ui/popups/PopUpManager.h"

/// A scene with a popup manager, whose owner pauses as the battle does.
struct PopUpScene : testing::Test {
    PopUpScene() {
        LoadGameTables();
        manager.SetEvent([this](UIPopUp*) { events += "pause "; }, [this](UIPopUp*) { events += "resume "; });
    }

    /// When QUORVI_SCREENSHOTS names a folder, saves a picture of the screen there.
    void Keep(std::string_view name) {
        if (const char* folder = std::getenv("QUORVI_SCREENSHOTS"))
            driver.SaveScreenshot(engine::Format("{0}/{1}.png", folder, name));
    }

    engine::Driver driver{TestSettings(std::getenv("QUORVI_SCREENSHOTS") != nullptr)};
    PopUpManager& manager = engine::CreateNode("Popups").Add<PopUpManager>();
    std::string events;
};
