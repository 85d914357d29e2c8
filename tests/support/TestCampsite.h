#pragma once

#include "screens/campsite/hub/UICampsiteMode.h"
#include "support/TestScreens.h"

/// The campsite's screens without their controller. A test arranges the player's record, then calls `EnterCampsite`.
class CampsiteTest : public ScreenTest {
protected:
    /// Sets the hub up as the controller does, and shows the campsite page.
    void EnterCampsite();
    /// Changes a balance to exactly that amount.
    void SetGoods(GOODS_TYPE eType, double dCount);
    /// The text of the label that the target means, without its markup.
    std::string TextOf(std::string_view target);
    /// Expects the text in a message, and dismisses it.
    void ExpectMessage(const std::string& text);
    /// Runs the body in each language, with the hub following.
    void InEveryHubLanguage(const std::function<void()>& body);

    engine::Handle<UICampsiteMode> hub;
    std::shared_ptr<PlayerUnitInfo> hero;
    /// How often the lobby asked for its battle.
    int rumbleStarts = 0;
};
