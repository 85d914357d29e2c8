// The transactions of `ContentsManager` that hand something out: purchases, videos, rewards and chests.

#include <cmath>

#include "data/CorvaneDataManager.h"
#include "data/time/TimeManager.h"
#include "foundation/helpers/Extentions.h"
#include "player/economy/ContentsManager.h"
#include "player/economy/GoodsText.h"
#include "player/economy/ShopManager.h"
#include "player/formulas/Formulas.h"
#include "player/formulas/RewardManager.h"
#include "player/items/ItemInfo.h"
#include "player/ports/OnlineServices.h"
#include "player/ports/PlayerMenus.h"
#include "player/quests/QuestManager.h"
#include "player/state/PlayerGameInfo.h"

using namespace CorvaneDataManager;

namespace {

constexpr float kTimeServicePatience = 15;

// Both links have to resolve, because the purchase methods read the payment item's data with no
// further null test.
bool IsComplete(const rtDataShop* row) { return row && row->linkBuyItem.GetData() && row->linkPaymentItem.GetData(); }

/// A count above 0 buys that many, each at the row's price.
float ShopPrice(const rtDataShop& row, int nCount) {
    // A count of 0 or less is priced as one: at a price of 50, counts of 0 and 1 cost 50 and a
    // count of 3 costs 150.
    return static_cast<float>(std::max(nCount, 1)) * row.m_PaymentItemCount;
}

/// A second tap, or a screen that is older than a cloud restore, may bring one that is not.
bool IsHeld(const std::shared_ptr<COpenCoolTimeItemInfo>& chest, const PlayerGameInfo& player) {
    return Extentions::Contains(player.GetBossRumbleOpenCoolTimeRewardItem(), chest);
}

// Membership is tested before the quest is read, so a pointer that is in neither list is not
// dereferenced.
bool IsClaimable(const std::shared_ptr<QuestInfo>& quest, const PlayerGameInfo& player) {
    const bool isListed = Extentions::Contains(player.GetAchievemneInfo(), quest) ||
                          Extentions::Contains(player.GetChallengeInfo(), quest);
    return isListed && quest->IsDone() && !quest->IsGetedReward();
}

}  // namespace

void ContentsManager::Congratulate(const rtDataItem& item, double dCount, std::string_view textKey,
                                   std::string_view amount) {
    PlayerMenus::Get().OpenBaseReward(&item, dCount, ToLocalize("$strKey_UI_Congratulation"),
                                      ToLocalize(textKey, ToLocalize(item.m_strName), amount));
}

// The price is looked up among the player's items by data index, so a row may ask for any item,
// not only a currency. An item that the player lacks cannot pay, even at a price of 0.
bool ContentsManager::CanPayShopRow(const rtDataShop& row, float fPrice) {
    const auto payment = Player().GetItem(row.linkPaymentItem.GetDataIndex());
    return payment && payment->GetItemCount() >= fPrice;
}

bool ContentsManager::PayShopRow(const rtDataShop& row, float fPrice) {
    if (!CanPayShopRow(row, fPrice)) return false;
    // The check uses the full price but only its whole part is taken: a price of 2.5 needs 2.5 in
    // stock and removes 2. `SubItem` is given the amount negated.
    Player().SubItem(Player().GetItem(row.linkPaymentItem.GetDataIndex()), -std::trunc(fPrice));
    return true;
}

// An incomplete row counts as not refused; `OnShopItemBuy` drops such rows before it asks. The
// level is tested ahead of the payment, so a player who fails both is told about the level.
bool ContentsManager::RefusesShopItemBuy(const rtDataShop& row, int nCount, std::string* why) {
    if (!IsComplete(&row)) return false;
    const rtDataItem& payment = *row.linkPaymentItem.GetData();
    if (Player().GetPlayerLevel() < row.m_NeedAcountLevel) {
        if (why)
            *why =
                ToLocalize("$strKey_UI_Shop_LevelLimite_Description", ToLocalize(row.m_strName), row.m_NeedAcountLevel);
        return true;
    }
    // A row paid with a video has no balance to test, since nothing is deducted for it.
    if (payment.m_itemType == IT_ADS || CanPayShopRow(row, ShopPrice(row, nCount))) return false;
    if (why) *why = ToLocalize("$strKey_UI_Shop_Buy_Error_Description", ToLocalize(payment.m_strName));
    return true;
}

// Takes one of three ways: a refusal with a message, a video whose reward waits for `AdsFinish`,
// or a payment followed at once by the grant.
void ContentsManager::OnShopItemBuy(const rtDataShop* buyShopItem, int nCount) {
    if (!IsComplete(buyShopItem)) return;
    const rtDataShop& row = *buyShopItem;
    if (std::string refusal; RefusesShopItemBuy(row, nCount, &refusal)) {
        PlayerMenus::Get().OpenMessageBox(refusal);
        // Turned away by the level before anything was tried, so the quest screens have nothing new to show.
        if (Player().GetPlayerLevel() < row.m_NeedAcountLevel) return;
    } else if (row.linkPaymentItem.GetData()->m_itemType == IT_ADS) {
        // Nothing is granted yet; the row goes along so that the callback knows what to give.
        OnlineServices::Get().ShowAds(&row, {this, &ContentsManager::AdsFinish});
    } else if (PayShopRow(row, ShopPrice(row, nCount))) {
        // For a row that lists 10 items at a price of 100, a count of 0 pays 100 and grants 10,
        // while a count of 3 pays 300 and grants 3.
        ShopItemBuyStart(&row, nCount > 0 ? nCount : row.m_BuyItemCount);
        OnlineServices::Get().GemUseLog(GUT_Shop, SaturatedInt(row.m_PaymentItemCount), row.Index);
    }
    UpdateAssignmentInfo();
}

// Neither checks nor takes a payment, so a caller must have settled the price first.
void ContentsManager::ShopItemBuyStart(const rtDataShop* buyShopItem, int nBuyCount) {
    const rtDataItem* bought = buyShopItem ? buyShopItem->linkBuyItem.GetData() : nullptr;
    if (!bought) return;
    // Two categories are booked by count and the rest by row. Either booking comes before the
    // grant and the closing save.
    if (buyShopItem->m_ShopCategoryType == SCT_EquipGacha || buyShopItem->m_ShopCategoryType == SCT_InGame) {
        ShopManager::Instance()->SetShopBuyItemCount(buyShopItem);
    } else {
        ShopManager::Instance()->SetShopBuyItem(buyShopItem);
    }

    const auto* box = bought->As<rtDataRandomBox>();
    if (box) {
        GrantBox(*buyShopItem, box, nBuyCount);
    } else if (const auto* package = bought->As<rtDataPackage>()) {
        // Each line brings its own count. A line whose item does not resolve grants nothing, as
        // `AddItem` returns on null.
        for (const rtDataPackageItem* line : package->linkPackageItems)
            AddItem(line->linkItem.GetData(), line->m_ItemCount);
    } else {
        AddItem(bought, nBuyCount);
    }
    QuestManager::Instance()->SetQuestFullFill(1, buyShopItem->Index, QT_ShopUse);

    // The closing message is for plain items and packages without a bonus; a box has the gacha
    // screen to show its result.
    if (const rtDataItem* bonus = buyShopItem->linkBonusItem.GetData()) {
        AddItem(bonus, buyShopItem->m_BonusItemCount);
    } else if (!box) {
        PlayerMenus::Get().OpenMessageBox(ToLocalize("$strKey_UI_Shop_Buy_Done"));
    }
    UpdateItemInfo(bought);
    // Saved once, after the goods, the bonus and the quest count are all in the record, because
    // `AddItem` leaves saving to its caller.
    Player().SaveDataEverywhere();
}

void ContentsManager::GrantBox(const rtDataShop& buyShopItem, const rtDataRandomBox* box, int nBuyCount) {
    ItemRecordList drawn;
    RewardManager::CalRandomBoxItem(box, drawn, Player().GetPlayerLevel());
    std::vector<stGachaItemInfo> cards;
    for (const auto& record : drawn) {
        // Read before the grant, because `AddItem` hands the record itself to the player's items.
        // The card is to show the amount drawn, not the amount owned.
        const double count = record->m_dCount;
        if (const auto item = AddItem(record)) cards.push_back({item->GetItemData(), count});
    }
    if (cards.empty()) return;
    // The screen gets `OnShopItemBuy` as its callback, so a purchase started from there passes the
    // level and price checks again.
    PlayerMenus::Get().OpenGacha({this, &ContentsManager::OnShopItemBuy}, cards, &buyShopItem, nBuyCount,
                                 buyShopItem.m_BuyLimitedCount != 0);
}

void ContentsManager::AdsFinish(const rtDataShop* rewardItem, int) {
    PlayerMenus::Get().CloseAdsRewardItemInfo();
    const rtDataItem* item = rewardItem ? rewardItem->linkBuyItem.GetData() : nullptr;
    // An open reward popup means that this video's result has come twice.
    if (!item || PlayerMenus::Get().IsBaseRewardOpen()) return;

    const int count = rewardItem->m_BuyItemCount;
    QuestManager::Instance()->SetQuestFullFill(1, 0, QT_ADSPlay);
    // Opened ahead of the grant: from here on the open popup makes a repeated result return early.
    Congratulate(*item, count, "$strKey_UI_Ads_RewardResult_Description", std::to_string(count));
    AddItem(item, count);
    ShopManager::Instance()->RefreshADSRewardItem();
    UpdateItemsAndQuests();
    Player().SetADSRewardTime();
}

// Refuses without a message and buys the row once as listed: 5 items at a price of 50 take 50 and
// grant 5.
bool ContentsManager::OnShopItemFastBuy(const rtDataShop* buyShopItem) {
    if (!IsComplete(buyShopItem) || !CanPayShopRow(*buyShopItem, buyShopItem->m_PaymentItemCount)) return false;
    // The payment is a grant of a negative amount, which refreshes and looks for a level-up like any other.
    AddItem(Player().GetItem(buyShopItem->linkPaymentItem.GetDataIndex()),
            -std::trunc(buyShopItem->m_PaymentItemCount));
    AddItem(buyShopItem->linkBuyItem.GetData(), buyShopItem->m_BuyItemCount);
    UpdateItemsAndQuests();
    Player().SaveData();
    return true;
}

std::shared_ptr<ItemInfo> ContentsManager::OnAttendanceReward(const rtDataItem* itemData, double dCount) {
    ItemRecordList drawn;
    // A box is drawn for level 0 rather than the player's level, and `dCount` plays no part in it.
    // Any other item is granted directly and leaves `drawn` empty, which is why the answer is then
    // null.
    if (const auto* box = dynamic_cast<const rtDataRandomBox*>(itemData)) {
        RewardManager::CalRandomBoxItem(box, drawn, 0);
    } else {
        AddItem(itemData, dCount);
    }
    auto last = AddItems(drawn);
    UpdateItemsAndQuests();
    return last;
}

void ContentsManager::OnChallengeReward(std::shared_ptr<QuestInfo> questInfo) {
    if (!IsClaimable(questInfo, Player())) return;
    AddItem(questInfo->GetQuestRewardItem(), questInfo->GetQuestRewardCount());
    PlayerMenus::Get().OpenQuestReward(questInfo);
    // Marked before the save, so that the reward and its mark are written together. The mark is
    // also what makes `IsClaimable` turn down a second tap.
    questInfo->SetGetedReward();
    QuestManager::Instance()->CheckQuestConditionCount(questInfo, QKT_Achievement);
    QuestManager::Instance()->SortAchievements();
    Player().SaveData();
    UpdateItemsAndQuests();
}

void ContentsManager::OnRewardGiftItem(const rtDataItem* rewardItem, double dCount) {
    // A null item or a grant that yields nothing ends here, so the popup does not announce
    // something the player did not get.
    if (!AddItem(rewardItem, dCount)) return;
    Congratulate(*rewardItem, dCount, "$strKey_UI_Gift_RewardResult_Description", UIFuntion::GetMeasureString(dCount));
    UpdateItemInfo();
}

bool ContentsManager::OnBossRumblePointInit(double dCost) {
    if (!Pay(GT_GEM, dCost)) return false;
    UpdateItemInfo();
    return true;
}

bool ContentsManager::OnBossRumblePointBuy(double dIndex) {
    const auto points = Player().GetItemGoods(GT_BOSSRUMBLE_POINT);
    const rtDataShop* row = Row<rtDataShop>(SaturatedInt(dIndex));
    // The maximum limits when points may be bought, not the result: with a maximum of 10, a player
    // at 9 may buy a row of 5 and reach 14.
    if (!points || points->GetItemCount() >= Tuning("BossRumbleMaxPoint")) return false;
    // Payment is the last condition, so full points or an unknown row cost nothing.
    if (!row || !Pay(GT_GEM, row->m_PaymentItemCount)) return false;
    points->AddCount(row->m_BuyItemCount);
    Commit();
    return true;
}

void ContentsManager::OnBossRumbleCoolTimeRewardItemUnlock(
    std::shared_ptr<COpenCoolTimeItemInfo> openItemInfo, CorvaneEventListenerCOpenCoolTimeItemInfoParam refreshEvent) {
    if (openItemInfo) StartRoutine(StartBossRumbleCoolTimeRewardItemUnlock(openItemInfo, std::move(refreshEvent)));
}

// The parameters are taken by value because the routine outlives the call: its frame keeps the
// chest and the callback alive across the waits.
engine::Routine ContentsManager::StartBossRumbleCoolTimeRewardItemUnlock(
    std::shared_ptr<COpenCoolTimeItemInfo> openItemInfo, CorvaneEventListenerCOpenCoolTimeItemInfoParam refreshEvent) {
    // Blocks input during the wait. Both outcomes below run on to the matching close; a return
    // between them would leave the screen blocked.
    PlayerMenus::Get().OpenScreenBlock();
    TimeManager& time = *TimeManager::Instance();
    time.UpdateTimeZone();
    // Counts down from 15 by the length of each frame, about 900 frames at 60 per second. When it
    // runs out, the check below decides between success and the error message.
    float patience = kTimeServicePatience;
    while (!time.IsLoadedTimeZone() && (patience -= engine::UnscaledDeltaTime()) > 0) co_await engine::NextFrame();

    if (time.IsLoadTimeZoneComplete()) {
        // The flag and the start time are set together and saved before the listener hears of it,
        // so it sees a chest whose wait has begun.
        openItemInfo->m_bOpenStart = true;
        openItemInfo->m_OpenStartTime = time.GetCurUtcTimeZone();
        Player().SaveData();
        refreshEvent(openItemInfo);
    } else {
        PlayerMenus::Get().OpenMessageBox(ToLocalize("$strKey_UI_Message_Network_Error"));
    }
    PlayerMenus::Get().CloseScreenBlock();
}

void ContentsManager::OnBossRumbleCoolTimeRewardOpenImmediately(std::shared_ptr<COpenCoolTimeItemInfo> openItemInfo,
                                                                int nCost) {
    // Ownership is tested before payment, so a chest that is already gone costs no gems.
    if (IsHeld(openItemInfo, Player()) && Pay(GT_GEM, nCost)) OnRewardBossRumbleCoolTimeRewardItem(openItemInfo);
}

void ContentsManager::OnRewardBossRumbleCoolTimeRewardItem(std::shared_ptr<COpenCoolTimeItemInfo> openItemInfo) {
    // The first call removes the chest from the player's list, so a repeated call ends here
    // without a second grant.
    if (!IsHeld(openItemInfo, Player())) return;
    // Removed first, so that no save made during the grant holds both the chest and its contents.
    openItemInfo->m_bOpenStart = true;
    Player().RewardBossRumbleCoolTimeRewardItem(openItemInfo);

    // The record of a new item becomes the owned one, and so grows with each further copy.
    ItemRecordList shown;
    // Copies keep the popup true to the chest: if two records hold 5 each of the same new item,
    // the first would read 10 after the grant, while the copies still show 5 and 5.
    for (const auto& record : openItemInfo->m_listRewardItemInfo) shown.push_back(record->PlainCopy());
    AddItems(openItemInfo->m_listRewardItemInfo);
    PlayerMenus::Get().OpenBossRumbleCoolTimeReward(shown, "$strKey_UI_BossRumble_CoolTimeReward_Desciprion");
    Player().SaveData();
    UpdateItemsAndQuests();
}
