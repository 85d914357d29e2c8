#pragma once

#include "ui/popups/UIPopUp.h"

/// Points to another game of the publisher.
class UIMoreGame : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_MORE_GAME; }

    /// Whether a visit would still be rewarded.
    void SetInfo(bool bReward);
    void OnClickOK();

private:
    void SetLocalize() override;

    engine::Handle<engine::Node> m_objMoreGameReward;
};
