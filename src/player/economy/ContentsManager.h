#pragma once

#include "foundation/singletons/SceneSingleton.h"
#include "player/PlayerListeners.h"

class UIAlram;
class UIMessageBox;

/// The transaction controller behind every menu: it checks the price, pays, changes the record, has the hero
/// recomputed, saves and refreshes the screens. A refused action changes nothing. The hero's record may be null.
class ContentsManager : public SceneSingleton<ContentsManager> {
public:
    /// One card of the gacha screen.
    struct stGachaItemInfo {
        const rtDataItem* m_ItemData = nullptr;
        double m_dCount = 0;
    };

    /// All of these add a signed amount, so pass a cost negated. None saves; the `Update` forms refresh the screens.
    void AddGold(double dCount) { AddGoods(GT_GOLD, dCount); }
    void AddGem(double dCount) { AddGoods(GT_GEM, dCount); }
    void AddToken(double dCount) { AddGoods(GT_TOKEN, dCount); }
    void AddEnchantSton(double dCount) { AddGoods(GT_ENCHANTSTONE, dCount); }
    void AddMedal(double dCount) { AddGoods(GT_MEDAL, dCount); }
    void SubGold(double dCount) { AddGold(dCount); }
    void SubGem(double dCount) { AddGem(dCount); }
    void SubToken(double dCount) { AddToken(dCount); }
    void SubEnchantSton(double dCount) { AddEnchantSton(dCount); }
    void SubMedal(double dCount) { AddMedal(dCount); }
    void UpdateAddGold(double dCount) { UpdateAddGoods(GT_GOLD, dCount); }
    void UpdateAddGem(double dCount) { UpdateAddGoods(GT_GEM, dCount); }
    void UpdateAddToken(double dCount) { UpdateAddGoods(GT_TOKEN, dCount); }
    void UpdateAddEnchantSton(double dCount) { UpdateAddGoods(GT_ENCHANTSTONE, dCount); }
    void UpdateAddMedal(double dCount) { UpdateAddGoods(GT_MEDAL, dCount); }
    void UpdateSubGold(double dCount) { UpdateAddGold(dCount); }
    void UpdateSubGem(double dCount) { UpdateAddGem(dCount); }
    void UpdateSubToken(double dCount) { UpdateAddToken(dCount); }
    void UpdateSubEnchantSton(double dCount) { UpdateAddEnchantSton(dCount); }
    void UpdateSubMedal(double dCount) { UpdateAddMedal(dCount); }

    /// Whether the balance covers the cost; when not, it may offer the shop. Keys, points and the like always pass.
    bool OnCheckGoods(GOODS_TYPE eGoodsType, double dCost, bool bShowShop);
    /// The OK button of that offer.
    void OnOpenShop(UIMessageBox* box);

    void UpdateItemInfo(const rtDataItem* updateItem = nullptr);
    void UpdateChallengeInfo();
    void UpdateAchievementInfo();
    void UpdateAssignmentInfo();

    /// Grants, checks for a level-up and refreshes the screens. The caller saves.
    std::shared_ptr<ItemInfo> AddItem(std::shared_ptr<CItemBaseInfo> itemInfo);
    std::shared_ptr<ItemInfo> AddItem(const rtDataItem* itemData, double dCount);
    void AddItem(const std::shared_ptr<ItemInfo>& itemInfo, double dCount);

    /// Raises the levels that the experience has reached, each after the reward window of the last was closed.
    engine::Routine ShowLevelUp();
    void UpdateExpLevelUp() { StartRoutine(ShowLevelUp()); }
    /// The level-up notification has closed.
    void OnLevelUpReward(UIAlram* alram);

    /// Paid in gold and not saved: the run's next checkpoint does that.
    bool OnUnitEnchantStart(PlayerUnitInfo* playerUnitInfo, MainAbilityType eAbilityType, double dCost);
    /// Paid in tokens, and kept through rebirths.
    bool OnFixedUnitEnchantStart(PlayerUnitInfo* playerUnitInfo, MainAbilityType eAbilityType, double dCost);
    /// The exchange has no rules in this game: it accepts and changes nothing.
    bool OnGoldExchnage(double /*dExchangeValue*/) { return true; }

    void OnSkillEquip(PlayerUnitInfo* playerUnitInfo, int nSkillIndex, int nSlotIndex);
    void OnSkillUnEquip(PlayerUnitInfo* playerUnitInfo, int nSlotIndex);
    void OnChangeRune(PlayerUnitInfo* playerUnitInfo, int nSkillIndex, int nRuneIndex);
    /// The screen has checked the price, as it has for an enchant and an option change.
    void OnLearnSkillRune(int nSkillIndex, int nRuneIndex);

    /// `nLevel` is the level to reach.
    bool OnBuyArtifactItem(PlayerUnitInfo* playerUnitInfo, const rtDataArtifact* artifactData, int nLevel);
    void OnRefreshArtifactBuyItem(int nRefreshPrice);

    void OnItemEnchantStart(PlayerUnitInfo* playerUnitInfo, const std::shared_ptr<ItemInfo>& itemInfo);
    void OnItemOptionChangeDone(PlayerUnitInfo* playerUnitInfo, const std::shared_ptr<ItemInfo>& itemInfo);
    void OnItemEquipUnEquip(PlayerUnitInfo* playerUnitInfo, const std::shared_ptr<ItemInfo>& itemInfo, bool bEquip);
    /// Takes one copy for each entry. Null is a refusal.
    std::shared_ptr<ItemInfo> OnStartEquipCompose(ItemList listSelectEquipItem);
    bool OnGetTitleNameItem(PlayerUnitInfo* playerUnitInfo, const rtDataTitleName* titlenameData);
    void OnItemSellDone(const ItemList& listItemInfo);
    std::shared_ptr<ItemInfo> OnSmithyItemMake(const rtDataSmithy* item);

    bool OnStartTimeMachine(int nStartDay, double dCost);
    void OnStartGoldDungeon(bool bBattleStart);
    /// Draws one of the gold dungeon's stages.
    int GetGoldDungeonIndex();
    bool OnRebrithUpgrade(int nIndex);

    /// A count of 0 buys the row as it is listed; a count above 0 buys that many items, each at the row's price.
    void OnShopItemBuy(const rtDataShop* buyShopItem, int nCount);
    /// Whether `OnShopItemBuy` would refuse the purchase now, for the level that the row needs or a payment that is
    /// short; `why`, when given, gets the words with which it refuses.
    bool RefusesShopItemBuy(const rtDataShop& row, int nCount, std::string* why = nullptr);
    /// Grants a row that is paid.
    void ShopItemBuyStart(const rtDataShop* buyShopItem, int nBuyCount);
    void AdsFinish(const rtDataShop* rewardItem, int nCount);
    /// Whether it was paid.
    bool OnShopItemFastBuy(const rtDataShop* buyShopItem);

    /// Answers what a random box gave last; null for any other item.
    std::shared_ptr<ItemInfo> OnAttendanceReward(const rtDataItem* itemData, double dCount);
    void OnChallengeReward(std::shared_ptr<QuestInfo> questInfo);
    /// The caller then marks the gift taken, which saves.
    void OnRewardGiftItem(const rtDataItem* rewardItem, double dCount);

    /// Only pays; the lobby then resets the points.
    bool OnBossRumblePointInit(double dCost);
    /// `dIndex` is a shop row.
    bool OnBossRumblePointBuy(double dIndex);
    /// Starts a chest's wait, once the time service has answered.
    void OnBossRumbleCoolTimeRewardItemUnlock(std::shared_ptr<COpenCoolTimeItemInfo> openItemInfo,
                                              CorvaneEventListenerCOpenCoolTimeItemInfoParam refreshEvent);
    void OnBossRumbleCoolTimeRewardOpenImmediately(std::shared_ptr<COpenCoolTimeItemInfo> openItemInfo, int nCost);
    void OnRewardBossRumbleCoolTimeRewardItem(std::shared_ptr<COpenCoolTimeItemInfo> openItemInfo);

    /// Opens the reward popup for an item, with a text that takes its name and the amount.
    static void Congratulate(const rtDataItem& item, double dCount, std::string_view textKey, std::string_view amount);

private:
    engine::Routine StartBossRumbleCoolTimeRewardItemUnlock(
        std::shared_ptr<COpenCoolTimeItemInfo> openItemInfo,
        CorvaneEventListenerCOpenCoolTimeItemInfoParam refreshEvent);

    static PlayerGameInfo& Player();
    void AddGoods(GOODS_TYPE eGoodsType, double dCount);
    void UpdateAddGoods(GOODS_TYPE eGoodsType, double dCount);
    /// Checks the price and pays it.
    bool Pay(GOODS_TYPE eGoodsType, double dCost, bool bShowShop = true);
    /// Answers the last item granted.
    std::shared_ptr<ItemInfo> AddItems(const ItemRecordList& records);
    /// Pays a shop row with whatever item it asks for, unless the stock is short.
    bool PayShopRow(const rtDataShop& row, float fPrice);
    bool CanPayShopRow(const rtDataShop& row, float fPrice);
    void GrantBox(const rtDataShop& buyShopItem, const rtDataRandomBox* box, int nBuyCount);
    void AfterGrant();
    void UpdateItemsAndQuests();
    /// Saves to the file and to the cloud, then refreshes the screens.
    void Commit();
};
