#pragma once

#include <string>

#include "foundation/singletons/SceneSingleton.h"
#include "player/PlayerListeners.h"
#include "player/gifts/GiftManager.h"
#include "player/items/AbilityInfo.h"
#include "player/records/GameData.h"

class BuffItemManager;

/// The player state: it owns the saved record, builds the items, skills and quests on it, and alone changes them.
/// An operation saves only where its comment says so. Nothing but the plain fields may be used before `Init`.
class PlayerGameInfo : public SceneSingleton<PlayerGameInfo> {
public:
    PlayerGameInfo();
    ~PlayerGameInfo() override;

    // Life cycle and saving

    /// Loads the record unless one is held and builds everything on it: once, or again when forced.
    void Init(bool bForce);
    void LoadData();
    /// Drops the record, so that the next `Init` reads the save file again.
    void ChangeCloudData() { m_PlayerGameData = nullptr; }
    /// Null while no record is held. The address never changes.
    GameData* GetGameData() const { return m_PlayerGameData; }
    /// Does nothing until the title has loaded the record and the training is done.
    void SaveData();
    /// Whether the record was sent, which also takes a sign-in and a cloud copy that is this player's.
    bool SaveDataToSocial(CorvaneEventListenerstResultCloudDataParam listener = {});
    /// `SaveData`, then `SaveDataToSocial`.
    void SaveDataEverywhere();

    bool GetTutorialCompleted(FirstTutorialPhase ePhase) const;
    /// Saves.
    void SetTutorialComplete(FirstTutorialPhase ePhase);
    bool IsIntroDone() const { return Data().m_bIntroDone; }
    void SetIntroDone() { Data().m_bIntroDone = true; }

    // Identity

    const std::string& GetPlayerKey() const { return m_strPlayerKey; }
    SHOP_MARKET_ID GetShopMarketID() const { return m_eShopMarketID; }
    /// The hero's unit row.
    int GetPlayerIndex() const { return Hero().m_nPlayerUnitIndex; }
    const std::string& GetNickName() const { return Hero().m_strNickName; }
    void SetNickName(std::string strNickName) { Hero().m_strNickName = std::move(strNickName); }
    /// "guest" until the player has signed in.
    const std::string& GetUniqueID() const { return Data().m_strUniqueID; }
    void SetUniqueID(std::string strUniqueID) { Data().m_strUniqueID = std::move(strUniqueID); }
    void SetCreateUniqueIDVersion();
    const std::string& GetSaveVersion() const { return Data().m_strSaveVersion; }
    engine::DateTime GetInstallTime() const { return Data().m_GameInstallDate; }
    CShopItemInfo& GetNewsstandShopItemInfo() const { return Data().m_NewsstandShopItemInfo; }
    CAttendanceInfo& GetAttendanceInfo() const { return Data().m_AttendanceInfo; }
    int GetInvetorySlotCount() const { return Data().m_nInventorySlotCount; }

    // Items

    /// The run-time item of the row's kind.
    static std::shared_ptr<ItemInfo> CreateItemInfo(const rtDataItem* row, std::shared_ptr<CItemBaseInfo> record);
    /// Answers the owned item; a new one keeps the record. Null, with nothing changed, for an index without a row.
    std::shared_ptr<ItemInfo> AddItem(std::shared_ptr<CItemBaseInfo> record);
    std::shared_ptr<ItemInfo> AddItem(const rtDataItem* row, double dCount);
    /// Both add a signed amount.
    void AddItem(const std::shared_ptr<ItemInfo>& item, double dCount);
    void SubItem(const std::shared_ptr<ItemInfo>& item, double dCount) { AddItem(item, dCount); }
    bool DelItem(std::shared_ptr<ItemInfo> item);
    /// Removes only the saved record.
    void DelItem(int nIndex);

    /// These answer null, or a count of 0, for what is not owned.
    std::shared_ptr<ItemInfo> GetItem(int nIndex) const;
    double GetItemCount(int nIndex) const;
    std::shared_ptr<ItemInfo> GetItemGoods(GOODS_TYPE eType) const;
    double GetGoodsCount(GOODS_TYPE eType) const;
    std::shared_ptr<GameItemInfo> GetItemGameItem(GAMEITEM_TYPE eType) const;
    std::shared_ptr<GameItemInfo> GetPotionItem() const { return GetItemGameItem(GAT_POTION); }
    std::shared_ptr<GameItemInfo> GetRevivalItem() const { return GetItemGameItem(GAT_REVIVAL); }
    std::shared_ptr<GameItemInfo> GetHolyBulletItem() const { return GetItemGameItem(GAT_HOLYBULLET); }
    std::shared_ptr<GameItemInfo> GetGameSpeedItem() const { return GetItemGameItem(GAT_GAMESPEED); }
    std::shared_ptr<GameItemInfo> GetAutoSkillItem() const { return GetItemGameItem(GAT_AUTOSKILL); }
    std::shared_ptr<EquipItemInfo> GetEquipItem(int nIndex) const;
    int GetEquipItemCount() const;

    /// The inventory's marks of slots with something new.
    void AddExclamationEquipItem(const ItemInfo& item);
    void DelNewGetEquipItem(EQUIP_DETAIL_TYPE eType) { std::erase(m_listExclamationEquipItemType, eType); }
    /// All equipment rows of a slot.
    static std::vector<const rtDataEquip*> SetEquipDataList(EQUIP_DETAIL_TYPE eType);
    /// Refills keys by at most one, when the network time is known.
    void UpdateChargeItem();

    /// An index past the last threshold selects the first, which is "never".
    void SetAutoPotionRateIndex(int nIndex);
    int GetCurAutoPotionRateIndex() const { return Data().m_byPotionIndex; }
    float GetAutoPotionRate(int nIndex) const;
    float GetCurAutoPotionRate() const { return GetAutoPotionRate(GetCurAutoPotionRateIndex()); }
    void SetUseGameSpeedItem(bool bUse) { m_bUseGameSpeed = bUse; }
    bool GetUseGameSpeedItem() const { return m_bUseGameSpeed; }
    void SetUseAutoSkillItem(bool bUse) { m_bUseAutoSkill = bUse; }
    bool GetUseAutoSkillItem() const { return m_bUseAutoSkill; }

    // Currencies. Add and Sub alike add a signed amount.

    void AddGoods(GOODS_TYPE eType, double dCount);
    void AddGold(double dCount) { AddGoods(GT_GOLD, dCount); }
    void SubGold(double dCount) { AddGold(dCount); }
    void AddGem(double dCount) { AddGoods(GT_GEM, dCount); }
    void SubGem(double dCount) { AddGem(dCount); }
    void AddToken(double dCount) { AddGoods(GT_TOKEN, dCount); }
    void SubToken(double dCount) { AddToken(dCount); }
    void AddMedal(double dCount) { AddGoods(GT_MEDAL, dCount); }
    void SubMedal(double dCount) { AddMedal(dCount); }
    void AddEnchantSton(double dCount) { AddGoods(GT_ENCHANTSTONE, dCount); }
    void SubEnchantSton(double dCount) { AddEnchantSton(dCount); }
    void AddPremiumKey(double dCount) { AddGoods(GT_PREMIUM_KEY, dCount); }
    void SubPremiumKey(double dCount) { AddPremiumKey(dCount); }
    void AddNormalKey(double dCount) { AddGoods(GT_NOMAL_KEY, dCount); }
    void SubNormalKey(double dCount) { AddNormalKey(dCount); }
    double GetGold() const { return GetGoodsCount(GT_GOLD); }
    double GetGem() const { return GetGoodsCount(GT_GEM); }
    double GetToken() const { return GetGoodsCount(GT_TOKEN); }
    double GetMedal() const { return GetGoodsCount(GT_MEDAL); }
    double GetEnchantStone() const { return GetGoodsCount(GT_ENCHANTSTONE); }

    double GetAccrueGold() const { return Data().m_dAccrueGold; }
    void InitAccrueGold() { Data().m_dAccrueGold = 0; }
    int GetGoldExchangeCount() const { return Data().m_nCurGoldExchangeCount; }
    void AddGoldExchangeCount() { ++Data().m_nCurGoldExchangeCount; }
    void InitGoldExchangeCount() { Data().m_nCurGoldExchangeCount = 0; }

    // Hero enchant levels: one part bought with gold, and a fixed one bought with tokens

    void InitUnitEnchant();
    void AddUnitEnchant(MainAbilityType eType);
    void AddFixedUnitEnchant(MainAbilityType eType);
    /// The entry of the ability in the enchant list, which holds both parts together; level 0 when it has none.
    stMainAbilityInfo GetUnitEnchantValue(MainAbilityType eType) const;
    int GetUnitEnchantLevel(MainAbilityType eType) const;
    int GetFixedUnitEnchantLevel(MainAbilityType eType) const;

    // Equipment, artifacts, guardians and titles

    void Equip(EQUIP_DETAIL_TYPE eType, int nIndex);
    void UnEquip(EQUIP_DETAIL_TYPE eType);
    void UnEquip(const std::shared_ptr<ItemInfo>& item);
    /// Uses up the copies and raises the level; nothing at the top level.
    void ItemEnchantSuccess(const std::shared_ptr<ItemInfo>& item);
    void ItemEnchantBroken(std::shared_ptr<ItemInfo> item);
    /// Takes the gems and rolls the sub abilities anew.
    void EquipOptionChange(const std::shared_ptr<EquipItemInfo>& item);

    /// An artifact that is not owned yet starts at level 1.
    std::shared_ptr<ItemInfo> ArtifactLevelUp(const rtDataItem* row, int nLevel);
    ItemRecordList& GetArtifactBuyItemList() const { return Data().m_listArtifactBuyList; }

    std::shared_ptr<SoulStoneItemInfo> GetSoulStoneInfo(int nIndex) const;
    const SoulStoneList& GetSoulStone() const { return m_listSoulStone; }
    const SoulStoneList& GetSelectGuardians() const { return m_listSelectSoulStone; }
    void AddSoulStone(int nIndex, int nCount);
    void SelectGuardian(int nIndex);

    bool IsExistTitleName(int nIndex) const { return m_dicTitleName->Contains(nIndex); }

    // Skills and runes

    /// By the index of its player-skill row; null when it is not learned.
    std::shared_ptr<PlayerSkillInfo> GetLearnSkillInfo(int nIndex) const;
    const std::shared_ptr<LearnedSkillList>& GetLearnSkillInfo() const { return m_listLearnSkill; }
    /// The first rune of a skill is also selected.
    void LearnRune(int nSkillIndex, int nRuneIndex);
    void ChangeRune(int nSkillIndex, int nRuneIndex);
    void EquipSkill(int nSkillIndex, int nSlotIndex);
    void UnEquipSkill(int nSlotIndex);
    SkillSlots& GetSlotSkillInfo() const { return Hero().m_SlotSkill; }
    /// Null outside 0 to 2.
    std::shared_ptr<CSkillSlotInfo> GetSlotSkillInfo(int nSlotIndex) const;

    // Stages and survival days

    /// Selects the stage, its level record and its mode. Without a row only the mode changes, to none.
    void SetCurStageIndex(int nStageIndex);
    void SetCurStageIndex(const rtDataStage* row);
    void SetGameModeByStageType(GameStageType eType);
    void SetCurGameModeType(GAME_MODE_TYPE eType) { m_eCurGameMode = eType; }
    GAME_MODE_TYPE GetCurGameModeType() const { return m_eCurGameMode; }
    int GetCurStageIndex() const { return m_nSelectStageIndex; }
    int GetPreStageIndex() const { return m_nPreStageIndex; }
    const rtDataStage* GetCurStageData() const { return m_rtCurStageData; }
    const rtDataSurvivalStageMode* GetCurSurvivalModeData() const { return m_rtSurvivalStageMode; }
    /// Picks and selects the stage of that day. The first day after the campsite is never the bonus stage.
    void SetSurvivalStageMode(int nLevel, bool bCampsiteStart);

    void SetAdventureStageClearInfo(int nStageIndex, uint8_t byStarCount);
    /// Its stage index is -1 when the stage was never cleared.
    stStageClear GetStageClearInfo(int nStageIndex) const;
    int GetLastClearStageIndex() const;

    /// Records the day for the best days, the leagues and the leaderboard, and saves everywhere.
    void SetSurvivalModeLiveDay(int nDay);
    int GetSurvivalModeLiveDay() const { return Data().m_nSurvivalStageLiveDay; }
    int GetSurvivalModeBestLiveDay() const { return Data().m_nSurvivalStageBestLiveDay; }
    int GetCurRebirthBestLiveDay() const { return Data().m_nCurRebirthBestLiveDay; }
    void AddClearDayCount() { ++Data().m_nTokenRewardDayCount; }
    int GetClearDayCount() const { return Data().m_nTokenRewardDayCount; }
    /// Moves the span into the saved total, leaving it zero.
    void UpdatePlayTime(engine::Duration& addPlayTime);

    // Level and experience

    int GetPlayerLevel() const { return Hero().m_nPlayerLevel; }
    const rtDataAccountInfo* GetAccountInfo() const { return m_rtCurAccountInfo; }
    void InitAccountInfo();
    /// Grants the experience of a kill; true when that raised the level.
    bool AddExp(float fEnemyExpRate);
    /// Raises at most one level, and then saves.
    bool CheckExpLevelUp();
    double GetPlayerExp() const { return GetGoodsCount(GT_EXP); }
    float GetCurExpRate() const;
    bool IsLevelMax() const;
    bool IsHaveLevelUpReward() const { return !Data().m_listLevelUpReward.empty(); }

    // Rebirth

    /// Takes the gold and the gold-bought levels, and leaves the payout for the campsite.
    void RebirthStart();
    int GetRebirthCount() const { return Data().m_nRebirthCount; }
    void SetADSRebirthReward(bool bADS) { m_dRebirthGoldReward = bADS ? GetADSRebirthReward() : 0; }
    double GetADSRebirthReward() const;
    void SetRebirthUpgrade(int nIndex);
    bool IsExistRebirthUpgrade(int nIndex) const;
    const std::vector<int>& GetRebirthUpgrade() const { return Data().m_listRebrithUpgrade; }
    float GetRebirthUpgradeRewardRate(int nLiveDay) const;

    // Leagues

    /// Takes the `strLeagueID` of the calendar's entry. Saves.
    void JoinLeague(const std::string& strLeagueID);
    /// Marks the leagues that have ended or left the calendar.
    void UpdateLeague();
    void InitLeague();
    LeagueRecordList& GetJoinTheLeague() const { return Data().m_listLeagueData; }
    std::shared_ptr<CLeagueData> GetJoinTheLeague(const std::string& strLeagueID) const;
    /// The score in the first league that is still on.
    int GetJoinLeaguePoint();
    /// Raises and posts the score of each league that is still on.
    void SetJoinLeaguePoint(int nScore);
    bool IsJoinLeague();
    bool IsJoinLeague(const std::string& strLeagueID) const { return GetJoinTheLeague(strLeagueID) != nullptr; }
    /// Sets the score of the first league, or of the named one, and saves everywhere.
    void UpdateLeagueInfo(int nPoint);
    void UpdateLeagueInfo(const std::string& strLeagueID, int nPoint);

    // Boss rumble

    const std::shared_ptr<EnchantList>& InitBossRumbleUnitEnchant();
    /// Takes back every point spent.
    void InitBossRumbleUsePoint();
    void AddBossRumbleUnitEnchant(MainAbilityType eType, int nAddLevel);
    const std::shared_ptr<EnchantList>& GetBossRumbleUnitEnchant() const { return m_listBossRumbleUnitEnchant; }
    int GetBossRumbleUnitEnchantLevel(MainAbilityType eType) const;
    void SetBossRumbleUsePoint(int nUsePoint) { Rumble().m_nUsePoint = nUsePoint; }
    int GetBossRumbleUsePoint() const { return Rumble().m_nUsePoint; }
    /// The lobby changes the set in place, then has `SetBossRumbleEquipItem` write it to the record.
    const std::shared_ptr<EquipMap>& GetBossRumbleEquipItemInfo() const { return m_dicBossRumbleEquipedItemInfo; }
    void SetBossRumbleEquipItem();
    void SetBossRumbleUsableItemCount(GAMEITEM_TYPE eType, double dCount);
    void SetBossRumbleDone(GAMEITEM_TYPE eType);
    /// Whether it is a new best.
    bool SetBossRumbleScore(int nScore);
    int GetBossRumbleBestScore() const { return Rumble().m_nBestScore; }
    /// Gives a won chest the first free slot and rolls its contents. With no slot free it is dropped.
    void AddBossRumblemOpenCoolTimeRewardItem(std::shared_ptr<COpenCoolTimeItemInfo> chest);
    ChestList& GetBossRumbleOpenCoolTimeRewardItem() const { return Rumble().m_listOpenCoolTimeRewardItem; }
    /// Removes a chest whose opening has started.
    void RewardBossRumbleCoolTimeRewardItem(std::shared_ptr<COpenCoolTimeItemInfo> chest);

    // Coupons and gifts

    bool IsUsedCouponNumber(const std::string& strCouponNumber) const;
    /// Saves everywhere.
    void SetUseCouponNumber(const std::string& strCouponNumber);
    /// Downloads the gifts and keeps those that apply. A failed download leaves the list as it was; a file that cannot
    /// be read leaves it too, but sifts it again.
    engine::Routine LoadGiftData();
    /// Marks a gift taken, which saves, and drops it from the list.
    void SetRewardGiftItem(const std::string& strCouponNumber);
    bool IsNewGiftItem() const { return !GetGiftList().empty(); }
    const std::vector<stCouponData>& GetGiftList() const { return m_GiftManager.GetGiftList(); }

    // Quests

    const QuestList& GetChallengeInfo() const;
    const QuestList& GetAchievemneInfo() const;
    int GetCurChallengeSucess5Count() const { return Data().m_ChallengeInfo.m_nChallengeSuccess5Count; }
    int GetCurChallengeSucess10Count() const { return Data().m_ChallengeInfo.m_nChallengeSuccess10Count; }
    /// Grants the soul stones of a full success counter.
    ItemList ChallengeSucessCountReward(int n);
    /// Counts a kill toward the next mission; true once the points suffice.
    bool AddMissionOpenCount();

    // Rewards that wait to be opened, the newest first. Each change saves.

    void SetUnconfirmedRewardInfo(const ItemRecordList& listReward);
    bool IsHaveUnconfirmedReward() const { return !GetUnconfirmedRewardInfo().empty(); }
    ItemRecordList& GetUnconfirmedRewardInfo() const { return Data().m_listUnconfirmedReward; }
    void RemoveOneUnconfirmedRewadInfo();
    void RemoveAllUnconfirmedRewadInfo();

    // Rest bonus. Without the network time it is neither stamped nor computed.

    void SetRestBonusLastPlayTime();
    /// With `bAll`, the saved stamp follows too.
    void SetResetBonusReward(bool bReward, bool bAll);
    bool GetRestBonusReward() const { return m_bHaveResetBonusReward || Data().m_RestBonusRewardInfo.m_bActive; }
    /// Computes the bonus, marks it settled and saves. The caller pays it.
    void CalRestBonusReward(const PlayerUnitInfo* unitInfo, int& nHunterMonsterCount, double& dReward);

    /// Brings back to the present each time that the record keeps from an earlier reading of a clock, so that one
    /// that once read far ahead holds no wait beyond its own period: the attendance, the rest bonus, keys, chests and
    /// videos. Saves when one moved, or once saving is allowed when it is not yet. Runs on every network time that
    /// arrives.
    void SettleStoredTimes(engine::DateTime utcNow);

    // Videos, events, secret rewards and the roulette

    /// Starts the wait for the next video, by the device's clock. Saves.
    void SetADSRewardTime();
    engine::DateTime GetADSNexADSRewardTime() const { return Data().m_dateNextADSReward; }
    void SetADSRewardIndex(int nIndex) { Data().m_ADSRewardIndex = nIndex; }
    int GetADSRewardIndex() const { return Data().m_ADSRewardIndex; }
    void SetBuffRouletteADSTime();
    engine::DateTime GetADSNexBuffRouletteADSTime() const { return m_dateNextBuffRouletteADSReward; }
    bool IsGetedSecretReward(int nIndex) const;
    /// Saves.
    void SetSecretReward(int nIndex);
    /// Saves everywhere.
    void SetNextEventReward(engine::DateTime time);
    int GetMiniGameRouletteIndex() const { return Data().m_MiniGameRouletteIndex; }
    void SetMiniGameRouletteIndex(int nIndex) { Data().m_MiniGameRouletteIndex = nIndex; }

    // Gold dungeon

    /// Counts a kill. Nine tenths of the points come silently; for each of the rest this answers true, to drop a
    /// pickup.
    bool AddGoldDungeonMonsterKillCount();
    bool IsShowGoldDungeonMenu() const;
    bool IsGoldDungeonOpen() const { return GetGoldDungeonOpenPoint() >= m_nGoldDungeonOpenPoint; }
    int GetGoldDungeonOpenPoint() const { return Data().m_GoldDungeonInfo.m_nOpenPoint; }
    /// That pickup has arrived. Saves.
    void AddGoldDungeonOpenPoint(std::shared_ptr<CItemBaseInfo> pickup = nullptr);
    void StartGoldDungeon() { Data().m_GoldDungeonInfo = {}; }
    void InitGoldDungeonStage() { m_bStartCampsiteGoldDungeon = false; }

    /// These are shared with the hero's stat records.
    const std::shared_ptr<EquipMap> m_dicEquipedItemInfo = std::make_shared<EquipMap>();
    const std::shared_ptr<LearnedSkillList> m_listLearnSkill = std::make_shared<LearnedSkillList>();
    const std::shared_ptr<EnchantList> m_listUnitEnchant = std::make_shared<EnchantList>();
    const std::shared_ptr<ArtifactList> m_listArtifact = std::make_shared<ArtifactList>();
    const std::shared_ptr<TitleMap> m_dicTitleName = std::make_shared<TitleMap>();
    const std::shared_ptr<EnchantList> m_listBossRumbleUnitEnchant = std::make_shared<EnchantList>();
    const std::shared_ptr<EquipMap> m_dicBossRumbleEquipedItemInfo = std::make_shared<EquipMap>();

    ItemList m_listItems;
    engine::OrderedMap<EQUIP_DETAIL_TYPE, std::vector<const rtDataEquip*>> m_dicInventoryEquipItemInfo;
    std::vector<EQUIP_DETAIL_TYPE> m_listExclamationEquipItemType;
    std::vector<std::shared_ptr<ChargeItemInfo>> m_listChargeItemInfo;
    SoulStoneList m_listSoulStone, m_listSelectSoulStone;
    std::vector<float> m_arrayAutoPotionRate;
    const std::unique_ptr<BuffItemManager> m_BuffItemManager;
    GiftManager m_GiftManager;

    GAME_LOCATION_TYPE m_eGameLocation = GLT_Title;
    /// Set by the title. Until then nothing is saved and no quest advances.
    bool m_bTitleLoaded = false;
    bool m_bLoaded = false;
    /// A run was started from the campsite.
    bool m_bBattleStart = false;
    bool m_bStartCampsiteGoldDungeon = false;
    bool m_bUseHollyBullet = false;
    /// The points that open the gold dungeon.
    int m_nGoldDungeonOpenPoint = 0;

    bool m_bHaveResetBonusReward = false;
    int m_nRestBonusHunterMonsterCount = 0;
    double m_dRestBonusReward = 0;

    /// A rebirth waits for its payout, which goes by the days cleared and the day reached.
    bool m_bRebirthComplete = false;
    bool m_bCheckedRebirth = false;
    int m_nRebirthLevel = 1;
    int m_nRebirthLiveDay = 1;
    double m_dRebirthGoldReward = 0;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    GameData& Data() const { return *m_record; }
    BasePlayerInfo& Hero() const { return Data().m_PlayerInfo; }
    BossRumblePlayerInfo& Rumble() const { return Data().m_BossRumbleInfo; }
    bool IsSavingAllowed() const;

    void InitList();
    /// Writes the ability's entry anew from its two saved levels, wherever it stands in the list.
    void RewriteUnitEnchant(MainAbilityType eType);
    void InitItemInfo();
    void InitSkill();
    void InitQuest();
    void InitTitleName();
    void InitBossRumbleEquipItem();
    /// Looks the selected rows up again, as the tables may have been replaced.
    void InitStage();
    void CheckNewGoods() { Data().AddMissingGoods(); }
    void InitEventTimer();
    /// Enters an item in the list of all and in the list of its kind.
    void FileItem(const std::shared_ptr<ItemInfo>& item);
    /// Of several saved pieces for one slot the last is kept.
    void RestoreEquipment(EquipRecordList& saved, EquipMap& worn);
    void AddLearnSkill(std::shared_ptr<CSkillLearnInfo> record);
    const rtDataStage* PickSurvivalStage(int nLevel, bool bCampsiteStart) const;

    /// Every load is moved into this one object, which keeps the references handed out valid.
    const std::unique_ptr<GameData> m_record = std::make_unique<GameData>();
    GameData* m_PlayerGameData = nullptr;
    std::string m_strPlayerKey;
    SHOP_MARKET_ID m_eShopMarketID = SMI_Aos;
    GAME_MODE_TYPE m_eCurGameMode = GMT_TRAINING;
    const rtDataAccountInfo* m_rtCurAccountInfo = nullptr;
    bool m_bLastAccountRow = true;
    /// A stored time was brought back while nothing could be saved.
    bool m_bStoredTimesUnsaved = false;
    const rtDataSurvivalStageMode* m_rtSurvivalStageMode = nullptr;
    const rtDataStage* m_rtCurStageData = nullptr;
    int m_nSelectStageIndex = 0, m_nPreStageIndex = 0;
    bool m_bUseGameSpeed = false, m_bUseAutoSkill = false;
    engine::DateTime m_dateNextBuffRouletteADSReward = LongAgo(engine::DateKind::Local);
};
