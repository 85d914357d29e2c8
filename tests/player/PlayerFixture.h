#pragma once

#include <gmock/gmock.h>

#include "player/economy/ContentsManager.h"
#include "player/items/EquipItemInfo.h"
#include "player/items/ItemManager.h"
#include "player/ports/OnlineServices.h"
#include "player/ports/PlayerMenus.h"
#include "player/quests/QuestManager.h"
#include "support/TestPlayer.h"
#include "support/TestTables.h"
#include "support/TestWorld.h"

using CorvaneDataManager::Row;
using testing::ElementsAre;
using testing::IsEmpty;

/// The rows of the small tables, whose round numbers let results be worked out by hand.
enum SmallRow {
    kExp = 1001,
    kGold,
    kGem,
    kToken,
    kMedal,
    kKey = 1007,
    kPoint = 1009,
    kPowder,
    kTrash = 1099,
    kPotion = 3000,
    kBullet = 3002,
    kHelmet = 4000,
    kOtherHelmet,
    kSword,
    kArtifact = 5000,  // and the five that follow
    kStone = 5500,
    kTitle = 5600,
    kVideo = 5700,
    kBox = 6000,
    kChest,
    kPackage,
    kShopGems = 9000,
    kShopBox,
    kShopPackage,
    kShopPotion,
    kShopVideo,
    kShopPoints,
    kSkill = 10200,
    kOtherSkill,
    kRune = 11100,
    kOtherRune,
};

/// Writes down what the player would be shown.
struct RecordingMenus : PlayerMenus {
    void UpdateItemInfo(const rtDataItem*) override { refreshed.emplace_back("items"); }
    void RefreshChallengeInfo() override { refreshed.emplace_back("challenges"); }
    void RefreshQuestInfo() override { refreshed.emplace_back("achievements"); }
    void OpenMessageBox(const std::string& text) override { shown.push_back(KeyOf(text)); }
    void OpenOKBox(const std::string&, const std::string& text, const std::string&) override {
        shown.push_back(KeyOf(text));
    }
    void OpenShortageBox(const std::string&, const std::string&, GOODS_TYPE goods) override {
        shown.push_back(engine::Format("short of {0}", goods));
    }
    void OpenBaseReward(const rtDataItem* item, double count, const std::string&, const std::string&) override {
        shown.push_back(engine::Format("reward {0} x {1}", item->Index, count));
    }
    void OpenGacha(CorvaneEventListenerShopItemDataIntParam, const std::vector<ContentsManager::stGachaItemInfo>& cards,
                   const rtDataShop*, int, bool) override {
        for (const auto& card : cards)
            shown.push_back(engine::Format("card {0} x {1}", card.m_ItemData->Index, card.m_dCount));
    }
    void OpenBossRumbleCoolTimeReward(const ItemRecordList& items, const std::string&) override {
        for (const auto& item : items)
            shown.push_back(engine::Format("loot {0} x {1}", item->m_nDataIndex, item->m_dCount));
    }
    void OpenArtifactLevelUp(const std::shared_ptr<ItemInfo>&) override { shown.push_back("artifact"); }
    void OpenLevelUpAlram(int level) override { shown.push_back(engine::Format("level {0}", level)); }
    void OpenScreenBlock() override { blocked = true; }
    void CloseScreenBlock() override { blocked = false; }
    bool IsBaseRewardOpen() override { return rewardOpen; }
    WindowState GetLevelupRewardInfoState() override { return levelWindow; }

    /// The small tables have no language, so a text is its key and a remark.
    static std::string KeyOf(const std::string& text) { return text.substr(0, text.find(' ')); }
    /// What was shown since the last call.
    std::vector<std::string> Take() { return std::exchange(shown, {}); }

    std::vector<std::string> shown;
    /// The screens refreshed, in order, apart from what was shown.
    std::vector<std::string> refreshed;
    bool blocked = false, rewardOpen = false;
    WindowState levelWindow = WindowState::NotCreated;
};

/// Writes down what leaves the game. The league "L7" runs to the end of 2026 and rewards a score of 100.
struct RecordingServices : OnlineServices {
    void SendAchievementCount(const std::string& id, int count) override { Note("{0}={1}", id, count); }
    void SendAchievement(const std::string& id, float) override { Note("{0} unlocked", id); }
    void SetLeagueScore(int score) override { Note("league {0}", score); }
    void GemUseLog(GEM_USE_TYPE use, int count, int) override { Note("{0} {1}", use, count); }
    void ShowAds(const rtDataShop* row, CorvaneEventListenerShopItemDataIntParam finished) override {
        finished(row, 1);
    }
    bool IsCloudDataAuthenticated() override { return signedIn; }
    bool CheckUniqueID() override { return ownsCloudCopy; }
    void SaveCloudData(GameData&, CorvaneEventListenerstResultCloudDataParam) override { Note("upload"); }
    engine::DateTime GetLeagueEndDateTime(const std::string& id) override {
        return id == "L7" ? engine::DateTime(2027, 1, 1) : engine::DateTime();
    }
    bool IsAbleLeagueReward(const std::vector<std::string>& param) override {
        return param == std::vector<std::string>{"league", "L7", "100"};
    }

    template <class... Args>
    void Note(std::string_view pattern, const Args&... arguments) {
        sent.push_back(engine::Format(pattern, arguments...));
    }
    std::vector<std::string> Take() { return std::exchange(sent, {}); }

    std::vector<std::string> sent;
    bool signedIn = false, ownsCloudCopy = true;
};

void BuildSmallTables();
/// A chain of steps with these targets, numbered from `first`, each rewarding 10 gems. Answers its first step.
rtDataAchievement& AddChain(int first, QuestType type, std::initializer_list<double> targets);

/// A new game on the small tables. A test that adds rows which are read at load calls `Rebuild`.
class PlayerTest : public testing::Test {
protected:
    void Rebuild() { player.Init(true); }
    void SaveAndReload() {
        player.SaveData();
        ReloadPlayer();
    }
    /// The whole record, to show that something changed nothing.
    std::string Snapshot() {
        player.GetGameData()->StartJsonEncode();
        return player.GetGameData()->GetJsonString();
    }
    void Script(std::initializer_list<double> draws) { driver.GetWorld().GetRandom().Script(draws); }
    std::shared_ptr<ItemInfo> Grant(int index, double count) { return player.AddItem(Row<rtDataItem>(index), count); }
    std::shared_ptr<CItemBaseInfo> Record(int index, double count) {
        return ItemManager::Instance()->CreateItem(Row<rtDataItem>(index), count);
    }
    std::shared_ptr<COpenCoolTimeItemInfo> WinChest() {
        const auto chest = std::dynamic_pointer_cast<COpenCoolTimeItemInfo>(Record(kChest, 1));
        player.AddBossRumblemOpenCoolTimeRewardItem(chest);
        return chest;
    }

    engine::Driver driver{TestSettings()};
    RecordingMenus& menus = driver.GetWorld().Provide<PlayerMenus>(std::make_unique<RecordingMenus>());
    RecordingServices& online = driver.GetWorld().Provide<OnlineServices>(std::make_unique<RecordingServices>());
    PlayerGameInfo& player = (BuildSmallTables(), StartNewGame());
    ContentsManager& contents = *ContentsManager::Instance();
    QuestManager& quests = *QuestManager::Instance();
};
