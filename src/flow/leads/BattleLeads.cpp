/*
 * Holds the three leads that play over the battle screen: buying a defence enchant, receiving
 * potions and holy bullets, and learning about the rebirth. Each lists its speeches and buttons in
 * Prepare, carries out the tapped steps in Act through the battle screen, and records its tutorial
 * as complete in End. An action that needs time sets m_fWaitTime, and the base class then moves on
 * when it has run out.
 */
#include "flow/leads/BattleLeads.h"

#include "flow/leads/UITutorialLead.h"
#include "player/economy/ContentsManager.h"
#include "player/items/GameItemInfo.h"
#include "player/state/PlayerGameInfo.h"
#include "presentation/effects/EffectManager.h"
#include "screens/battle/hero/UIEnchant.h"
#include "screens/battle/hero/UIHeroInfoWindow.h"
#include "screens/battle/hud/UIAdventureMode.h"
#include "screens/battle/items/UIItemBuyPotion.h"
#include "screens/battle/items/UIItemWindow.h"

// The assignment doubles as the test: a screen of another kind leaves the handle empty, and the
// resulting false keeps the lead from starting.
bool BattleLead::TakeScreen(UIMode* uiMode) { return (m_UIAdventureMode = dynamic_cast<UIAdventureMode*>(uiMode)); }

void TutorialLeadUnitEnchant::Prepare() {
    AddSpeech(TLP_UnitEnchant, "$strKey_UI_Tutorial_UnitEnchant_Speech_01");
    AddButton(TLP_UnitEnchantClick, -269, -602);
    AddButton(TLP_UnitEnchantDefenceClick, 219, -363);
    AddSpeech(TLP_UnitEnchantDefenceDescriprion, "$strKey_UI_Tutorial_UnitEnchant_Speech_02");
}

void TutorialLeadUnitEnchant::Act(TutorialLeadPhase phase) {
    if (phase == TLP_UnitEnchantClick) m_UIAdventureMode->OpenHeroInfo();
    if (phase == TLP_UnitEnchantDefenceClick) {
        m_UIAdventureMode->GetHeroInfoWindow()->GetUIEnchant(MAT_Defence)->OnClickEnchant();
        // Holds the lead for a second after the purchase before the guide speaks again.
        m_fWaitTime = 1;
    }
}

void TutorialLeadUnitEnchant::End() {
    m_UIAdventureMode->OnCloseAllMenu();
    PlayerGameInfo::Instance()->SetTutorialComplete(FTP_UnitEnchant);
}

void TutorialLeadPotion::Prepare() {
    AddSpeech(TLP_HolyAndPotionDescription, "$strKey_UI_Tutorial_ItemMenu_Speech_01");
    AddButton(TLP_ItemMenuClick, 88, -608);
    AddSpeech(TLP_ItemMenuDescription, "$strKey_UI_Tutorial_ItemMenu_Speech_02");
    AddButton(TLP_Potion40PercentClick, -24, -225);
}

void TutorialLeadPotion::Act(TutorialLeadPhase phase) {
    constexpr int kFirstAutoPotionRate = 1;
    if (phase == TLP_HolyAndPotionDescription) {
        // Arms the gift for OnUpdate. The flag is set by default, as the wait time is also below
        // the threshold when no gift is due.
        m_bShowGetItemEffect = false;
        m_fWaitTime = 2;
    }
    if (phase == TLP_ItemMenuClick) m_UIAdventureMode->OpenItem();
    if (phase == TLP_Potion40PercentClick) {
        m_UIAdventureMode->GetItemWindow()->m_UIItemBuyPotion->SetToggleCheck(kFirstAutoPotionRate);
        PlayerGameInfo::Instance()->SetAutoPotionRateIndex(kFirstAutoPotionRate);
    }
}

void TutorialLeadPotion::OnUpdate() {
    TutorialLead::OnUpdate();
    // The wait starts at 2 seconds, so the gift comes about half a second in and its effect has
    // the rest of the time to play. The exchange sets the flag again, which makes it a single
    // gift.
    if (m_fWaitTime < 1.5f && !std::exchange(m_bShowGetItemEffect, true)) GiveItems();
}

void TutorialLeadPotion::GiveItems() {
    constexpr double kGiftCount = 30;
    for (const auto& [eType, height] : {std::pair(GAT_POTION, -229.0f), std::pair(GAT_HOLYBULLET, -360.0f)}) {
        // An item missing from the record gets no count, though its effect is still shown.
        if (const auto item = PlayerGameInfo::Instance()->GetItemGameItem(eType)) item->AddCount(kGiftCount);
        if (engine::Node* effect = EffectManager::AddEffectInPool("FX_UI_tutorial_item", &m_getTutorialLead->GetNode()))
            effect->SetLocalPosition({291, height, 0});
    }
    ContentsManager::Instance()->UpdateItemInfo();
}

void TutorialLeadPotion::End() {
    m_UIAdventureMode->OnCloseAllMenu();
    PlayerGameInfo::Instance()->SetTutorialComplete(FTP_HolyAndPotion);
}

void TutorialLeadRebirth::Prepare() {
    AddSpeech(TLP_RebirthInfo, "$strKey_UI_Tutorial_Rebirth_Speech_01");
    AddButton(TLP_RebirthMenuClick, 269, -608);
    AddSpeech(TLP_RebirthTip1, "$strKey_UI_Tutorial_Rebirth_Speech_02");
    AddSpeech(TLP_RebirthTip2, "$strKey_UI_Tutorial_Rebirth_Speech_03");
    AddSpeech(TLP_RebirthTip3, "$strKey_UI_Tutorial_Rebirth_Speech_04");
}

void TutorialLeadRebirth::Act(TutorialLeadPhase phase) {
    if (phase == TLP_RebirthMenuClick) m_UIAdventureMode->OpenRevival();
}

// Leaves the opened rebirth menu as it is, where the other two leads close the menus.
void TutorialLeadRebirth::End() { PlayerGameInfo::Instance()->SetTutorialComplete(FTP_Rebirth); }
