/*
 * Checks how a game is written to disk and read back: which bytes come out, what happens to
 * damaged, older or oversized files, and what a failing disk leaves behind. A typical test changes
 * the live player, saves, alters the encrypted file or its folder, reloads, and looks at the
 * player and the folder again. The small helpers turn the file into a JSON document and back, so
 * that a test can edit single keys. Saving waits for the title and the training tutorial, which
 * some tests therefore complete before they expect a file.
 */
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

#include "PlayerFixture.h"
#include "data/preferences/ClientPrefs.h"
#include "data/serializers/SerializerLib.h"
#include "data/time/TimeManager.h"
#include "engine/platform/Cipher.h"
#include "engine/platform/Json.h"
#include "engine/platform/Preferences.h"
#include "player/economy/ShopManager.h"
#include "player/stats/PlayerUnitInfo.h"
#include "support/SmallDisk.h"
#include "support/TestWorld.h"

using engine::Value;

namespace {

constexpr const char* kSaveFile = "playergame.bytes";

const engine::Folder& Files() { return engine::TheWorld().DataFolder(); }

// Needs a save that is there and can be decrypted and parsed, since each result is dereferenced.
Value SavedDocument() { return *engine::ParseJson(*SerializerLib::DecryptByte(*Files().Read(kSaveFile))); }

std::string Encrypted(const Value& document) { return SerializerLib::EncryptByte(engine::WriteJson(document)); }

std::string KeysOf(const Value& object) {
    std::vector<std::string> keys;
    // Keys stay in the order of the document, so a comparison with the result also fixes their
    // order.
    for (const Value::Member& member : object.AsMap()) keys.push_back(member.key);
    return engine::Join(keys, " ");
}

void ExpectSameBytesAfterReload(PlayerGameInfo& player) {
    player.SaveData();
    const engine::Bytes first = *Files().Read(kSaveFile);
    ReloadPlayer();
    // With the first file gone, the second read can only see what the reloaded player wrote.
    Files().Remove(kSaveFile);
    player.SaveData();
    EXPECT_EQ(SerializerLib::DecryptByte(*Files().Read(kSaveFile)), SerializerLib::DecryptByte(first));
}

class Save : public PlayerTest {
protected:
    /// Loads a save that is the present record after an edit.
    void LoadEdited(const std::function<void(Value&)>& edit) {
        // The save comes first so that changes a test made to the live player are in the document
        // that edit receives.
        player.SaveData();
        Value document = SavedDocument();
        edit(document);
        Files().Write(kSaveFile, Encrypted(document));
        ReloadPlayer();
    }
};

TEST_F(Save, NewGameHoldsTheStartingKit) {
    std::vector<std::pair<int, double>> items;
    for (const auto& item : player.m_listItems) items.emplace_back(item->GetItemIndex(), item->GetItemCount());
    // Goods with a count of 0 have an entry too, and the order of the list is part of the check.
    const std::vector<std::pair<int, double>> kit = {{kExp, 0},    {kGold, 0},   {kGem, 0},    {kToken, 0},
                                                     {kMedal, 0},  {kKey, 0},    {kPoint, 9},  {kPowder, 0},
                                                     {kHelmet, 1}, {kPotion, 0}, {kBullet, 20}};
    EXPECT_EQ(items, kit);
    EXPECT_TRUE(player.GetItem(kHelmet)->GetEquiped());
    // Compares the pointers: the boss rumble wears the same helmet, not a copy.
    EXPECT_EQ(*player.GetBossRumbleEquipItemInfo()->Find(EDT_HELMET), player.GetItem(kHelmet));
    EXPECT_EQ(player.GetSlotSkillInfo(0)->m_nSelectRuneIndex, kRune);
    EXPECT_EQ(player.GetArtifactBuyItemList().size(), 3u);
}

TEST_F(Save, SettingsHaveThePlayersKeyUntilThePlayerStateGoesWithTheGame) {
    const std::string key = player.GetPlayerKey() + "/CorvaneBGMSound";
    EXPECT_EQ(ClientPrefs::ConvertKey("CorvaneBGMSound"), key);
    driver.GetWorld().Quit();
    EXPECT_EQ(ClientPrefs::ConvertKey("CorvaneBGMSound"), "/CorvaneBGMSound");
}

TEST(GameSave, NewAndLateGamesComeBackByteForByte) {
    engine::Driver driver(TestSettings());
    driver.GetWorld().GetClock().SetWallClock({2026, 3, 2, 12, 0, 0}, engine::Duration::FromHours(9));
    PlayerGameInfo& player = StartNewGame();
    ExpectSameBytesAfterReload(player);
    StartLateGame();
    ExpectSameBytesAfterReload(player);
    EXPECT_EQ(player.GetGold(), 3.5e33);
    const Value document = SavedDocument();
    // Works both ways: each list but the old one must hold something, and the old one must be
    // empty. A list added to the record has to be filled by StartLateGame, or its round trip
    // proves nothing and this check fails.
    for (const Value::Member& member : document.AsMap()) {
        const bool isEmptyList = member.value.IsList() && member.value.AsList().empty();
        EXPECT_EQ(isEmptyList, member.key == "listSecretRewardedOld") << member.key;
    }
    EXPECT_GT(MakeHero()->GetAttackValue(), 1e6);
    EXPECT_THAT(driver.GetLog().Errors(), IsEmpty());
}

TEST_F(Save, KeysAreThoseOfTheFileFormat) {
    StartLateGame();
    const Value save = SavedDocument();
    // Takes the front of a list, so each list named below must have an element; the late game
    // provides them.
    const auto first = [](const Value& owner, const char* list) { return owner.At(list).AsList().front(); };
    const Value &hero = save.At("PlayerInfo"), &rumble = save.At("BossRumbleInfo");
    const std::string item = "ItemType GUID CUID nDataIndex nLevel dCount";
    const std::string levels = "AddAttackLevel AddSkillAttackLevel AddHPLevel AddDefenceLevel";
    const std::string progress = "nIndex dCurConditionCount bGetedReward";
    // Each string is the full set of keys in order, so a key that is renamed, moved, added or
    // dropped fails here.
    const std::pair<Value, std::string> objects[] = {
        {save,
         "ForOneStore fDataVersion strCreateUIDVersion strSaveVersion GameInstallDate GameInstallVersion SaveTime "
         "UniqueID TitleValue InventorySlotCount PotionIndex AccrueGold RebirthCount TokenRewardDayCount "
         "CurRebirthBestLiveDay DateNextADSReward IntroDone ADSRewardIndex CurGoldExchangeCount LastReadNoticeTime "
         "GamePlayTime NextEventRewardTime SurvivalStageBestLiveDay SurvivalStageLiveDay MiniGameRouletteIndex "
         "PlayerInfo BossRumbleInfo StageClearInfo ChallengeInfo MissionInfo NewsstandShopItemInfo "
         "LimitedPeriodShopItemInfo AttendanceInfo RestBonusRewardInfo GoldDungeonInfo listFirstTutorialInfo listItem "
         "listLearnSkill listArtifactBuyList listAchievement listShopTimeLimitedItemInfo listShopBuyItemInfo "
         "listUnconfirmedReward listLevelUpReward listSecretRewardedOld listUsedCouponNumber listSecretRewarded "
         "listLeagueData listRebirthUpgrade"},
        {hero, "NickName TitleName PlayerUnitIndex PlayerLevel " + levels +
                   " FixedAddAttackLevel FixedAddSkillAttackLevel FixedAddHPLevel FixedAddDefenceLevel "
                   "listSelectGuardian listEquiped listArtifact SlotSkill"},
        {rumble, levels + " UsePoint BestScore listEquiped listOpenCoolTimeRewardItem"},
        {first(hero, "SlotSkill"), "m_nSkillIndex m_nSelectRuneIndex listLearnRuneIndex SlotIndex"},
        {first(hero, "listEquiped"), item + " listSubAbility"},
        {save.At("listItem").AsList()[5], item + " lastChargeDateTime"},
        {first(rumble, "listOpenCoolTimeRewardItem"),
         item + " OpenStartTime Slot ADSViewCount OpenStart listRewardItemInfo"},
        {save.At("MissionInfo"), progress + " OpenPoint PlayTime"},
        {first(save, "listAchievement"), progress + " nListIndex nCurCount nMaxCount"},
        {first(save, "listLeagueData"), "strLeagueID nLeaguePoint bJoinLeague bLeagueDone"}};
    for (const auto& [object, keys] : objects) EXPECT_EQ(KeysOf(object), keys);
    // The kind of item is stored as text, so its spelling is part of the format as well.
    EXPECT_EQ(first(hero, "listEquiped").At("ItemType").AsText(), "IIT_Equip");
}

TEST_F(Save, DamagedFileIsKeptAsideAndNothingOfItIsRead) {
    player.AddGem(77);
    player.SaveData();
    const engine::Bytes good = *Files().Read(kSaveFile);
    const Value document = SavedDocument();
    // The fault sits in one element appended to an otherwise good document with 77 gems, so the 0
    // gems expected below prove that the good part is dropped too.
    const auto withLastItem = [&](const char* element) {
        Value damaged = document;
        damaged.Find("listUnconfirmedReward")->Append(*engine::ParseJson(element));
        return Encrypted(damaged);
    };
    const engine::Bytes damages[] = {
        good.substr(0, good.size() - 3),         SerializerLib::EncryptByte("{\"AccrueGold\": 5,"),
        withLastItem(R"({"nDataIndex": 1003})"), withLastItem(R"({"ItemType": "IIT_Potion"})"),
        withLastItem(R"({"ItemType": 9})"),      withLastItem(R"({"ItemType": "IIT_Base", "dCount": "many"})")};
    // The older file stands in for a save that is not there, never for one that cannot be read.
    for (const bool hasFallback : {false, true}) {
        // In this second round a good file with 77 gems is at hand, and must still not be used.
        if (hasFallback) Files().Write("playergamet.bytes", good);
        for (const engine::Bytes& damaged : damages) {
            Files().Write(kSaveFile, damaged);
            ReloadPlayer();
            EXPECT_EQ(player.GetGem(), 0);
            // Finishing the training makes the game save, which must put a new file under the name
            // while the damaged bytes remain in exactly one other file, even when the first round
            // already kept them.
            player.SetTutorialComplete(FTP_Training);
            EXPECT_NE(Files().Read(kSaveFile), damaged);
            EXPECT_EQ(std::ranges::count(Files().List(), damaged, [](auto& name) { return *Files().Read(name); }), 1);
        }
    }
    for (const bool empty : {true, false}) {
        // An empty file counts as no save, so the older file with its 77 gems is read in both
        // cases.
        empty ? Files().Write(kSaveFile, "") : Files().Remove(kSaveFile);
        ReloadPlayer();
        EXPECT_EQ(player.GetGem(), 77);
    }
}

TEST_F(Save, AFirstStartTellsOfEachSaveFileThatIsNotThere) {
    Files().Remove(kSaveFile);
    driver.GetLog().Clear();
    ReloadPlayer();
    for (const char* name : {"/playergame.bytes", "/playergamet.bytes"})
        EXPECT_TRUE(driver.GetLog().Contains(std::string("File is null - Path :") + name)) << name;
    EXPECT_THAT(driver.GetLog().Errors(), IsEmpty());
}

TEST_F(Save, FailedWriteDoesNotStopTheGame) {
    // A folder that is not empty holds the name, so a file can neither be written there nor
    // renamed over it.
    std::filesystem::create_directories(*Files().Locate(kSaveFile) + "/in the way");
    player.SaveData();
    EXPECT_TRUE(driver.GetLog().Contains(kSaveFile));
}

TEST_F(Save, NothingIsWrittenOrUploadedBeforeItIsAllowed) {
    online.signedIn = true;
    // A reference into the live record, so closing this gate works on the player itself; it holds
    // because nothing reloads in this test.
    bool& trained = player.GetGameData()->m_listFirstTutorialInfo[FTP_Training].m_bDone;
    // One gate is closed at a time while the other stays open, so each must be enough to stop both
    // the save and the upload.
    for (bool* gate : {&player.m_bTitleLoaded, &trained}) {
        *gate = false;
        player.SaveDataEverywhere();
        *gate = true;
    }
    EXPECT_FALSE(Files().Exists(kSaveFile));
    // Being signed in is not enough; the player must also own the cloud copy. The empty list below
    // covers the two rounds above as well.
    online.ownsCloudCopy = false;
    EXPECT_FALSE(player.SaveDataToSocial());
    EXPECT_THAT(online.Take(), IsEmpty());
    online.ownsCloudCopy = true;
    EXPECT_TRUE(player.SaveDataToSocial());
    EXPECT_THAT(online.Take(), ElementsAre("upload"));
}

TEST_F(Save, OlderFormsAreBroughtUpToDate) {
    player.SetSecretReward(7);
    // An hour in the live record, so that 0 after loading shows that the lacking key gave the
    // default and nothing was carried over.
    player.GetGameData()->m_GamePlayTime = engine::Duration::FromHours(1);
    player.SetUnconfirmedRewardInfo({Record(kKey, 2)});
    LoadEdited([](Value& save) {
        save.Set("listSecretRewardedOld", Value::List{5});
        save.Take("GamePlayTime");
        save.Take("InventorySlotCount");
        // An entry past the saved slots and without a SlotIndex; it must not land in slot 0, which
        // still has kSkill below.
        save.Find("PlayerInfo")->Find("SlotSkill")->Append(Value::Map{{"m_nSkillIndex", 4}});
    });
    const GameData& data = *player.GetGameData();
    ASSERT_EQ(data.m_listSecretRewarded.size(), 2u);
    // The 7 had made one entry already; the 5 of the old list is taken over as a second one, and
    // the old list is left empty.
    EXPECT_TRUE(data.m_listSecretRewarded[1].IsRewarded(5));
    EXPECT_THAT(data.m_listSecretRewardedOld, IsEmpty());
    EXPECT_EQ(data.m_GamePlayTime.ticks, 0);
    EXPECT_EQ(data.m_nInventorySlotCount, 60);
    EXPECT_EQ(data.m_listUnconfirmedReward[0]->GetItemInfoType(), IIT_Base);
    EXPECT_EQ(data.m_listUnconfirmedReward[0]->m_dCount, 2);
    EXPECT_EQ(player.GetSlotSkillInfo(0)->m_nSkillIndex, kSkill);
}

TEST_F(Save, ASkillSlotReadsOverTheSlotItFills) {
    LoadEdited([](Value& save) {
        // With no SlotIndex, the position in the list decides the slot.
        for (Value& slot : save.Find("PlayerInfo")->Find("SlotSkill")->AsList()) slot.Take("SlotIndex");
        Value::List& slots = save.Find("PlayerInfo")->Find("SlotSkill")->AsList();
        slots[0].Take("m_nSkillIndex");
        slots.resize(2);
    });
    // What an element lacks is what the new game put in that slot; a slot the file leaves out is the new game's.
    EXPECT_EQ(player.GetSlotSkillInfo(0)->m_nSkillIndex, kSkill);
    EXPECT_EQ(player.GetSlotSkillInfo(0)->m_nSelectRuneIndex, kRune);
    for (uint8_t slot = 0; slot < 3; ++slot) EXPECT_EQ(player.GetSlotSkillInfo(slot)->m_bySlotIndex, slot);
}

TEST_F(Save, RecordsThatTheTablesNoLongerFitStillLoad) {
    Grant(kOtherHelmet, 1);
    GameData& data = *player.GetGameData();
    data.m_PlayerInfo.m_listEquiped.push_back(player.GetEquipItem(kOtherHelmet)->GetEquipItemInfo());
    player.GetItem(kOtherHelmet)->m_ItemBaseInfo->m_nLevel = 9;
    data.m_listItem.emplace_back(std::make_shared<CItemBaseInfo>())->Init(424242, 0, 1);
    data.m_listItem.emplace_back(std::make_shared<CItemBaseInfo>())->Init(kArtifact, 2, 3);
    data.m_listLearnSkill.push_back(CSkillLearnInfo::Learn(424242, 1));
    data.m_PlayerInfo.m_nPlayerLevel = 99;
    data.m_MissionInfo->m_nIndex = data.m_ADSRewardIndex = 424242;
    player.AddMedal(2);
    EditRow<rtDataGoods>(kMedal).m_bChargeItem = true;
    player.DelItem(kPoint);
    SaveAndReload();

    // The unknown item is out of the player's reach but stays in the record, so the next save does
    // not lose it.
    EXPECT_FALSE(player.GetItem(424242));
    EXPECT_THAT(Snapshot(), testing::HasSubstr("\"nDataIndex\": 424242"));
    // Two helmets were listed as worn; one remains, the one added last.
    EXPECT_EQ(data.m_PlayerInfo.m_listEquiped.size(), 1u);
    EXPECT_TRUE(player.GetItem(kOtherHelmet)->GetEquiped());
    EXPECT_EQ(player.GetEquipItem(kOtherHelmet)->GetEquipEnchantData()->m_EnchantValue, 3);
    // The 2 and 3 given to Init are joined on loading and come back as level 5 with a count of 0.
    EXPECT_EQ(player.GetItem(kArtifact)->GetItemLevel(), 5);
    EXPECT_EQ(player.GetItemCount(kArtifact), 0);
    EXPECT_EQ(player.GetLearnSkillInfo()->size(), 1u);
    // Level 99 is beyond the table and ends at row 5.
    EXPECT_EQ(player.GetAccountInfo()->Index, 5);
    EXPECT_FALSE(quests.GetMission());
    EXPECT_EQ(data.m_MissionInfo->m_nIndex, 0);
    EXPECT_EQ(ShopManager::Instance()->GetADSRewardItem(), Row<rtDataShop>(kShopVideo))
        << "the offer of this run stays";
    // Medals became a charge item in the table and keep their 2; the deleted points come back with
    // their starting 9.
    EXPECT_EQ(player.m_listChargeItemInfo.size(), 2u);
    EXPECT_EQ(player.GetMedal(), 2);
    EXPECT_EQ(player.GetItemCount(kPoint), 9);

    // The offer lives in the ShopManager, so it takes a new one to draw again.
    ShopManager::Instance()->GetNode().DestroyNow();
    ReloadPlayer();
    EXPECT_EQ(player.GetADSRewardIndex(), kShopVideo) << "the next run draws a video reward that the tables hold";
}

TEST_F(Save, RestoreLeavesNothingOfTheDroppedRecord) {
    const engine::DateTime restoredStart(2026, 3, 2, 1, 0, 0);
    player.SetNextEventReward(restoredStart);
    // Held across the reload: this same list must be emptied, since whoever refers to it would
    // otherwise still see the dropped gem.
    const ItemRecordList& waiting = player.GetUnconfirmedRewardInfo();
    quests.NewMission();
    player.GetUnconfirmedRewardInfo().push_back(Record(kGem, 1));
    ReloadPlayer();

    EXPECT_FALSE(quests.GetMission());
    EXPECT_THAT(waiting, IsEmpty());
    EXPECT_EQ(TimeManager::Instance()->GetResetRemainTime(RTT_CAMPSITE_EVENT).TotalHours(), 13);
}

TEST_F(Save, RestBonusStampOutlivesTheLastSave) {
    player.SetSurvivalModeLiveDay(12);
    player.SetRestBonusLastPlayTime();
    EXPECT_FALSE(player.GetRestBonusReward()) << "not without the network time";
    FetchNetworkTime();
    player.SetRestBonusLastPlayTime();
    // The stamp ends with the live day 12 and the flag. It lies in the preferences and not in the
    // save file, which is why it is still there after a reload with no save before it.
    EXPECT_THAT(engine::TheWorld().GetPreferences().GetText("BonusReward"), testing::EndsWith("_12_True"));
    ReloadPlayer();
    EXPECT_TRUE(player.GetRestBonusReward());
}

TEST(RestBonusText, ReadsWhatItCan) {
    // A day that is no number reads as 0, and a lower-case true is taken. Without a valid time or
    // all three parts the text is refused whole, and the stamp set beforehand stays, with its 3
    // and its date in 2020.
    const std::pair<const char*, const char*> cases[] = {{"2026-01-02T03:04:05_7_False", "2026-01-02T03:04:05_7_False"},
                                                         {"2026-01-02T03:04:05_x_true", "2026-01-02T03:04:05_0_True"},
                                                         {"yesterday_7_False", "2020-05-05T00:00:00_3_True"},
                                                         {"2026-01-02T03:04:05_7", "2020-05-05T00:00:00_3_True"},
                                                         {"", "2020-05-05T00:00:00_3_True"}};
    for (const auto& [text, expected] : cases) {
        CRestBonusRewardInfo stamp;
        stamp.SetLastPlayInfo(3, {2020, 5, 5});
        stamp.SetDecode(text);
        EXPECT_EQ(stamp.GetEncode(), expected);
    }
}

}  // namespace

namespace {

/// Runs `save` in a child process that first makes writing fail as `hinder` says, and tells whether the child logged
/// the failure. The child is its own process, so what it changes of its limits and rights goes with it.
bool LogsAFailedSave(const std::function<void()>& hinder, const std::function<void()>& save, engine::Driver& driver) {
    const pid_t child = fork();
    if (child == 0) {
        // Goes before Clear, so that only messages of the save itself count.
        hinder();
        driver.GetLog().Clear();
        save();
        // _exit skips destructors and exit handlers, so the child neither reports tests nor cleans
        // up what the parent still uses.
        _exit(driver.GetLog().Contains(kSaveFile) && !driver.GetLog().Errors().empty() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

TEST_F(Save, AFullDiskOrAReadOnlyFolderLeavesTheOldSaveWholeAndIsLogged) {
    player.SaveData();
    const engine::Bytes before = *Files().Read(kSaveFile);
    const std::string& folder = Files().Root();
    // Makes the new save differ from the old one, so a write that got through would show.
    player.AddGold(5000);
    const auto save = [this] { player.SaveData(); };

    // No more than a few bytes fit, as on a disk that is full.
    EXPECT_TRUE(LogsAFailedSave(
        [] {
            // Passing the size limit raises SIGXFSZ, which ends the process by default; when it is
            // ignored, the write fails with an error that the game can log.
            signal(SIGXFSZ, SIG_IGN);
            const rlimit few{16, 16};
            setrlimit(RLIMIT_FSIZE, &few);
        },
        save, driver));
    EXPECT_EQ(*Files().Read(kSaveFile), before);

    // The super-user may write anywhere, so a read-only folder is tried as nobody.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                             std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
    EXPECT_TRUE(LogsAFailedSave(
        [] {
            constexpr uid_t kNobody = 65534;
            // Exit code 2 makes the parent's check fail, rather than let a run with full rights
            // pass for one without.
            if (geteuid() == 0 && setuid(kNobody) != 0) _exit(2);
        },
        save, driver));
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_EQ(*Files().Read(kSaveFile), before);
}

namespace {

/// The name under which an unreadable save of these bytes is kept.
std::string KeptName(std::string_view bytes) {
    // The name depends on the bytes alone: its eight hex digits are the first four bytes of the
    // digest. The same damage gives the same name, so keeping it again adds no second file.
    return engine::Format("{0}.unreadable-{1}", kSaveFile, engine::ToHex(engine::Md5(bytes)).substr(0, 8));
}

/// The files of the folder whose bytes are these.
int Holding(const engine::Folder& folder, const engine::Bytes& bytes) {
    return static_cast<int>(
        std::ranges::count_if(folder.List(), [&](auto& name) { return folder.Read(name) == bytes; }));
}

}  // namespace

TEST_F(Save, AnUnreadableSaveThatCannotBeSetAsideIsNeverSavedOver) {
    const engine::Bytes damaged = SerializerLib::EncryptByte("{\"AccrueGold\": 5,");
    Files().Write(kSaveFile, damaged);
    // Something else lies under the name it would be kept as, and is not to be replaced either.
    std::filesystem::create_directories(*Files().Locate(KeptName(damaged)) + "/other");
    ReloadPlayer();
    EXPECT_EQ(player.GetGem(), 0);
    player.AddGem(5);
    // With the training done the usual gates are open, so only the unreadable file holds the save
    // back.
    player.SetTutorialComplete(FTP_Training);
    player.SaveData();
    EXPECT_EQ(Files().Read(kSaveFile), damaged);
    EXPECT_TRUE(driver.GetLog().Contains("nor set aside"));
    EXPECT_TRUE(std::filesystem::is_directory(*Files().Locate(KeptName(damaged)) + "/other"));
}

TEST_F(Save, OnAFullDiskTheUnreadableSaveIsSetAsideWholeBeforeAnythingTakesItsPlace) {
    // 256 << 10 is 262,144 bytes. Declared before the driver that uses it, the disk is also
    // destroyed after that driver.
    const SmallDisk disk(256 << 10);
    ASSERT_TRUE(disk.IsMounted()) << "mounting a small file system takes root, or unshare --map-root-user --mount";
    // A save of the game's own size, cut short, on a disk with no room left for a copy of it.
    player.AddGem(77);
    player.SaveData();
    const engine::Bytes whole = *Files().Read(kSaveFile);
    const engine::Bytes damaged = whole.substr(0, whole.size() - 3);
    ASSERT_TRUE(disk.Files().Write(kSaveFile, damaged));
    const engine::Driver onTheDisk([&] {
        engine::DriverSettings settings = TestSettings();
        settings.world.dataFolder = disk.Root();
        return settings;
    }());
    // On the full disk a copy could not be written, so only a rename can keep the file whole.
    disk.Fill();
    PlayerGameInfo& again = StartNewGame();
    EXPECT_EQ(again.GetGem(), 0);

    // Room comes back, and the new game is saved.
    disk.Free();
    again.SaveData();
    EXPECT_EQ(disk.Files().Read(KeptName(damaged)), damaged);
    EXPECT_EQ(Holding(disk.Files(), damaged), 1);
    EXPECT_NE(disk.Files().Read(kSaveFile), damaged);
}

TEST_F(Save, ASaveLargerThanAnyTheGameWritesIsSetAsideUnread) {
    // One a little too large to be a save, and one far too large to be held in memory, which take no room.
    for (const uint64_t size : {uint64_t{33} << 20, uint64_t{100} << 30}) {
        SCOPED_TRACE(size);
        Files().Write(kSaveFile, "");
        // Lengthens the empty file without writing data, which leaves it sparse. The two sizes are
        // 34,603,008 and 107,374,182,400 bytes, and already the smaller one must be refused.
        ASSERT_EQ(truncate(Files().Locate(kSaveFile)->c_str(), static_cast<off_t>(size)), 0);
        struct stat before {};
        stat(Files().Locate(kSaveFile)->c_str(), &before);
        ReloadPlayer();
        EXPECT_EQ(player.GetGem(), 0);
        EXPECT_FALSE(Files().Exists(kSaveFile));

        // It was renamed, not copied: the same file, under its new name.
        const std::vector<std::string> kept = Files().List();
        const auto found = std::ranges::find_if(kept, [size](const std::string& name) {
            struct stat status {};
            return stat(Files().Locate(name)->c_str(), &status) == 0 && status.st_size == static_cast<off_t>(size);
        });
        ASSERT_NE(found, kept.end());
        EXPECT_TRUE(found->starts_with("playergame.bytes.unreadable-"));
        struct stat after {};
        stat(Files().Locate(*found)->c_str(), &after);
        // A rename keeps the inode number; a copy would have one of its own.
        EXPECT_EQ(after.st_ino, before.st_ino);
        Files().Remove(*found);
    }
}
