/*
 * Brings the player's state up from the save and decides when it may be written back. `Init` loads
 * the record, empties the working lists, runs the steps that fill them and then connects the
 * managers, which work on the loaded record. Saving, locally or to the cloud, is refused until the
 * record is there, the title has loaded and the training is done.
 */
#include "player/state/PlayerGameInfo.h"

#include "data/CorvaneDataManager.h"
#include "data/VersionInfo.h"
#include "data/preferences/ClientPrefs.h"
#include "data/time/TimeManager.h"
#include "foundation/helpers/TextParsing.h"
#include "player/economy/ShopManager.h"
#include "player/items/ItemManager.h"
#include "player/items/TitleNameManager.h"
#include "player/ports/OnlineServices.h"
#include "player/ports/SaveEntry.h"
#include "player/quests/QuestManager.h"
#include "player/stats/BuffItemManager.h"

QUORVI_COMPONENT(PlayerGameInfo);

using namespace CorvaneDataManager;

// The destructor is defined here because deleting the buff manager needs its complete type.
PlayerGameInfo::PlayerGameInfo() : m_BuffItemManager(std::make_unique<BuffItemManager>()) {}
PlayerGameInfo::~PlayerGameInfo() = default;

void PlayerGameInfo::OnCreated() { m_strPlayerKey = ClientPrefs::GetPlayerKey(); }

// Once the game has quit no player state is made again, so what is read or written after it has no player.
void PlayerGameInfo::OnDestroyed() {
    if (engine::TheWorld().IsQuitting()) ClientPrefs::ForgetPlayer();
}

void PlayerGameInfo::Init(bool bForce) {
    // A forced call rebuilds the lists and managers, but `LoadData` keeps a record that is already
    // in memory.
    if (m_bLoaded && !bForce) return;
    // Must come first, since the steps below read the record.
    LoadData();
    SaveEntry::Get().Init(this);

    // Emptied before the steps that fill them, or a forced call would add to what the last one
    // left.
    InitList();
    InitAccountInfo();
    InitStage();
    InitItemInfo();
    InitUnitEnchant();
    InitSkill();
    InitQuest();
    InitTitleName();
    InitBossRumbleUnitEnchant();

    OnlineServices& online = OnlineServices::Get();
    online.InitAdsManager();
    ShopManager::Instance()->Init(this, Data().m_NewsstandShopItemInfo, Data().m_listShopBuyItemInfo, m_eShopMarketID);
    m_arrayAutoPotionRate = VelmorFuntion::ParsingBracketSplitFloat(TuningText("IngamePotion"));
    // Goods that are already there are kept, so starting the game again does not reroll them.
    if (GetArtifactBuyItemList().empty())
        ItemManager::Instance()->RefreshArtifactItemList(GetArtifactBuyItemList(), this);
    m_nGoldDungeonOpenPoint = TuningInt("GoldDungeonOpenPoint");
    InitEventTimer();
    // The handler is set before the check, so the times are settled whether the clock has answered
    // already or does so later.
    TimeManager::Instance()->OnTimeFetched = {this, &PlayerGameInfo::SettleStoredTimes};
    if (TimeManager::Instance()->IsLoadTimeZoneComplete())
        SettleStoredTimes(TimeManager::Instance()->GetCurUtcTimeZone());
    online.InitLeagueManager({this, &PlayerGameInfo::InitLeague});
    online.InitBossRumbleRankManager();
    m_bLoaded = true;
}

void PlayerGameInfo::LoadData() {
    if (m_PlayerGameData) return;
    *m_record = *SaveEntry::Get().LoadPlayerGameInfo();
    // Set only once the copy is complete. If loading throws, the pointer stays null and
    // `IsSavingAllowed` keeps the existing save from being overwritten.
    m_PlayerGameData = m_record.get();
}

void PlayerGameInfo::InitList() {
    m_listItems.clear();
    // Lists held by pointer are emptied in place, so whoever shares one goes on seeing the current
    // list.
    m_dicEquipedItemInfo->clear();
    m_dicBossRumbleEquipedItemInfo->clear();
    m_dicInventoryEquipItemInfo.clear();
    m_listLearnSkill->clear();
    m_listUnitEnchant->clear();
    m_listBossRumbleUnitEnchant->clear();
    m_listArtifact->clear();
    m_dicTitleName->clear();
    m_listChargeItemInfo.clear();
    m_listSoulStone.clear();
    m_listSelectSoulStone.clear();
}

void PlayerGameInfo::InitQuest() {
    QuestManager::Instance()->Init(this, Data().m_MissionInfo, Data().m_ChallengeInfo, Data().m_listAchievement);
}

void PlayerGameInfo::InitTitleName() { TitleNameManager::Instance()->Init(this); }

void PlayerGameInfo::InitEventTimer() {
    TimeManager& time = *TimeManager::Instance();
    const int hours = TuningInt("EventRewardTime");
    // On a repeated `Init` the timer exists already and is overwritten, not added a second time.
    if (TimeManager::ResetTime* timer = time.GetResetTime(RTT_CAMPSITE_EVENT)) {
        *timer = {RTT_CAMPSITE_EVENT, hours, engine::Duration::FromHours(hours), Data().m_NextEventRewardTime};
        timer->UpdateResetTime();
    } else {
        time.AddResetTime(RTT_CAMPSITE_EVENT, Data().m_NextEventRewardTime, hours);
    }
}

bool PlayerGameInfo::IsSavingAllowed() const {
    // Until the training is done nothing is saved, so a game left before that point leaves no
    // progress behind.
    return m_PlayerGameData && m_bTitleLoaded && GetTutorialCompleted(FTP_Training);
}

void PlayerGameInfo::SaveData() {
    if (IsSavingAllowed()) SaveEntry::Get().SavePlayerGameInfo(Data());
}

bool PlayerGameInfo::SaveDataToSocial(CorvaneEventListenerstResultCloudDataParam listener) {
    OnlineServices& online = OnlineServices::Get();
    // The sign-in is tested before the player's ID. A refusal comes before the new save time is
    // set, so the record is unchanged.
    if (!IsSavingAllowed() || !online.IsCloudDataAuthenticated() || !online.CheckUniqueID()) return false;
    // Stamped before sending, so that the uploaded record and the time noted for it agree.
    Data().m_SaveTime = engine::TheWorld().GetClock().LocalNow();
    online.SetSimpleCloudLastSaveDataTime(Data().m_SaveTime);
    online.SaveCloudData(Data(), std::move(listener));
    // Means only that the upload was requested; its outcome goes to the listener.
    return true;
}

void PlayerGameInfo::SaveDataEverywhere() {
    // The local save does not depend on the cloud, so a player who is not signed in still gets it.
    SaveData();
    SaveDataToSocial();
}

bool PlayerGameInfo::GetTutorialCompleted(FirstTutorialPhase ePhase) const {
    const auto& phases = Data().m_listFirstTutorialInfo;
    // A negative phase turns into a huge number in the cast and fails the test, as does any phase
    // of an empty list.
    return static_cast<size_t>(ePhase) < phases.size() && phases[ePhase].m_bDone;
}

void PlayerGameInfo::SetTutorialComplete(FirstTutorialPhase ePhase) {
    auto& phases = Data().m_listFirstTutorialInfo;
    if (static_cast<size_t>(ePhase) >= phases.size()) return;
    // Set before saving: finishing the training is itself what allows the first save.
    phases[ePhase].m_bDone = true;
    SaveData();
}

// Changes the record only; it reaches the disk with the next save.
void PlayerGameInfo::SetCreateUniqueIDVersion() { Data().m_strCreateUIDVersion = g_buildDataVersion().version_number; }
