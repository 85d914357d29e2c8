#pragma once

#include "flow/leads/TutorialLead.h"

class CampsiteManager;
class UICampsiteMode;

/// A lead through the campsite's pages.
class CampsiteLead : public TutorialLead {
public:
    void SetCampsiteManager(CampsiteManager* campMgr);

protected:
    bool TakeScreen(UIMode* uiMode) final;

    engine::Handle<CampsiteManager> m_CampsiteManager;
    engine::Handle<UICampsiteMode> m_CampsiteUIMode;
};

/// Shows each page on the first visit, and sends the hero off to its first day.
class TutorialLeadCampsiteIntroduction : public CampsiteLead {
    TutorialLeadType GetTutorialLeadType() const override { return TLT_CampsiteIntroduction; }
    void Prepare() override;
    void Act(TutorialLeadPhase phase) override;
    void ShowMenus(bool bShow);
};

/// Shows where the tokens of a rebirth are spent.
class TutorialLeadTokenPassive : public CampsiteLead {
    TutorialLeadType GetTutorialLeadType() const override { return TLT_TokenPassive; }
    void Prepare() override;
    void Act(TutorialLeadPhase phase) override;
    void End() override;
};
