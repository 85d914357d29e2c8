/*
 * Turns kills and finished missions into icons that fly across the battle screen to the place that
 * shows their value. An item's record is copied into an effect, which is aimed, sized and passed
 * through Launch to m_UIGetItemManager. Nothing is credited at launch: the effect carries a
 * listener, which for ordinary rewards is OnAddGetItem, and that adds the copied record to
 * ContentsManager. Mission points take the same path, but their listener opens the mission scroll,
 * and MissionRewardItem sends a finished mission's reward back through AddRewardItem.
 */
#include <algorithm>
#include <cmath>

#include "battle/units/Unit.h"
#include "data/CorvaneDataManager.h"
#include "data/records/rtDataItem.h"
#include "foundation/helpers/GlobalFuntion.h"
#include "player/economy/ContentsManager.h"
#include "player/quests/QuestInfo.h"
#include "player/quests/QuestManager.h"
#include "player/records/ItemRecords.h"
#include "player/state/PlayerGameInfo.h"
#include "presentation/cameras/CameraManager.h"
#include "screens/battle/hud/UIAdventureMode.h"
#include "screens/battle/hud/UIMissionInfo.h"
#include "screens/battle/items/UIHolyBulletItem.h"
#include "screens/battle/items/UIPotionItem.h"
#include "ui/RUITools.h"
#include "ui/hud/UIGetItem.h"
#include "ui/hud/UIMenuButtons.h"
#include "ui/root/UIManager.h"

using CorvaneDataManager::ToLocalize;

// The fly-ins and the missions of the battle's display.

namespace {

constexpr int kItemIconSize = 120, kStreakIconSize = 100, kCoinSize = 60;

/// A fly-in that hands a copy of the record over, since the modes use one record for every kill.
stGetItemEffect Carrying(const CItemBaseInfo& itemInfo, CorvaneEventListenerCItemBaseInfoParam arriveEvent) {
    // itemData can come back null for an index without a row, so callers test it before they aim
    // or launch.
    stGetItemEffect effect;
    effect.itemInfo = itemInfo.PlainCopy();
    effect.itemData = CorvaneDataManager::Row<rtDataItem>(itemInfo.m_nDataIndex);
    effect.OnAddGetItemEvent = std::move(arriveEvent);
    return effect;
}

/// Holds the icons back for a moment, and then throws them straight out.
void Toss(stGetItemEffect& effect, int nSize) {
    effect.nImageSizeW = nSize;
    effect.fDelayTime = 0.3f;
    effect.bHard = true;
}

/// The look of a point that is collected toward opening something.
void TossPoint(stGetItemEffect& effect, int nSize, const engine::Component& target) {
    // The target's position is read once, here, so the flight ends where the target stood at
    // launch.
    Toss(effect, nSize);
    effect.vEnd = target.GetNode().Position();
    effect.strArriveEffectName = "FX_UI_gold_dungeon";
    effect.strArriveSoundName = "FX_gold_dungeon";
    effect.bEffectLayer = true;
}

// Picks one to four coins by amount, then scales them by the unit's gold rate. An amount of 70
// gives 3 coins, and a rate of 0.5 cuts that to 1.5, truncated to 1. At least one coin flies even
// at a rate of zero, and without a unit the count stays unscaled. Only the number of icons changes
// here, not the amount in the record.
int CoinCount(double dAmount, const Unit* unit) {
    const int nCount = dAmount >= 100 ? 4 : dAmount >= 60 ? 3 : dAmount >= 20 ? 2 : 1;
    if (!unit || !unit->GetUnitInfo()) return nCount;
    return std::max(1, static_cast<int>(nCount * unit->GetUnitInfo()->GetUnitRewardGoldApplyRate()));
}

}  // namespace

// Finds the highest power of ten that fits in the count, returns the leading part as the number of
// icons and enlarges nSize by a tenth per power. A count of 350 at size 120 gives 3 icons of size
// 144. Below 10 the size is kept, and 5 or more shows three icons, 2 or more two, anything less
// one.
int UIAdventureMode::CalShowRewardItemCountAndSize(double dCount, int& nSize) {
    for (int nPower = 10; nPower >= 1; --nPower) {
        const double dLeading = dCount / std::pow(10.0f, static_cast<float>(nPower));
        if (dLeading < 1) continue;
        nSize += static_cast<int>(nPower * 0.1f * nSize);
        // The leading part can only reach 10 once the count passes the highest power tried, and
        // the cap keeps such counts at ten icons.
        return static_cast<int>(std::min(dLeading, 10.0));
    }
    return dCount >= 5 ? 3 : dCount >= 2 ? 2 : 1;
}

// Launch expects positions that have already been through this conversion, so callers holding a
// world position convert it first.
engine::Vec3 UIAdventureMode::ToScreen(const engine::Vec3& vWorldPos) const {
    return GlobalFuntion::CalcFollowPosition(m_CameraManager->m_InGameCamera, m_getUIManager->m_UICamera, vWorldPos);
}

void UIAdventureMode::Launch(stGetItemEffect effect, const engine::Vec3& vStartPos, int nCount, bool bDelayTime) {
    // The start takes its depth from the target, so vEnd has to be set before Launch or the icon
    // starts at the wrong z.
    effect.vStart = {vStartPos.x, vStartPos.y, effect.vEnd.z};
    effect.vStartDir = engine::kForward;
    m_UIGetItemManager->AddGetItem(std::move(effect), nCount, bDelayTime);
}

// Fills in the target and the arrival effects by the kind of row. Game items go to their button,
// goods to their place in the display, and the rest to the campsite icon. False means that the
// item has no target of its own, although vEnd has been written by then.
bool UIAdventureMode::Aim(stGetItemEffect& effect) const {
    if (const auto* gameItem = dynamic_cast<const rtDataGameItem*>(effect.itemData)) {
        const bool bPotion = gameItem->m_GameItemType == GAT_POTION;
        effect.vEnd = bPotion ? m_UIPotionItem->GetPos() : m_UIHolyBulletItem->GetPos();
        effect.strArriveEffectName = bPotion ? "FX_UI_potion_count" : "FX_UI_holy_count";
        effect.strArriveSoundName = "FX_getitem";
        return bPotion || gameItem->m_GameItemType == GAT_HOLYBULLET;
    }
    if (const auto* goods = dynamic_cast<const rtDataGoods*>(effect.itemData)) {
        effect.vEnd = m_getUIManager->GetGoodsPosition(goods->m_GoodsType);
        if (goods->m_GoodsType == GT_GOLD) {
            effect.strEffectName = "FX_UI_gold";
            effect.strArriveSoundName = "FX_getgold";
        }
        // A zero vector counts as "no place on the display", and such goods fall through to the
        // campsite icon.
        if (effect.vEnd != engine::Vec3(0)) return true;
    }
    effect.vEnd = m_vCampsiteIconPos;
    effect.strArriveEffectName = "FX_UI_camp_count";
    return true;
}

const rtDataItem* UIAdventureMode::AddRewardItemFromUnit(const CItemBaseInfo& itemInfo, Unit* unit,
                                                         const engine::Vec3& vWorldPos) {
    return AddRewardItem(itemInfo, unit, ToScreen(vWorldPos));
}

// Takes a start that is already in screen terms and returns the item's row, or null when nothing
// was launched.
const rtDataItem* UIAdventureMode::AddRewardItem(const CItemBaseInfo& itemInfo, Unit* unit,
                                                 const engine::Vec3& vStartPos) {
    stGetItemEffect effect = Carrying(itemInfo, {this, &UIAdventureMode::OnAddGetItem});
    // Kept apart from the effect because the effect is moved away before the row is returned.
    const rtDataItem* itemData = effect.itemData;
    // A battle item other than a potion or a holy bullet has no button to fly to, and no table drops one.
    if (!itemData || !Aim(effect)) return nullptr;

    const bool bGoods = itemData->m_itemType == IT_GOODS;
    // The size must be set before the count is worked out, since CalShowRewardItemCountAndSize
    // enlarges it through its reference.
    effect.nImageSizeW = bGoods ? kCoinSize : kItemIconSize;
    const int nCount = bGoods ? CoinCount(itemInfo.m_dCount, unit)
                              : CalShowRewardItemCountAndSize(itemInfo.m_dCount, effect.nImageSizeW);
    if (itemData->m_itemType == IT_TITLENAME)
        SetAlramLineMessage(ToLocalize("$strKey_UI_Message_Get_Description", ToLocalize(itemData->m_strName)));
    Launch(std::move(effect), vStartPos, nCount, true);
    return itemData;
}

void UIAdventureMode::AddGoldRewardItem(const CItemBaseInfo& itemInfo, const engine::Vec3& vStartPos) {
    stGetItemEffect effect = Carrying(itemInfo, {this, &UIAdventureMode::OnAddGetItem});
    if (!effect.itemData) return;
    Aim(effect);
    Toss(effect, kStreakIconSize);
    // The icons of a streak keep the size set by Toss, so the enlargement goes into a dummy, where
    // a tenth of zero stays zero.
    int nUnusedSize = 0;
    Launch(std::move(effect), vStartPos, CalShowRewardItemCountAndSize(itemInfo.m_dCount, nUnusedSize), false);
}

void UIAdventureMode::ShowGetGoldForGoldDungeon(const CItemBaseInfo& itemInfo, const engine::Vec3& vWorldPos,
                                                CorvaneEventListenerCItemBaseInfoParam arriveEvent) {
    stGetItemEffect effect = Carrying(itemInfo, std::move(arriveEvent));
    // With the menu hidden or no row found, nothing flies and arriveEvent is not raised from here.
    if (!m_UIMenuGoldDungeon || !m_getPlayerGameInfo->IsShowGoldDungeonMenu() || !effect.itemData) return;
    TossPoint(effect, kCoinSize, *m_UIMenuGoldDungeon);
    Launch(std::move(effect), ToScreen(vWorldPos), 1, false);
}

void UIAdventureMode::OnAddGetItem(std::shared_ptr<CItemBaseInfo> itemInfo) {
    ContentsManager::Instance()->AddItem(std::move(itemInfo));
}

// There is no item behind this icon, so it goes by sprite name and its record stays unset.
// ShowMissionInfo ignores the record it is handed.
void UIAdventureMode::AddMissionItem(const engine::Vec3& vWorldPos) {
    stGetItemEffect effect;
    effect.strSpriteName = "Icon_Task";
    effect.OnAddGetItemEvent = {this, &UIAdventureMode::ShowMissionInfo};
    TossPoint(effect, kItemIconSize, *m_UIMissionInfo);
    Launch(std::move(effect), ToScreen(vWorldPos), 1, false);
}

// Does nothing until the mission points reach the tuned threshold. A mission that already exists
// is shown again rather than replaced, and only a new one causes a save.
void UIAdventureMode::ShowMissionInfo(std::shared_ptr<CItemBaseInfo>) {
    QuestManager* quests = QuestManager::Instance();
    if (!m_bUseMission || quests->GetMissionPoint() < CorvaneDataManager::Tuning("MissionOpenPoint")) return;
    if (!quests->GetMission()) {
        quests->NewMission();
        m_getPlayerGameInfo->SaveDataEverywhere();
    }
    RUITools::SetActive(m_UIMissionInfo, true);
    m_UIMissionInfo->SetInfo(quests->GetMission());
}

// The reward starts from the scroll, so it is launched before the scroll is hidden. The local
// record may go out of scope because the effect holds a copy, and the null unit leaves the coin
// count unscaled. A mission without a reward item is still completed.
void UIAdventureMode::MissionRewardItem(std::shared_ptr<QuestInfo> info) {
    if (const rtDataItem* rewardItem = info->GetQuestRewardItem()) {
        CItemBaseInfo reward;
        reward.m_nDataIndex = rewardItem->Index;
        reward.m_dCount = info->GetQuestRewardCount();
        AddRewardItem(reward, nullptr, m_UIMissionInfo->GetNode().Position());
    }
    QuestManager::Instance()->MissionComplete();
    RUITools::SetActive(m_UIMissionInfo, false);
}
