/*
 * Fills the equipment popup from either an owned item or, without one, a bare data row shown as
 * level 1, and turns button taps into calls to the page. SetInfo settles which of the two is
 * shown, and RefreshItemInfo redraws everything from that, so it is also the method to call after
 * an enchant, an option change or a change of language. Stat rows, prices and button states all
 * come from the enchant row of the current level. Enchant and option change go through
 * StartAction, which covers the popup until the page calls DoneHoldScreen.
 */
#include "screens/campsite/inventory/UIInventoryDetailInfo.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataEquipEnchant.h"
#include "data/records/rtDataItem.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/helpers/VelmorFuntion.h"
#include "player/items/EquipItemInfo.h"
#include "player/items/ItemInfo.h"
#include "player/items/ItemManager.h"
#include "player/records/ItemRecords.h"
#include "ui/RUITools.h"
#include "ui/UISound.h"
#include "ui/controls/UIButtonEffect.h"
#include "ui/controls/UIButtonPress.h"
#include "ui/text/UIFuntion.h"

using namespace RUITools;
using CorvaneDataManager::ToLocalize;

namespace {

/// The fields that give one stat: the piece's own rate, and what its enchant level makes of that.
struct StatRates {
    // Matched in GetEquipMainAbilityValue to find the pair of fields to multiply.
    MainAbilityType type;
    float rtDataEquip::*piece;
    float rtDataEquipEnchant::*level;
};

// The order here is the order of the rows in the popup. A stat added here also needs a row widget
// there, as stats beyond the last widget are not shown.
constexpr StatRates kStats[] = {
    {MAT_Attack, &rtDataEquip::m_AttackApplyRate, &rtDataEquipEnchant::m_AttackRate},
    {MAT_Defence, &rtDataEquip::m_DefenceApplyRate, &rtDataEquipEnchant::m_DefenceRate},
    {MAT_SkillAttack, &rtDataEquip::m_SkillAttackApplyRate, &rtDataEquipEnchant::m_SkillAttackRate},
    {MAT_HP, &rtDataEquip::m_HPApplyRate, &rtDataEquipEnchant::m_HPRate}};

}  // namespace

QUORVI_COMPONENT(UIInventoryDetailNextUpgradeInfo);

void UIInventoryDetailNextUpgradeInfo::Describe(engine::Fields& fields) {
    fields.Add("m_spriteIcon", m_spriteIcon);
    fields.Add("m_labelAbilityName", m_labelAbilityName);
    fields.Add("m_labelCurAbilityValue", m_labelCurAbilityValue);
    fields.Add("m_labelNextAbilityValue", m_labelNextAbilityValue);
    fields.Add("m_objNextAbilityValueInfo", m_objNextAbilityValueInfo);
}

// Multiplies the two rates and never goes below 0; a type that is not in kStats gives 0. A piece
// rate of 0.2 and a level rate of 1.5 give 0.3, which percentAt turns into 30 before formatting.
float UIInventoryDetailNextUpgradeInfo::GetEquipMainAbilityValue(const rtDataEquip& equip,
                                                                 const rtDataEquipEnchant& enchant,
                                                                 MainAbilityType eType) {
    for (const StatRates& stat : kStats)
        if (stat.type == eType) return std::max(0.0f, equip.*stat.piece * enchant.*stat.level);
    return 0;
}

void UIInventoryDetailNextUpgradeInfo::SetInfo(const rtDataEquip& equip, const rtDataEquipEnchant& cur,
                                               const rtDataEquipEnchant* next, MainAbilityType eType) {
    const auto percentAt = [&](const rtDataEquipEnchant& enchant) {
        return VelmorFuntion::PositionalNumber(GetEquipMainAbilityValue(equip, enchant, eType) * 100) + "%";
    };
    SetSprite(m_spriteIcon, UIFuntion::GetMainAbilityIconName(eType));
    SetLabelText(m_labelAbilityName, UIFuntion::GetMainAbilityString(eType));
    SetLabelText(m_labelCurAbilityValue, percentAt(cur));
    // At the last enchant level, or for a piece not owned, there is no next row, so the whole
    // next-value part is hidden and its label is left untouched.
    SetActive(m_objNextAbilityValueInfo, next != nullptr);
    if (next) SetLabelText(m_labelNextAbilityValue, percentAt(*next));
}

QUORVI_COMPONENT(UIInventoryDetailInfo);

void UIInventoryDetailInfo::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_InventoryItem", m_InventoryItem);
    fields.Add("m_NextUpgradeAbilityInfo", m_NextUpgradeAbilityInfo);
    fields.Add("m_labelSubAbilityInfo", m_labelSubAbilityInfo);
    fields.Add("m_labelUpgradePrice", m_labelUpgradePrice);
    fields.Add("m_labelOptionChangePrice", m_labelOptionChangePrice);
    fields.Add("m_labelAbilityTip", m_labelAbilityTip);
    fields.Add("m_btnUpgradeEffect", m_btnUpgradeEffect);
    fields.Add("m_btnOptionChangeEffect", m_btnOptionChangeEffect);
    fields.Add("m_btnEquipEffect", m_btnEquipEffect);
    fields.Add("m_objAbilityTipButton", m_objAbilityTipButton);
    fields.Add("m_objAbilityTip", m_objAbilityTip);
    fields.Add("m_objHoldScreen", m_objHoldScreen);
    fields.Add("m_UIAbilityTipPress", m_UIAbilityTipPress);
    fields.Operation("OnClickUpgrade", &UIInventoryDetailInfo::OnClickUpgrade);
    fields.Operation("OnClickOptionChange", &UIInventoryDetailInfo::OnClickOptionChange);
    fields.Operation("OnClickEquip", &UIInventoryDetailInfo::OnClickEquip);
}

void UIInventoryDetailInfo::OpenWindow() {
    UIPopUp::OpenWindow();
    // A cover left up by an earlier action must not block the popup when it opens again.
    DoneHoldScreen();
}

void UIInventoryDetailInfo::OnLanguageChange() {
    UIPopUp::OnLanguageChange();
    // The texts are looked up when they are drawn, so a new language needs a full redraw. Before
    // SetInfo this does nothing, as there is no data yet.
    RefreshItemInfo();
}

// Despite its name, the third listener is called when the option button is tapped, before the
// player has been asked anything.
void UIInventoryDetailInfo::SetEvent(CorvaneEventListenerUIInventoryItemParam equipItemEvent,
                                     CorvaneEventListenerUIInventoryDetailInfoParam itemEnchantStartEvent,
                                     CorvaneEventListenerUIInventoryDetailInfoParam itemOptionChangeDoneEvent) {
    OnEquipItemEvent = std::move(equipItemEvent);
    OnItemEnchantStartEvent = std::move(itemEnchantStartEvent);
    OnItemOptionChangeDoneEvent = std::move(itemOptionChangeDoneEvent);
    m_UIAbilityTipPress->SetEvent({this, &UIInventoryDetailInfo::OnPressAbilityTip});
}

void UIInventoryDetailInfo::SetInfo(const std::shared_ptr<ItemInfo>& itemInfo, const rtDataItem* itemData) {
    m_ItemInfo = std::dynamic_pointer_cast<EquipItemInfo>(itemInfo);
    // An owned item supplies its own row and the argument is ignored. Without one, a row that is
    // not equipment casts to null, and RefreshItemInfo then returns without drawing.
    m_ItemData = m_ItemInfo ? m_ItemInfo->GetEquipData() : dynamic_cast<const rtDataEquip*>(itemData);
    RefreshItemInfo();
}

void UIInventoryDetailInfo::RefreshItemInfo() {
    if (!m_ItemData) return;
    m_InventoryItem->SetInfo(m_ItemInfo);
    // The slot gets a null item first and then the row, which greys it. The level text matches the
    // level 1 enchant row that AbilityUpgradeInfo looks up for such a piece.
    if (!m_ItemInfo) {
        m_InventoryItem->SetData(m_ItemData);
        SetLabelText(m_InventoryItem->m_labelLevel, "Lv.1");
    }
    AbilityUpgradeInfo();
}

void UIInventoryDetailInfo::AbilityUpgradeInfo() {
    const rtDataEquipEnchant* cur =
        m_ItemInfo ? m_ItemInfo->GetEquipEnchantData() : ItemManager::GetEquipEnchantData(m_ItemData->m_Grade, 1);
    const rtDataEquipEnchant* next = m_ItemInfo ? m_ItemInfo->GetNextEnchantData() : nullptr;
    ShowSubAbilities();
    SetAbilityUpgradeInfo(cur, next);
    // next is set only when there is an item, so testing it first makes the call on m_ItemInfo
    // valid. The count test is the same one that lights the upgrade mark in
    // UIInventoryItem::CheckAbilityUp.
    m_btnUpgradeEffect->SetEnable(cur && next && m_ItemInfo->GetRateEnchantCount() >= 1);
    m_btnOptionChangeEffect->SetEnable(cur && CanChangeOptions());
    m_btnEquipEffect->SetEnable(m_ItemInfo && !m_ItemInfo->GetEquiped());
    // Without an enchant row both prices read as 0, and the two paid buttons are off anyway.
    SetLabelText(m_labelUpgradePrice, VelmorFuntion::PositionalNumber(cur ? cur->m_EnchantCost : 0));
    SetLabelText(m_labelOptionChangePrice, VelmorFuntion::PositionalNumber(cur ? cur->m_SubAbilityChangeCost : 0));
}

// Packs the stats that the piece really has into the top rows. With four rows and piece rates of
// 0.2 attack, 0 defence, 0 skill attack and 0.1 HP, attack takes the first row, HP the second, and
// the last two are hidden.
void UIInventoryDetailInfo::SetAbilityUpgradeInfo(const rtDataEquipEnchant* cur, const rtDataEquipEnchant* next) {
    auto row = m_NextUpgradeAbilityInfo.begin();
    for (const StatRates& stat : kStats) {
        if (!cur || m_ItemData->*stat.piece <= 0 || row == m_NextUpgradeAbilityInfo.end()) continue;
        SetActive(*row, true);
        (*row++)->SetInfo(*m_ItemData, *cur, next, stat.type);
    }
    // Rows left over may still show stats of the piece drawn before, so they are switched off.
    for (; row != m_NextUpgradeAbilityInfo.end(); ++row) SetActive(*row, false);
}

// An owned piece lists its rolled abilities, one per line, and its description moves to the tip; a
// piece not owned shows the description in the main label instead, and needs no tip button.
void UIInventoryDetailInfo::ShowSubAbilities() {
    std::vector<std::string> lines;
    if (m_ItemInfo) {
        for (const auto& ability : m_ItemInfo->GetEquipItemInfo()->m_listSubAbility) {
            const auto text = UIFuntion::GetAbilityStringAndValueString(ability.m_eAbilityType, ability.m_fValue, true);
            lines.push_back(engine::Format("{0} +{1}{2}", text.m_strName, text.m_strValue, text.m_strMark));
        }
    }
    const std::string strDescription = ToLocalize(m_ItemData->m_strEquipDescription);
    SetLabelText(m_labelSubAbilityInfo, m_ItemInfo ? engine::Join(lines, "\n") : strDescription);
    SetLabelText(m_labelAbilityTip, strDescription);
    SetActive(m_objAbilityTipButton, !lines.empty());
    // The tip starts closed on each redraw and opens only while its button is pressed.
    SetActive(m_objAbilityTip, false);
}

void UIInventoryDetailInfo::ShowRefusals(CorvaneEventListenerCheckGoods checkGoodsEvent) {
    OnCheckGoodsEvent = std::move(checkGoodsEvent);
    // One helper serves both buttons, with the cost field passed as a member pointer. The inner
    // function reads m_ItemInfo each time it is asked, so it follows a later SetInfo or a new
    // level without being set again. It passes false to the check where the page's tap handlers
    // pass true.
    const auto refuse = [this](const engine::Handle<UIButtonEffect>& effect, int32_t rtDataEquipEnchant::*cost) {
        if (!effect || !effect->m_Btn) return;
        effect->m_Btn->SetRefusal([this, cost] {
            const rtDataEquipEnchant* enchant = m_ItemInfo ? m_ItemInfo->GetEquipEnchantData() : nullptr;
            return enchant && !OnCheckGoodsEvent(GT_GEM, enchant->*cost, false);
        });
    };
    refuse(m_btnUpgradeEffect, &rtDataEquipEnchant::m_EnchantCost);
    refuse(m_btnOptionChangeEffect, &rtDataEquipEnchant::m_SubAbilityChangeCost);
}

// Only the first entry of the count list decides, and an empty list means no options. The answer
// both enables the button and is asked again by the page when it is tapped.
bool UIInventoryDetailInfo::CanChangeOptions() const {
    return m_ItemInfo && !m_ItemData->m_SubAbilityCount.empty() && m_ItemData->m_SubAbilityCount[0] > 0;
}

void UIInventoryDetailInfo::ShowEnchantEffect() {
    m_InventoryItem->ShowEnchantEffect();
    PlayUISound("FX_equipment_upgrade");
}

void UIInventoryDetailInfo::DoneHoldScreen() { SetActive(m_objHoldScreen, false); }

void UIInventoryDetailInfo::StartAction(const CorvaneEventListenerUIInventoryDetailInfoParam& listener) {
    if (!listener) return;
    // The cover goes up before the call because the listener may lift it during that call, as a
    // refused enchant does. In the other order it would go up last and stay. Each listener used
    // here must see to it that DoneHoldScreen is called.
    SetActive(m_objHoldScreen, true);
    listener(this);
}

void UIInventoryDetailInfo::OnClickEquip() {
    if (!OnEquipItemEvent) return;
    // The slot is handed over before the popup closes, while it still holds the item. Without a
    // listener the popup stays open.
    OnEquipItemEvent(m_InventoryItem);
    Close();
}

void UIInventoryDetailInfo::OnPressAbilityTip(bool bPress) { SetActive(m_objAbilityTip, bPress); }
