#pragma once

#include <gmock/gmock.h>

#include <functional>

#include "data/tables/rtDataEnum.h"
#include "player/state/PlayerGameInfo.h"
#include "support/TestWorld.h"
#include "ui/popups/PopUpManager.h"

/// The whole game plugged together around a new player, in a scene that holds only a popup manager.
class ScreenTest : public testing::Test {
protected:
    ScreenTest();
    /// No test may leave an error in the log.
    void TearDown() override;

    template <class T>
    T& Open(UI_ID eUIID) {
        T* popup = PopUpManager::Instance()->OpenPopUpUI<T>(eUIID);
        if (!popup) throw std::runtime_error(engine::Format("There is no template for {0}", eUIID));
        return *popup;
    }
    static bool IsOpen(UI_ID eUIID);
    /// The back key, as a scene hands it to its popups.
    void PressBack() {
        PopUpManager::Instance()->UpdateAndroidKey(AKR_Back);
        driver.Step();
    }

    /// Lets the screen settle and expects its layout to be clean. When QUORVI_SCREENSHOTS names a folder, also saves a
    /// picture there, under this name and the language's.
    void Inspect(std::string_view name);
    /// Runs the body in each language, and ends in English.
    void InEveryLanguage(const std::function<void()>& body);

    engine::Driver driver;
    PlayerGameInfo& player;
};
