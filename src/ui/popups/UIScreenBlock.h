#pragma once

#include "ui/popups/UIPopUp.h"

/// Keeps all touches away during a wait. The back key still closes it: the one way out of a wait that never ends.
class UIScreenBlock : public UIPopUp {
public:
    UI_ID GetPopUIID() const override { return UI_SCREEN_BLOCK; }

    /// Both do nothing in a scene without a popup manager.
    static void Show();
    static void Hide();
};
