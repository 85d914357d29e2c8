#pragma once

#include "flow/leads/TutorialLead.h"

class UIAdventureMode;

/// A lead through the battle's menus.
class BattleLead : public TutorialLead {
protected:
    bool TakeScreen(UIMode* uiMode) final;

    engine::Handle<UIAdventureMode> m_UIAdventureMode;
};

/// Has the player buy a first level of defence.
class TutorialLeadUnitEnchant : public BattleLead {
    TutorialLeadType GetTutorialLeadType() const override { return TLT_UnitEnchant; }
    void Prepare() override;
    void Act(TutorialLeadPhase phase) override;
    void End() override;
};

/// Makes a gift of potions and holy bullets, and switches automatic potions on.
class TutorialLeadPotion : public BattleLead {
    TutorialLeadType GetTutorialLeadType() const override { return TLT_HolyAndPotion; }
    void Prepare() override;
    void OnUpdate() override;
    void Act(TutorialLeadPhase phase) override;
    void End() override;
    void GiveItems();

    /// Clear only while the gift is on its way.
    bool m_bShowGetItemEffect = true;
};

/// Explains the rebirth, without forcing one.
class TutorialLeadRebirth : public BattleLead {
    TutorialLeadType GetTutorialLeadType() const override { return TLT_Rebirth; }
    void Prepare() override;
    void Act(TutorialLeadPhase phase) override;
    void End() override;
};
