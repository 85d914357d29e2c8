/*
 * Builds the four stat rows once, fills them from the player's state, and passes a purchase on to
 * the listener. SetInfo makes the rows and then fills them; UpdateEnchant fills them again
 * whenever it is called. Each frame compares the rows' prices with the gold, which sets their
 * buttons and the menu's alarm. Boss dungeon mode has its own row template and levels, and raises
 * no alarm.
 */
#include "screens/battle/hero/UIHeroInfoWindow.h"

#include "engine/scene/Fields.h"
#include "player/formulas/Formulas.h"
#include "player/state/PlayerGameInfo.h"
#include "player/stats/PlayerUnitInfo.h"
#include "screens/battle/hero/UIEnchant.h"
#include "ui/RUITools.h"
#include "ui/text/UIFuntion.h"

QUORVI_COMPONENT(UIHeroInfoWindow);

namespace {

constexpr float kRowHeight = 116;

/// A stat as it is, and as it would be after one more enchant.
std::pair<double, double> StatAndNext(const PlayerUnitInfo& hero, MainAbilityType eType) {
    switch (eType) {
        case MAT_Attack: return {hero.GetAttackValue(), hero.GetNextUpgradeAttackValue()};
        case MAT_HP: return {hero.GetMaxHp(), hero.GetNextUpgradeMaxHp()};
        case MAT_SkillAttack: return {hero.GetSkillAttackValue(), hero.GetNextUpgradeSkillAttackValue()};
        case MAT_Defence: return {hero.GetDefenceValue(), hero.GetNextUpgradeDefenceValue()};
    }
    return {};
}

}  // namespace

void UIHeroInfoWindow::Describe(engine::Fields& fields) {
    UIMenuInGameWindow::Describe(fields);
    fields.Add("m_tranEnchantList", m_tranEnchantList);
}

void UIHeroInfoWindow::SetLocalize() { RUITools::LocalizeLabels(m_labelLocalize, {"$strKey_UI_HeroInfo_Name"}); }

void UIHeroInfoWindow::OnLanguageChangeWindow() {
    for (UIEnchant* row : m_listEnchant) row->OnLanguageChange();
}

void UIHeroInfoWindow::Init(PlayerGameInfo* gameInfo, std::shared_ptr<PlayerUnitInfo> unitInfo,
                            CorvaneEventListenerMainAbilityTypeDoubleParam enchantEvent,
                            CorvaneEventListenerMenuInGameTypeBoolParam alramEvent, CorvaneEventListener closeEvent) {
    UIMenuInGameWindow::Init(gameInfo, std::move(unitInfo), std::move(alramEvent), std::move(closeEvent));
    OnEnchantEvent = std::move(enchantEvent);
}

void UIHeroInfoWindow::SetInfo(GAME_MODE_TYPE eGameModeType) {
    UIMenuInGameWindow::SetInfo(eGameModeType);
    // The rows have to exist first, since UpdateEnchant only walks the list.
    CreateEnchantItem();
    UpdateEnchant();
}

void UIHeroInfoWindow::CreateEnchantItem() {
    // Rows are made once, so they keep the template of the mode that was set at that time.
    if (!m_listEnchant.empty()) return;
    const char* strTemplate = m_eGameModeType == GMT_BOSS_DUNGEON ? "UI_EnchantForBossDungeon" : "UI_Enchant";
    for (MainAbilityType eType : {MAT_Attack, MAT_SkillAttack, MAT_Defence, MAT_HP}) {
        engine::Node* row = UIFuntion::CreateUIObject(strTemplate, m_tranEnchantList);
        // A template that cannot be made ends the loop; rows made before it stay in use.
        if (!row) return;
        row->SetName(std::string(engine::EnumName(eType)));
        // The list's size before the new row is added serves as its place: the rows land at y = 0,
        // -116, -232 and -348.
        row->SetLocalPosition({0, -kRowHeight * m_listEnchant.size(), 0});
        RUITools::ChangeLayers(row, "UIOver1");
        m_listEnchant.emplace_back(row->Get<UIEnchant>())->Init(eType, {this, &UIHeroInfoWindow::OnEnchantStart});
    }
}

void UIHeroInfoWindow::UpdateEnchant() {
    const bool bRumble = m_eGameModeType == GMT_BOSS_DUNGEON;
    for (UIEnchant* row : m_listEnchant) {
        const MainAbilityType eType = row->m_eType;
        const int nLevel = bRumble ? m_getPlayerGameInfo->GetBossRumbleUnitEnchantLevel(eType)
                                   : m_getPlayerGameInfo->GetUnitEnchantLevel(eType);
        const auto [dValue, dNextValue] = StatAndNext(*m_getPlayerUnitInfo, eType);
        // A boss dungeon row gets 0 for the fixed level and for the next value. The price follows
        // from the level picked above, so it too depends on the mode.
        row->SetInfo(nLevel, bRumble ? 0 : m_getPlayerGameInfo->GetFixedUnitEnchantLevel(eType), dValue,
                     bRumble ? 0 : dNextValue, GlobalFuntion::GetUnitUpGradeGoldCost(eType, nLevel));
    }
}

bool UIHeroInfoWindow::IsAffordable(const UIEnchant& row) const {
    // Gold equal to the price is enough: 500 buys a row that costs 500.
    return row.GetCost() <= m_getPlayerGameInfo->GetGold();
}

bool UIHeroInfoWindow::OnEnchantStart(UIEnchant* select) {
    // The listener is asked only if the gold suffices, and its answer travels back to the row,
    // which then plays its effect or does nothing. The price is the one the row holds, so it stays
    // the old one until UpdateEnchant runs.
    return IsAffordable(*select) && OnEnchantEvent(select->m_eType, select->GetCost());
}

bool UIHeroInfoWindow::IsDefenceEnchantReady() const {
    const UIEnchant* row = GetUIEnchant(MAT_Defence);
    // Before the rows are made the answer is false.
    return row && IsAffordable(*row);
}

UIEnchant* UIHeroInfoWindow::GetUIEnchant(MainAbilityType eType) const {
    for (UIEnchant* row : m_listEnchant)
        if (row->m_eType == eType) return row;
    return nullptr;
}

void UIHeroInfoWindow::OnFrame() {
    UIMenuInGameWindow::OnFrame();
    bool bAnyAffordable = false;
    for (UIEnchant* row : m_listEnchant) {
        // Every row needs its button set, so the loop does not stop at the first affordable one.
        const bool bAffordable = IsAffordable(*row);
        row->SetEnable(bAffordable);
        bAnyAffordable |= bAffordable;
    }
    OnAlramEvent(MIT_Hero, bAnyAffordable && m_eGameModeType != GMT_BOSS_DUNGEON);
}
