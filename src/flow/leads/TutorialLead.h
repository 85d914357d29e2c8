#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/scene/Node.h"
#include "foundation/CorvaneEventListener.h"

class UIMode;
class UITutorialLead;

QUORVI_ENUM(TutorialLeadType, TLT_CampsiteIntroduction, TLT_UnitEnchant, TLT_HolyAndPotion, TLT_Rebirth,
            TLT_TokenPassive);

/// The steps of all leads. A lead goes on to the next number until it has no such step.
QUORVI_ENUM(TutorialLeadPhase, TLP_None, TLP_MenuIntroduction, TLP_InventoryClick, TLP_InventoryIntroduction,
            TLP_SkillClick, TLP_SkillIntroduction, TLP_ArtifactClick, TLP_ArtifactIntroduction,
            TLP_ArtifactIntroduction2, TLP_CampSiteClick, TLP_SurvivalModeIntroduction, TLP_SurvivalModeStart,
            TLP_UnitEnchant, TLP_UnitEnchantClick, TLP_UnitEnchantDefenceClick, TLP_UnitEnchantDefenceDescriprion,
            TLP_HolyAndPotionDescription, TLP_ItemMenuClick, TLP_ItemMenuDescription, TLP_Potion40PercentClick,
            TLP_RebirthInfo, TLP_RebirthMenuClick, TLP_RebirthTip1, TLP_RebirthTip2, TLP_RebirthTip3,
            TLP_TokenPassiveInfo, TLP_TokenPassiveInventoryClick, TLP_TokenPassiveRightClick,
            TLP_TokenPassiveDescription);

/// A guided sequence: the guide speaks, or a ring waits for a tap, and the lead then works the screen below.
class TutorialLead {
public:
    struct stTutorialStep {
        TutorialLeadPhase m_ePhase = TLP_None;
        engine::Vec3 m_vButtonLocalPos{};
        /// In the player's language; empty for a button step.
        std::string m_strTutorialDescription;
        bool bOnlySpeech = false;
    };

    virtual ~TutorialLead() = default;
    virtual TutorialLeadType GetTutorialLeadType() const = 0;
    /// `uiMode` is the screen to work on. False when it is not of the kind that the lead needs.
    bool Init(UITutorialLead* questLead, UIMode* uiMode, engine::Node* tranButton);
    void SetEvent(CorvaneEventListener showNpcDescriptionEvent, CorvaneEventListener questLeadEndEvent);
    void OnStart(TutorialLeadPhase leadPhase) { m_eCurLeadPhase = leadPhase; }
    virtual void OnUpdate();

    /// The speech is over, or there was none.
    void OnShowButton();
    /// Does the step's action and goes on, at once unless the action asked for a wait.
    void OnClickTutorialLead();

    /// An empty step when the lead has none of the present phase.
    stTutorialStep GetCurTutorialStep() const;
    bool IsHaveTutorialLead() const { return GetCurTutorialStep().m_ePhase != TLP_None; }
    std::string GetCurNpcDescription() const { return GetCurTutorialStep().m_strTutorialDescription; }

protected:
    virtual bool TakeScreen(UIMode* uiMode) = 0;
    /// Lists the steps and prepares the screen.
    virtual void Prepare() = 0;
    virtual void Act(TutorialLeadPhase phase) = 0;
    virtual void End() {}

    void AddSpeech(TutorialLeadPhase phase, std::string_view textKey);
    void AddButton(TutorialLeadPhase phase, float x, float y);

    engine::Handle<UITutorialLead> m_getTutorialLead;
    TutorialLeadPhase m_eCurLeadPhase = TLP_None;
    /// Seconds until the next step.
    float m_fWaitTime = 0;

private:
    void OnNext();

    engine::Handle<engine::Node> m_TranButton;
    std::vector<stTutorialStep> m_listTutorialStep;
    CorvaneEventListener OnShowNpcDescriptionEvent, OnTutorialLeadEndEvent;
};
