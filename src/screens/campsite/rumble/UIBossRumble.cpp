/*
 * Runs the lobby in which a capped hero is put together before a battle. SetInfo has to come
 * before the rest: it finds the row of limits and makes m_PlayerUnitInfo, the hero of the preview.
 * Plus and minus change only two pending counters, and RefreshInfo then rebuilds the preview from
 * saved and pending levels and shows it. OnApplyConfirmed moves the pending levels into the
 * player's data and saves them. A battle starts only with a key at hand and nothing pending.
 */
#include "screens/campsite/rumble/UIBossRumble.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataShop.h"
#include "data/records/rtDataStage.h"
#include "data/records/rtDataUnit.h"
#include "engine/core/Format.h"
#include "engine/core/Routine.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "online/analytics/AnalyticsManager.h"
#include "player/PlayerTypes.h"
#include "player/economy/ContentsManager.h"
#include "player/economy/ShopManager.h"
#include "player/items/ArtifactItemInfo.h"
#include "player/items/EquipItemInfo.h"
#include "player/records/ItemRecords.h"
#include "player/state/PlayerGameInfo.h"
#include "player/stats/PlayerUnitInfo.h"
#include "presentation/effects/EffectManager.h"
#include "screens/campsite/CampsiteViews.h"
#include "screens/campsite/inventory/UIInventoryItem.h"
#include "screens/campsite/rumble/UIBossRumbleAbilityList.h"
#include "screens/campsite/rumble/UIBossRumbleBattleStartKeyEffect.h"
#include "screens/campsite/rumble/UIBossRumbleEquipList.h"
#include "ui/RUITools.h"
#include "ui/UISound.h"
#include "ui/controls/UIButtonEffect.h"
#include "ui/controls/UIButtonPress.h"
#include "ui/controls/UISlideMove.h"
#include "ui/messages/UIMessageBox.h"

using namespace RUITools;
using CorvaneDataManager::ToLocalize;

namespace {

// The shop row behind both the price on the label and the purchase in OnPointBuyConfirmed, so the
// two agree.
constexpr int kPointOffer = 9010;
// Both the distance at which InitWindow sets the windows apart and the length of a slide. If the
// two differed, a window would not come to rest where InitWindow puts it.
constexpr int kWindowWidth = 720;

}  // namespace

QUORVI_COMPONENT(UIBossRumble);

void UIBossRumble::Describe(engine::Fields& fields) {
    fields.Add("m_objScreenBlock", m_objScreenBlock);
    fields.Add("m_objTip", m_objTip);
    fields.Add("m_SlideSettingWindows", m_SlideSettingWindows);
    fields.Add("m_labelSettingMain", m_labelSettingMain);
    fields.Add("m_labelBossRumbleCondition", m_labelBossRumbleCondition);
    fields.Add("m_labelInformation", m_labelInformation);
    fields.Add("m_labelSettingNext", m_labelSettingNext);
    fields.Add("m_spriteSettingPoint", m_spriteSettingPoint);
    fields.Add("m_UITipPress", m_UITipPress);
    fields.Add("m_BossRumbleAbilityList", m_BossRumbleAbilityList);
    fields.Add("m_labelPointInitCost", m_labelPointInitCost);
    fields.Add("m_labelPointBuyCost", m_labelPointBuyCost);
    fields.Add("m_labelPointRemain", m_labelPointRemain);
    fields.Add("m_btnPointInitEffect", m_btnPointInitEffect);
    fields.Add("m_btnPointBuyEffect", m_btnPointBuyEffect);
    fields.Add("m_btnPointApplyEffect", m_btnPointApplyEffect);
    fields.Add("m_BossRumbleEquipItemList", m_BossRumbleEquipItemList);
    fields.Add("m_Tab", m_Tab);
    fields.Add("m_BossRumbleEquipAbilityList", m_BossRumbleEquipAbilityList);
    fields.Add("m_transSlot", m_transSlot);
    fields.Add("m_labelNormalKeyCount", m_labelNormalKeyCount);
    fields.Add("m_labelNormalKeyChargeRemainTime", m_labelNormalKeyChargeRemainTime);
    fields.Add("m_effectKey", m_effectKey);
    fields.Add("m_effectKeyCost", m_effectKeyCost);
    fields.Operation("OnClickSettingSlideLeft", &UIBossRumble::OnClickSettingSlideLeft);
    fields.Operation("OnClickSettingSlideRight", &UIBossRumble::OnClickSettingSlideRight);
    fields.Operation("OnPointInit", &UIBossRumble::OnPointInit);
    fields.Operation("OnPointBuy", &UIBossRumble::OnPointBuy);
    fields.Operation("OnApply", &UIBossRumble::OnApply);
    fields.Operation("OnBattleStart", &UIBossRumble::OnBattleStart);
    fields.Operation("OnClose", &UIBossRumble::OnClose);
    fields.Operation("OnClickTab", &UIBossRumble::OnClickTab);
    fields.Operation("OnOpenChargeNormalKey", &UIBossRumble::OnOpenChargeNormalKey);
    fields.Operation("OnOpenBossRumbleRank", &UIBossRumble::OnOpenBossRumbleRank);
}

void UIBossRumble::SetEvent(CorvaneEventListenerDoubleParamReturn pointInitEvent,
                            CorvaneEventListenerDoubleParamReturn pointBuyEvent,
                            CorvaneEventListener bossRumbleBattleStartEvent,
                            CorvaneEventListenerCOpenCoolTimeItemInfoParam2 coolTimeRewardUnlockEvent,
                            CorvaneEventListenerCOpenCoolTimeItemInfoIntParam coolTimeRewardOpenImmedialtyEvent,
                            CorvaneEventListenerCOpenCoolTimeItemInfoParam coolTimeRewardEvent,
                            CorvaneEventListener closeEvent) {
    OnPointInitEvent = std::move(pointInitEvent);
    OnPointBuyEvent = std::move(pointBuyEvent);
    OnBossRumbleBattleStartEvent = std::move(bossRumbleBattleStartEvent);
    OnCoolTimeRewardUnlockEvent = std::move(coolTimeRewardUnlockEvent);
    OnCoolTimeRewardOpenImmedialtyEvent = std::move(coolTimeRewardOpenImmedialtyEvent);
    OnCoolTimeRewardEvent = std::move(coolTimeRewardEvent);
    OnCloseEvent = std::move(closeEvent);
    // The list reports back to the lobby, which owns the change: a tapped piece is put on in
    // OnClickItemEquip, not by the list.
    m_BossRumbleEquipItemList->SetEvent({this, &UIBossRumble::OnClickItemEquip}, {this, &UIBossRumble::OnItemBuy});
    m_UITipPress->SetEvent({this, &UIBossRumble::OnPressTip});
}

void UIBossRumble::SetInfo(PlayerGameInfo* gameInfo) {
    // SpendKey turns the block on and does not take it off again, so it is cleared here for the
    // next visit.
    SetActive(m_objScreenBlock, false);
    m_getPlayerGameInfo = gameInfo;
    InitWindow();
    m_dataLimitUnitAbility =
        CorvaneDataManager::Row<rtDataLimitUnitAbility>(CorvaneDataManager::TuningInt("BossRumbleLimiteIndex"));
    // Returns before m_PlayerUnitInfo is made. RefreshInfo, OnLanguageChange, OnAddAbility and
    // OnBattleStart check that pointer first and stay idle without it, which is why the code
    // behind them reads the limits without a check of its own.
    if (!m_dataLimitUnitAbility) {
        for (UIButtonEffect* button : {m_btnPointInitEffect, m_btnPointBuyEffect, m_btnPointApplyEffect})
            button->SetEnable(false);
        return;
    }

    const auto* pointOffer = CorvaneDataManager::Row<rtDataShop>(kPointOffer);
    m_dPointInitCost = CorvaneDataManager::Tuning("BossRumbleInitPointCost");
    SetLabelText(m_labelPointInitCost, m_dPointInitCost);
    SetLabelText(m_labelPointBuyCost, pointOffer ? pointOffer->m_PaymentItemCount : 0);
    m_PlayerUnitInfo = std::make_shared<PlayerUnitInfo>();
    m_PlayerUnitInfo->SetInfo(CorvaneDataManager::Row<rtDataPlayer>(gameInfo->GetPlayerIndex()));
    m_BossRumbleEquipItemList->SetInfo(gameInfo, m_dataLimitUnitAbility);
    SetCoolTimeRewardInfo();
    // Comes last because it fills the texts, the list and the points in one go, and for that needs
    // the preview hero and the list's own data.
    OnLanguageChange();
}

void UIBossRumble::OnOpen() {
    InitWindow();
    // m_Tab must hold at least one tab, as front() is undefined on an empty vector.
    OnClickTab(m_Tab.front().m_TabButton);
    InitCheckAbility();
}

void UIBossRumble::OnLanguageChange() {
    if (!m_PlayerUnitInfo) return;
    std::string strEquipLimited;
    // One star for each grade: a grade of 3 gives three stars, and 0 leaves the text empty.
    for (int i = 0; i < m_dataLimitUnitAbility->m_EquipGrade; ++i) strEquipLimited += "★";
    SetLabelText(m_labelBossRumbleCondition,
                 ToLocalize("$strKey_UI_BossRumble_Condition", m_dataLimitUnitAbility->m_ArtifactLevel,
                            m_dataLimitUnitAbility->m_TitleApply ? "Yes" : "No", strEquipLimited));
    SetLabelText(m_labelInformation,
                 ToLocalize("$strKey_UI_BossRumble_Information", CorvaneDataManager::Tuning("BossRumbleSpawnTime")));
    // Names inside the pieces and the stat rows are set while these are filled, so a new language
    // needs both filled again.
    m_BossRumbleEquipItemList->UpdateList();
    RefreshInfo();
}

// Places the windows side by side, the first at x = 0 and the second at 720, and gives each its
// index as type. SlideSetting compares that type with BossRumbleSettingType, so the windows must
// be listed in the order of the enum.
void UIBossRumble::InitWindow() {
    m_CurSettingWindowsType = BRST_Ability;
    for (int i = 0; UISlideMove * window : m_SlideSettingWindows) {
        // A slide that is still running would otherwise go on moving the window after it has been
        // placed.
        window->Stop();
        engine::Vec3 vPlace = window->GetNode().LocalPosition();
        vPlace.x = static_cast<float>(kWindowWidth * i);
        window->GetNode().SetLocalPosition(vPlace);
        window->SetType(i++);
    }
    ShowSettingTitles();
}

void UIBossRumble::SlideSetting(bool bRight) {
    // With two windows either arrow leads to the other one; `bRight` only decides which way they
    // move.
    m_CurSettingWindowsType = m_CurSettingWindowsType == BRST_Ability ? BRST_Equip : BRST_Ability;
    for (UISlideMove* window : m_SlideSettingWindows)
        window->StartSlideMove(window->GetType() == m_CurSettingWindowsType, bRight, kWindowWidth, 0.8f,
                               VelmorMath::easeOutQuart);
    ShowSettingTitles();
}

void UIBossRumble::ShowSettingTitles() {
    constexpr std::string_view kTitles[] = {"$strKey_UI_BossRumble_AbilitySetting",
                                            "$strKey_UI_BossRumble_EquipSetting"};
    m_labelSettingMain->SetKey(kTitles[m_CurSettingWindowsType]);
    // 1 - type names the other window, 1 for 0 and 0 for 1. This holds for exactly two types.
    for (engine::Label* label : m_labelSettingNext) label->SetKey(kTitles[1 - m_CurSettingWindowsType]);
    // The dots follow the order of the enum; the current one is opaque and the others are at a
    // quarter.
    for (int i = 0; engine::Sprite * dot : m_spriteSettingPoint)
        dot->SetAlpha(i++ == m_CurSettingWindowsType ? 1 : 0.25f);
}

void UIBossRumble::OnPressTip(bool bPress) { SetActive(m_objTip, bPress); }

void UIBossRumble::OnClose() {
    OnCloseEvent();
    InitWindow();
}

// A pending level costs one point, so 12 saved points with 2 attack and 1 defence levels pending
// make 15. Saved points alone would let the player plan more than there is to spend.
int UIBossRumble::GetUsePoint() const {
    return m_getPlayerGameInfo->GetBossRumbleUsePoint() + m_nAddAttackLevel + m_nAddDefenceLevel;
}

double UIBossRumble::GetOwnedPoint() const { return m_getPlayerGameInfo->GetGoodsCount(GT_BOSSRUMBLE_POINT); }

// Each counter serves two stats: attack goes with skill attack, and the defence counter covers the
// others. One point therefore raises a pair.
int UIBossRumble::GetPending(MainAbilityType eType) const {
    return eType == MAT_Attack || eType == MAT_SkillAttack ? m_nAddAttackLevel : m_nAddDefenceLevel;
}

// Asks whether one more level fits, hence the strict comparisons: under a cap of 50, 48 saved and
// 1 pending still allow a level, and 2 pending do not. A cap of 0 or less means no cap. Meant for
// MAT_Attack and MAT_Defence, the types the rows report, since any type but MAT_Attack is held to
// the defence cap.
bool UIBossRumble::CanAdd(MainAbilityType eType) const {
    const int nCap =
        eType == MAT_Attack ? m_dataLimitUnitAbility->m_AttackLevel : m_dataLimitUnitAbility->m_DefenceLevel;
    return GetUsePoint() < GetOwnedPoint() &&
           (nCap <= 0 || m_getPlayerGameInfo->GetBossRumbleUnitEnchantLevel(eType) + GetPending(eType) < nCap);
}

bool UIBossRumble::OnAddAbility(MainAbilityType eType, double d) {
    // Only the sign of `d` counts, and the step is one level. A minus needs a pending level, so
    // levels that are saved cannot be taken back here.
    if (!m_PlayerUnitInfo || (d > 0 ? !CanAdd(eType) : GetPending(eType) == 0)) return false;
    (eType == MAT_Attack ? m_nAddAttackLevel : m_nAddDefenceLevel) += d > 0 ? 1 : -1;
    RefreshInfo();
    return true;
}

void UIBossRumble::InitCheckAbility() {
    m_nAddAttackLevel = m_nAddDefenceLevel = 0;
    RefreshInfo();
}

void UIBossRumble::RefreshInfo() {
    if (!m_PlayerUnitInfo) return;
    // The preview comes first because ShowAbilities reads its figures from the hero that is
    // rebuilt here.
    UpdatePreview();
    ShowAbilities();
    ShowPoints();
}

void UIBossRumble::UpdatePreview() {
    const auto levels = std::make_shared<EnchantList>();
    // The preview gets the levels as they would be after applying: 40 saved and 3 pending give 43.
    // The player's own data is not touched.
    for (const MainAbilityType eType : kMainAbilities)
        levels->push_back({eType, m_getPlayerGameInfo->GetBossRumbleUnitEnchantLevel(eType) + GetPending(eType)});
    m_PlayerUnitInfo->SetLearnSkillInfo(m_getPlayerGameInfo->GetLearnSkillInfo());
    m_PlayerUnitInfo->SetActiveSkillInfo(m_getPlayerGameInfo->GetSlotSkillInfo());
    m_PlayerUnitInfo->SetEnchant(levels);
    // The rumble has its own set of equipment, the one that OnClickItemEquip changes.
    m_PlayerUnitInfo->SetEquipItem(m_getPlayerGameInfo->GetBossRumbleEquipItemInfo());
    UpdateArtifact();
    if (m_dataLimitUnitAbility->m_TitleApply) m_PlayerUnitInfo->SetTitleItem(m_getPlayerGameInfo->m_dicTitleName);
}

void UIBossRumble::UpdateArtifact() {
    const int nCap = m_dataLimitUnitAbility->m_ArtifactLevel;
    // A cap of 0 or less means no cap, and the preview then uses the player's own list.
    if (nCap <= 0) return m_PlayerUnitInfo->SetArtifactItem(m_getPlayerGameInfo->m_listArtifact);
    // The cap goes onto fresh records, so the player's artifacts keep their levels. Under a cap of
    // 30 an artifact of level 45 counts as 30 and one of level 12 stays at 12.
    const auto capped = std::make_shared<ArtifactList>();
    for (const auto& owned : *m_getPlayerGameInfo->m_listArtifact) {
        const auto record = std::make_shared<CItemBaseInfo>();
        record->Init(owned->GetItemIndex(), std::min(nCap, owned->GetItemLevel()), 0);
        capped->emplace_back(std::make_shared<ArtifactItemInfo>())->SetArtifactData(owned->GetArtifactData(), record);
    }
    m_PlayerUnitInfo->SetArtifactItem(capped);
}

void UIBossRumble::ShowAbilities() {
    m_BossRumbleAbilityList->FillAll<UIBossRumbleAbilityItem>(2, [this](UIBossRumbleAbilityItem& row, int i) {
        // A row shows two stats that rise together, but its buttons report only the first, so
        // OnAddAbility gets MAT_Attack or MAT_Defence from here.
        const MainAbilityType eType = i == 0 ? MAT_Attack : MAT_Defence;
        row.Init(eType, i == 0 ? MAT_SkillAttack : MAT_HP, {this, &UIBossRumble::OnAddAbility});
        // Saved and pending levels go in separately, so that the row can set the pending ones
        // apart, while the hero's values already include both.
        row.SetAbility(*m_PlayerUnitInfo, m_getPlayerGameInfo->GetBossRumbleUnitEnchantLevel(eType), GetPending(eType),
                       CanAdd(eType));
    });
    m_BossRumbleEquipAbilityList->SetInfo(*m_PlayerUnitInfo, m_nAddAttackLevel, m_nAddDefenceLevel);
}

void UIBossRumble::ShowPoints() {
    const double dOwned = GetOwnedPoint();
    // Spending does not lower the owned count, so what is left is worked out here: 20 owned, 12
    // saved and 3 pending show 5/20.
    SetLabelText(m_labelPointRemain, engine::Format("{0}/{1}", dOwned - GetUsePoint(), dOwned));
    // Goes by the saved points alone, because pending ones can be taken back with minus at no
    // cost.
    m_btnPointInitEffect->SetEnable(m_getPlayerGameInfo->GetBossRumbleUsePoint() > 0);
    m_btnPointBuyEffect->SetEnable(dOwned < CorvaneDataManager::Tuning("BossRumbleMaxPoint"));
    m_btnPointApplyEffect->SetEnable(HasPending());
}

void UIBossRumble::OnApply() {
    if (auto* box =
            AskYesNo(ToLocalize("$strKey_UI_BossRumble_AbilitySetting_Apply"), {this, &UIBossRumble::OnApplyConfirmed}))
        box->SetYseSound("FX_bossrumble_pointapply");
}

void UIBossRumble::OnApplyConfirmed(UIMessageBox* box) {
    box->Close();
    // Reads the pending counters, as does the loop below, so both have to run before
    // InitCheckAbility clears them. With 12 saved and 3 pending this stores 15; until the reset
    // GetUsePoint would give 18, as it counts the 3 twice.
    m_getPlayerGameInfo->SetBossRumbleUsePoint(GetUsePoint());
    for (const MainAbilityType eType : kMainAbilities)
        m_getPlayerGameInfo->AddBossRumbleUnitEnchant(eType, GetPending(eType));
    InitCheckAbility();
    // Saved last, so that the new levels and the new point total go out together.
    m_getPlayerGameInfo->SaveDataEverywhere();
}

void UIBossRumble::OnPointInit() {
    if (auto* box = AskYesNo(ToLocalize("$strKey_UI_BossRumble_Point_Init_Description"),
                             {this, &UIBossRumble::OnPointInitConfirmed}))
        box->SetYseSound("FX_bossrumble_pointreset");
}

void UIBossRumble::OnPointInitConfirmed(UIMessageBox* box) {
    // When gems are short, the same box now offers the shop.
    if (!OnPointInitEvent(m_dPointInitCost)) return;
    box->Close();
    EffectManager::AddEffectInPool("FX_UI_bossrumble_pointreset", &GetNode());
    m_getPlayerGameInfo->InitBossRumbleUsePoint();
    // Drops the pending levels as well and redraws the lobby with the points freed.
    InitCheckAbility();
    m_getPlayerGameInfo->SaveDataEverywhere();
}

void UIBossRumble::OnPointBuy() {
    AskYesNo(ToLocalize("$strKey_UI_BossRumble_Point_Buy_Description"), {this, &UIBossRumble::OnPointBuyConfirmed});
}

void UIBossRumble::OnPointBuyConfirmed(UIMessageBox* box) {
    // Closed whatever the purchase brings, unlike the box of OnPointInitConfirmed, which stays
    // open on failure.
    box->Close();
    if (!OnPointBuyEvent(kPointOffer)) return;
    // Only a refresh, not InitCheckAbility, so levels that were pending before the purchase stay
    // pending.
    RefreshInfo();
    EffectManager::AddEffectInPool("FX_UI_bossrumble_pointbuy", &m_labelPointRemain->GetNode());
    PlayUISound("FX_Diamond");
}

void UIBossRumble::OnClickTab(UIInventoryTab* tab) {
    // Compares pointers, so a tab that is not in m_Tab would leave all of them unselected.
    for (const auto& window : m_Tab) window.m_TabButton->SetSelect(window.m_TabButton == tab);
    m_BossRumbleEquipItemList->SetInventorySort(tab->m_eInventoryTabType);
}

// Puts the piece into the rumble's equipment under its slot type, where it replaces the one before
// it. The list and the preview are rebuilt after that, since both would otherwise show the old
// piece.
void UIBossRumble::OnClickItemEquip(UIInventoryItem* slot) {
    // Null when there is no item or it is not equipment; the tap then changes nothing.
    const auto item = std::dynamic_pointer_cast<EquipItemInfo>(slot->GetItemInfo());
    if (!item) return;
    (*m_getPlayerGameInfo->GetBossRumbleEquipItemInfo())[item->GetEquipDeatilType()] = item;
    m_getPlayerGameInfo->SetBossRumbleEquipItem();
    m_BossRumbleEquipItemList->UpdateList();
    RefreshInfo();
    PlayUISound("FX_Equip");
    m_getPlayerGameInfo->SaveData();
}

void UIBossRumble::OnItemBuy(GAMEITEM_TYPE eType, int nCount) {
    ContentsManager::Instance()->OnShopItemFastBuy(ShopManager::Instance()->GetShopDataForFastBuy(eType));
    AnalyticsManager::Instance()->GemUseLog(eType, nCount);
}

// The key is checked first, so a player without keys hears of that even with levels pending.
// Pending levels hold the start back because they exist only in the preview until they are
// applied.
void UIBossRumble::OnBattleStart() {
    if (!m_PlayerUnitInfo) return;
    if (m_getPlayerGameInfo->GetGoodsCount(GT_NOMAL_KEY) <= 0) {
        AskYesNo(ToLocalize("$strKey_UI_BossRumble_Keylack"));
    } else if (HasPending()) {
        AskYesNo(ToLocalize("$strKey_UI_BossRumble_Apply_Error"));
    } else {
        StartRoutine(SpendKey());
    }
}

// Blocks the screen before the first wait, so that nothing else can be tapped while the effect
// plays, and reports the start once it is done. No key is subtracted here; that is left to the
// listener's side.
engine::Routine UIBossRumble::SpendKey() {
    SetActive(m_objScreenBlock, true);
    m_effectKey->StartEffect();
    m_effectKeyCost->StartEffect();
    co_await engine::Until([this] { return m_effectKey->IsDone(); });
    OnBossRumbleBattleStartEvent();
}
