/*
 * Supplies the steps that the shop, reward and growth transactions share: checking and paying a
 * balance, granting items, refreshing the screens and saving. A grant changes the player's record
 * first, then starts the level-up routine and refreshes the item display. That routine and
 * `OnLevelUpReward` work as a pair through the reward window, one waiting for it and the other
 * opening it. Paying and granting do not save by themselves; `Commit` or the calling transaction
 * does.
 */
#include "player/economy/ContentsManager.h"

#include "data/CorvaneDataManager.h"
#include "player/economy/GoodsText.h"
#include "player/formulas/Formulas.h"
#include "player/ports/PlayerMenus.h"
#include "player/quests/QuestManager.h"
#include "player/state/PlayerGameInfo.h"

QUORVI_COMPONENT(ContentsManager);

using CorvaneDataManager::ToLocalize;

namespace {

using WindowState = PlayerMenus::WindowState;

void ShowLevel(const PlayerGameInfo& player) {
    PlayerMenus::Get().UpdateLevelInfo(player.GetPlayerLevel(), player.GetCurExpRate(), player.IsLevelMax());
}

void AnnounceLevel(const PlayerGameInfo& player) {
    const int level = player.GetPlayerLevel();
    PlayerMenus::Get().OpenLevelUpAlram(level);
    QuestManager::Instance()->SetLevelUpAchievement(level, 1);
    QuestManager::Instance()->SetQuestFullFill(level, 0, QT_UserLevel);
    ShowLevel(player);
}

// The state is captured by value, because the condition is tested on later frames, after this
// function has returned.
auto RewardWindowIs(WindowState state) {
    return engine::Until([state] { return PlayerMenus::Get().GetLevelupRewardInfoState() == state; });
}

}  // namespace

PlayerGameInfo& ContentsManager::Player() { return *PlayerGameInfo::Instance(); }

void ContentsManager::AddGoods(GOODS_TYPE eGoodsType, double dCount) { Player().AddGoods(eGoodsType, dCount); }

void ContentsManager::UpdateAddGoods(GOODS_TYPE eGoodsType, double dCount) {
    AddGoods(eGoodsType, dCount);
    UpdateItemInfo();
}

bool ContentsManager::OnCheckGoods(GOODS_TYPE eGoodsType, double dCost, bool bShowShop) {
    // Relies on the order of the enum: a type placed between these two becomes checked, and one
    // outside them passes whatever the balance.
    const bool isChecked = eGoodsType >= GT_GOLD && eGoodsType <= GT_ENCHANTSTONE;
    // A balance equal to the cost is enough: 100 covers 100.
    if (!isChecked || Player().GetGoodsCount(eGoodsType) >= dCost) return true;
    if (bShowShop) {
        const std::string text = ToLocalize("$strKey_UI_Alram_GoodsNotEnough", UIFuntion::GetGoodsString(eGoodsType));
        PlayerMenus::Get().OpenShortageBox(ToLocalize("$strKey_UI_Shop_Name"), text, eGoodsType);
    }
    return false;
}

bool ContentsManager::Pay(GOODS_TYPE eGoodsType, double dCost, bool bShowShop) {
    if (!OnCheckGoods(eGoodsType, dCost, bShowShop)) return false;
    AddGoods(eGoodsType, -dCost);
    return true;
}

void ContentsManager::OnOpenShop(UIMessageBox* box) {
    PlayerMenus::Get().CloseBox(box);
    PlayerMenus::Get().OpenShop({this, &ContentsManager::OnShopItemBuy});
}

void ContentsManager::UpdateItemInfo(const rtDataItem* updateItem) { PlayerMenus::Get().UpdateItemInfo(updateItem); }
void ContentsManager::UpdateChallengeInfo() { PlayerMenus::Get().RefreshChallengeInfo(); }
void ContentsManager::UpdateAchievementInfo() { PlayerMenus::Get().RefreshQuestInfo(); }

void ContentsManager::UpdateAssignmentInfo() {
    UpdateChallengeInfo();
    UpdateAchievementInfo();
}

void ContentsManager::UpdateItemsAndQuests() {
    UpdateItemInfo();
    UpdateAssignmentInfo();
}

void ContentsManager::Commit() {
    Player().SaveDataEverywhere();
    UpdateItemInfo();
}

std::shared_ptr<ItemInfo> ContentsManager::AddItem(std::shared_ptr<CItemBaseInfo> itemInfo) {
    if (!itemInfo) return nullptr;
    auto item = Player().AddItem(std::move(itemInfo));
    AfterGrant();
    return item;
}

std::shared_ptr<ItemInfo> ContentsManager::AddItem(const rtDataItem* itemData, double dCount) {
    if (!itemData) return nullptr;
    auto item = Player().AddItem(itemData, dCount);
    AfterGrant();
    return item;
}

void ContentsManager::AddItem(const std::shared_ptr<ItemInfo>& itemInfo, double dCount) {
    if (!itemInfo) return;
    Player().AddItem(itemInfo, dCount);
    AfterGrant();
}

std::shared_ptr<ItemInfo> ContentsManager::AddItems(const ItemRecordList& records) {
    std::shared_ptr<ItemInfo> last;
    // The answer is that of the last record alone, so it is null for an empty list and also when
    // only the last grant yields nothing.
    for (const auto& record : records) last = AddItem(record);
    return last;
}

void ContentsManager::AfterGrant() {
    UpdateExpLevelUp();
    UpdateItemInfo();
}

engine::Routine ContentsManager::ShowLevelUp() {
    // One pass for each level: experience that covers two levels announces the first, waits for
    // its window, then announces the second.
    while (Player().CheckExpLevelUp()) {
        AnnounceLevel(Player());
        // Waits for the opening before the closing. The window is still closed right after the
        // announcement, so waiting for that alone would end at once and stack the next level on
        // this one.
        co_await RewardWindowIs(WindowState::Open);
        co_await RewardWindowIs(WindowState::Closed);
        UpdateItemInfo();
    }
    // Also reached when no level was gained, to show progress towards the next one: level 7 with a
    // rate of 0.4 reports level 8 at 0.4. Adding 1.0 works in floating point, so the highest
    // integer does not overflow before it is saturated.
    QuestManager::Instance()->SetLevelUpAchievement(SaturatedInt(Player().GetPlayerLevel() + 1.0),
                                                    Player().GetCurExpRate());
    ShowLevel(Player());
}

void ContentsManager::OnLevelUpReward(UIAlram*) {
    // Opens the window that `ShowLevelUp` is waiting for; until this runs, the routine stays at
    // its first wait.
    PlayerMenus::Get().OpenLevelupRewardInfo(Player().GetAccountInfo(), Player().GetPlayerLevel());
}
