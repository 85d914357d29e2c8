#pragma once

#include "ui/popups/UIPopUp.h"

class UISecretReward;

/// Marks a label as a line of the credits.
class UICreditLabel : public engine::Component {};

/// The credits. They scroll to a hidden box, then to another, then to a false end, and only after that to the real one.
class UICredit : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_CREDIT; }
    /// Stands far to the right, where its long roll cannot be seen by the popups above and below it.
    int SetPosAndDepth(const engine::Vec3& position, int depth) override;
    engine::Vec3 GetUIPos() const override { return m_vOrgPopupPos; }

    /// Starts the roll from the top.
    void SetInfo();
    void OnSecretReward(UISecretReward* box, int nIndex);
    void OnSecretRewardDone();

private:
    void OnCreated() override;
    void OnFrame() override;
    void SetLocalize() override;
    void AimAtNextStop();
    void OnMoveEnd();

    engine::Handle<engine::Node> m_tranCreditScroll, m_tranLast, m_tranFakeThankYou;
    engine::Handle<UISecretReward> m_UISecretReward, m_UISecretReward2;
    engine::Vec3 m_vCreditScroll, m_vOrgPopupPos;
    float m_fStopY = 0, m_fWaitTime = 0;
    bool m_bActive = false;
};
