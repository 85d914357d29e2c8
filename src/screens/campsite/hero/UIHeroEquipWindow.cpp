/*
 * Runs the hero panel: it builds one row for each main stat, shows a model that can be turned and
 * enlarged, and previews equipment. Init has to come first because it creates the rows, then
 * SetInfo creates the model, and RefreshEquipItemInfo fills both from the player's records. A
 * comparison puts the item into a second stat record and subtracts the player's own values. A
 * purchase travels from the row through OnEnchantStart to the listener given to Init.
 */
#include "screens/campsite/hero/UIHeroEquipWindow.h"

#include "data/records/rtDataUnit.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/World.h"
#include "engine/widgets/Label.h"
#include "player/formulas/Formulas.h"
#include "player/items/EquipItemInfo.h"
#include "player/items/ItemInfo.h"
#include "player/state/PlayerGameInfo.h"
#include "player/stats/PlayerUnitInfo.h"
#include "screens/battle/hero/UIEnchant.h"
#include "screens/campsite/CampsiteViews.h"
#include "screens/campsite/hero/UIDetailAbilityInfo.h"
#include "screens/campsite/hero/UIHeroEquipMainAbility.h"
#include "screens/campsite/hero/ViewerUnit.h"
#include "screens/rewards/titles/UITitleName.h"
#include "ui/RUITools.h"
#include "ui/popups/PopUpManager.h"

using namespace RUITools;

namespace {

double NextUpgradeValue(const PlayerUnitInfo& hero, MainAbilityType eType) {
    switch (eType) {
        case MAT_Attack: return hero.GetNextUpgradeAttackValue();
        case MAT_HP: return hero.GetNextUpgradeMaxHp();
        case MAT_SkillAttack: return hero.GetNextUpgradeSkillAttackValue();
        case MAT_Defence: return hero.GetNextUpgradeDefenceValue();
    }
    return 0;
}

}  // namespace

QUORVI_COMPONENT(UIHeroEquipModelRotation);

void UIHeroEquipModelRotation::Describe(engine::Fields& fields) {
    fields.Operation("OnDrag", &UIHeroEquipModelRotation::OnDrag);
}

// Only sideways movement counts. A drag of 10 in a frame of 0.02 seconds turns the model by 10 *
// -20 * 0.02 = -4 degrees.
void UIHeroEquipModelRotation::OnDrag(engine::Vec2 delta) { Turn(delta.x * -20 * engine::DeltaTime()); }

void UIHeroEquipModelRotation::Turn(float fDegrees) {
    if (!m_unitView) return;
    // The sum of all turns is kept and the rotation is set from it, not added to the node. After
    // turns of 30 and -50 the sum is -20, so ReSet turns by 20 and ends at 0.
    m_fViewModelAngle += fDegrees;
    m_unitView->GetNode().SetLocalRotation(engine::AroundAxis(engine::kUp, m_fViewModelAngle));
}

QUORVI_COMPONENT(UIHeroEquipWindow);

void UIHeroEquipWindow::Describe(engine::Fields& fields) {
    fields.Add("m_tranModel", m_tranModel);
    fields.Add("m_tranExpandModel", m_tranExpandModel);
    fields.Add("m_tranExpand", m_tranExpand);
    fields.Add("m_tranMainAbility", m_tranMainAbility);
    fields.Add("m_labelLevel", m_labelLevel);
    fields.Add("m_labelName", m_labelName);
    fields.Add("m_prefabsMainAbility", m_prefabsMainAbility);
    fields.Add("m_ModelRotation", m_ModelRotation);
    fields.Operation("OnExpandModel", &UIHeroEquipWindow::OnExpandModel);
    fields.Operation("OnDetailAbilityInfo", &UIHeroEquipWindow::OnDetailAbilityInfo);
    fields.Operation("OnTitleNameInfo", &UIHeroEquipWindow::OnTitleNameInfo);
}

void UIHeroEquipWindow::Init(CorvaneEventListenerBoolParam eventExpand,
                             CorvaneEventListenerMainAbilityTypeDoubleParam fixedEnchantEvent) {
    OnExpandModelEvent = std::move(eventExpand);
    OnFixedEnchantEvent = std::move(fixedEnchantEvent);
    // The listener has to be stored before this call, because ChangeExpandModel fires it at once.
    // No model exists yet, so only the listener and the enlarged panel are affected.
    ChangeExpandModel(m_bExpandModel);
    for (const MainAbilityType eType : kMainAbilities) {
        auto& row = engine::Instantiate(*m_prefabsMainAbility, m_tranMainAbility);
        row.GetNode().SetName(engine::ToText(eType));
        // Rows stack downwards. The size is read before the new row is added, so the rows land at
        // 0, -100, -200 and so on. The signed size matters here: an unsigned one would wrap when
        // multiplied by -100.
        row.GetNode().SetLocalPosition({0, -100 * std::ssize(m_listHeroEquipMainAility), 0});
        row.Init(eType, {this, &UIHeroEquipWindow::OnEnchantStart});
        m_listHeroEquipMainAility.emplace_back(&row);
    }
}

void UIHeroEquipWindow::SetInfo(PlayerGameInfo* gameInfo, std::shared_ptr<PlayerUnitInfo> unitInfo) {
    // The model is created once and shared with the drag area. If Create gives none, the next call
    // tries again.
    if (!m_unitView) m_ModelRotation->m_unitView = m_unitView = ViewerUnit::Create(unitInfo, m_tranModel);
    RefreshEquipItemInfo(gameInfo, std::move(unitInfo));
}

void UIHeroEquipWindow::RefreshEquipItemInfo(PlayerGameInfo* gameInfo, std::shared_ptr<PlayerUnitInfo> unitInfo) {
    // Until a model exists both records stay unset, and the comparison, the popups, purchases and
    // OnFrame all return early because of it.
    if (!m_unitView) return;
    m_getPlayerGameInfo = gameInfo;
    m_getPlayerUnitInfo = std::move(unitInfo);
    m_unitView->ChangeEquipModel();
    SetLabelText(m_labelLevel, engine::Format("Lv.{0}", gameInfo->GetPlayerLevel()));
    SetLabelText(m_labelName, gameInfo->GetNickName());
    for (const auto& row : m_listHeroEquipMainAility) {
        const MainAbilityType eType = row->m_eType;
        const int nFixedLevel = gameInfo->GetFixedUnitEnchantLevel(eType);
        // The price asked for is that of the level after the fixed one: at fixed level 4 it is the
        // price for 5. The cast comes before the addition, so the int cannot overflow.
        row->SetInfo(gameInfo->GetUnitEnchantLevel(eType), nFixedLevel, MainAbilityValue(*m_getPlayerUnitInfo, eType),
                     NextUpgradeValue(*m_getPlayerUnitInfo, eType),
                     GlobalFuntion::GetUnitUpGradeTokenCost(eType, static_cast<float>(nFixedLevel) + 1));
    }
    // The comparing record gets its other sources from the same player before its equipment is
    // set. A source left out here would show up as a false difference in SetCompareAbilityItem.
    m_unitInfoForEquipCompare.SetInfo(m_getPlayerUnitInfo->m_rtPlayerData);
    m_unitInfoForEquipCompare.SetLearnSkillInfo(gameInfo->GetLearnSkillInfo());
    m_unitInfoForEquipCompare.SetActiveSkillInfo(gameInfo->GetSlotSkillInfo());
    m_unitInfoForEquipCompare.SetEnchant(gameInfo->m_listUnitEnchant);
    m_unitInfoForEquipCompare.SetArtifactItem(gameInfo->m_listArtifact);
    m_unitInfoForEquipCompare.SetTitleItem(gameInfo->m_dicTitleName);
    SetInitCompareAbilityItem();
}

void UIHeroEquipWindow::SetInitCompareAbilityItem() {
    // The worn set replaces the whole copy, so no item tried earlier stays in it. The rows are not
    // touched here; their difference labels change through SetInfo or SetCompareAbilityItem.
    if (m_getPlayerGameInfo) m_unitInfoForEquipCompare.SetEquipItem(*m_getPlayerGameInfo->m_dicEquipedItemInfo);
}

void UIHeroEquipWindow::SetCompareAbilityItem(const std::shared_ptr<ItemInfo>& item) {
    if (!m_getPlayerGameInfo) return;
    // Going back to the worn set first keeps the differences to one item. Without it, trying items
    // for two slots in turn would add up both.
    SetInitCompareAbilityItem();
    // The cast gives null for no item and for an item that is not equipment, so both end the
    // comparison, as does an item already worn.
    const auto equip = std::dynamic_pointer_cast<EquipItemInfo>(item);
    const bool bCompare = equip && !equip->GetEquiped();
    if (bCompare) m_unitInfoForEquipCompare.SetEquipItem(equip->GetEquipDeatilType(), equip);
    for (const auto& row : m_listHeroEquipMainAility) {
        // The tried value minus the present one: 1350 against 1200 gives 150, a gain. Zero hides
        // the label.
        const double dDifference = MainAbilityValue(m_unitInfoForEquipCompare, row->m_eType) -
                                   MainAbilityValue(*m_getPlayerUnitInfo, row->m_eType);
        row->SetCompareAbilityValue(bCompare ? dDifference : 0);
    }
}

void UIHeroEquipWindow::Open() {
    m_ModelRotation->ReSet();
    ChangeExpandModel(false);
}

void UIHeroEquipWindow::ChangeExpandModel(bool bExpand) {
    m_bExpandModel = bExpand;
    OnExpandModelEvent(bExpand);
    SetActive(m_tranExpand, bExpand);
    if (!m_unitView) return;
    // The enlarged view is the same model under another parent, not a second copy. Clearing its
    // local pose puts it at the new parent's origin.
    m_unitView->GetNode().SetParent(bExpand ? m_tranExpandModel : m_tranModel, engine::Keep::LocalPose);
    m_unitView->GetNode().ResetLocalPose();
}

void UIHeroEquipWindow::SetNextActive(bool bActive) {
    for (const auto& row : m_listHeroEquipMainAility) SetActive(row->m_objNext, bActive);
}

// Gives null when no row has that type, which is also the case before Init.
UIEnchant* UIHeroEquipWindow::GetUIEnchant(MainAbilityType eType) const {
    for (UIEnchant* row : m_listHeroEquipMainAility)
        if (row->m_eType == eType) return row;
    return nullptr;
}

void UIHeroEquipWindow::OnLanguageChange() {
    for (const auto& row : m_listHeroEquipMainAility) row->OnLanguageChange();
}

void UIHeroEquipWindow::OnDetailAbilityInfo() {
    if (!m_getPlayerUnitInfo) return;
    if (auto* popup = PopUpManager::Instance()->OpenPopUpUI<UIDetailAbilityInfo>(UI_DETAIL_ABILITY_INFO))
        popup->SetInfo(*m_getPlayerUnitInfo);
}

void UIHeroEquipWindow::OnTitleNameInfo() {
    if (!m_getPlayerGameInfo) return;
    if (auto* popup = PopUpManager::Instance()->OpenPopUpUI<UITitleName>(UI_TITLENAME))
        popup->SetInfo(m_getPlayerGameInfo);
}

bool UIHeroEquipWindow::OnEnchantStart(UIEnchant* row) {
    // The order matters: && stops at the first failure, so the listener, which makes the purchase,
    // is not called for a row that costs too much. A cost equal to the tokens held is enough.
    return m_getPlayerGameInfo && row->GetCost() <= m_getPlayerGameInfo->GetToken() &&
           OnFixedEnchantEvent(row->m_eType, row->GetCost());
}

void UIHeroEquipWindow::OnFrame() {
    if (!m_getPlayerGameInfo) return;
    const double dTokens = m_getPlayerGameInfo->GetToken();
    // Tokens are compared in each frame, so a row follows the balance however it changed. The rule
    // is the same as in OnEnchantStart.
    for (const auto& row : m_listHeroEquipMainAility) row->SetEnable(row->GetCost() <= dTokens);
}
