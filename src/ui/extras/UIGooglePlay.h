#pragma once

#include "ui/popups/UIPopUp.h"

/// The way to the game service's leaderboard and achievements.
class UIGooglePlay : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_GOOGLE_PLAY; }

    void OnClickLeaderBoard();
    void OnClickAchievement();

private:
    void SetLocalize() override;
};
