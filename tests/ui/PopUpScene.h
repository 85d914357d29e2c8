#pragma once

#include <gmock/gmock.h>

#include "support/TestScreen.h"
#include "support/TestTables.h"
#include "ui/popups/PopUpManager.h"

/// A scene with a popup manager, whose owner pauses as the battle does.
struct PopUpScene : testing::Test {
    PopUpScene() {
        LoadGameTables();
        manager.SetEvent([this](UIPopUp*) { events += "pause "; }, [this](UIPopUp*) { events += "resume "; });
    }

    engine::Driver driver{TestSettings()};
    PopUpManager& manager = engine::CreateNode("Popups").Add<PopUpManager>();
    std::string events;
};
