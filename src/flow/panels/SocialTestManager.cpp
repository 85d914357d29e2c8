/*
 * Tries out the social service and cloud saves on the real player record and writes the results to
 * the log. OnFrame waits for the title to load and then builds the hero's unit info once. The
 * buttons, registered in Describe, send scores and achievements, change the record, or save and
 * load it, and the replies come back through callbacks. A loaded record is read apart from the
 * player's own and replaces it only when the load succeeds and brings data.
 */
#include "flow/panels/SocialTestManager.h"

#include "BuildSettings.h"
#include "data/CorvaneDataManager.h"
#include "data/records/rtDataUnit.h"
#include "data/time/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "online/social/SocialManager.h"
#include "player/items/GameItemInfo.h"
#include "player/state/PlayerGameInfo.h"
#include "player/stats/PlayerUnitInfo.h"
#include "presentation/animation/CharacterModelInfo.h"
#include "ui/RUITools.h"

QUORVI_COMPONENT(SocialTestManager);

namespace {

PlayerGameInfo& Player() { return *PlayerGameInfo::Instance(); }
SocialManager& Social() { return *SocialManager::Instance(); }
// A missing item counts as 0, so the log needs no check of its own.
double CountOf(const std::shared_ptr<ItemInfo>& item) { return item ? item->GetItemCount() : 0; }

}  // namespace

// Each operation is registered under its string and not under the method's own name, so renaming a
// method does not change the name it is called by.
void SocialTestManager::Describe(engine::Fields& fields) {
    TitleManager::Describe(fields);
    fields.Add("m_objGoogleSocial", m_objGoogleSocial);
    fields.Add("m_UILogConsole", m_UILogConsole);
    fields.Add("m_labelScore", m_labelScore);
    fields.Operation("ReadyGoogle", &SocialTestManager::ReadyGoogle);
    fields.Operation("OnClickLogin", &SocialTestManager::OnClickLogin);
    fields.Operation("OnClickLeaderBoard", &SocialTestManager::OnClickLeaderBoard);
    fields.Operation("OnClickLeaderBoardUI", &SocialTestManager::OnClickLeaderBoardUI);
    fields.Operation("OnClickLeaderBoardScoreUp", &SocialTestManager::OnClickLeaderBoardScoreUp);
    fields.Operation("OnClickAchievement", &SocialTestManager::OnClickAchievement);
    fields.Operation("OnClickAchievementUI", &SocialTestManager::OnClickAchievementUI);
    fields.Operation("OnClickLevel", &SocialTestManager::OnClickLevel);
    fields.Operation("OnClickRebirth", &SocialTestManager::OnClickRebirth);
    fields.Operation("OnClickSave", &SocialTestManager::OnClickSave);
    fields.Operation("OnClickLoad", &SocialTestManager::OnClickLoad);
    fields.Operation("OnClickChangeRandomData", &SocialTestManager::OnClickChangeRandomData);
}

void SocialTestManager::OnFirstFrame() {
    TitleManager::OnFirstFrame();
    // Stays hidden until ReadyGoogle finds the player signed in.
    RUITools::SetActive(m_objGoogleSocial, false);
}

void SocialTestManager::OnFrame() {
    TitleManager::OnFrame();
    // The record is left alone until the title has loaded it, and the steps below all depend on
    // it.
    if (!Player().m_bTitleLoaded) return;
    // Happens once, since CreatePlayerInfo fills the pointer even when it fails.
    if (!m_PlayerUnitInfo) {
        LogPlayerGameInfo();
        CreatePlayerInfo();
    }
    // The reward needs both a record that has one due and a loaded time zone, so this may be
    // passed over for many frames.
    if (!Player().GetRestBonusReward() || !TimeManager::Instance()->IsLoadTimeZoneComplete()) return;
    int nHunted = 0;
    double dGold = 0;
    // Both results come back through the last two arguments.
    Player().CalRestBonusReward(m_PlayerUnitInfo.get(), nHunted, dGold);
    Log("=== 휴식 보상 ===\n처치수 : {0}\n보상 골드 : {1}", nHunted, dGold);
}

void SocialTestManager::ReadyGoogle() {
    if (Social().IsSocialAuthenticated()) RUITools::SetActive(m_objGoogleSocial, true);
    // Signed out there is no one to name.
    const ServiceProfile* profile = Social().GetMyProfile();
    Log("ID : {0}\nUser Name : {1}", profile ? profile->id : "", profile ? profile->userName : "");
    RUITools::SetLabelText(m_labelScore, 0);
}

// Writes a snapshot of the record. It is called at the start and again after a change or a cloud
// reply, so that the states can be compared in the log.
void SocialTestManager::LogPlayerGameInfo() {
    const PlayerGameInfo& player = Player();
    Log("PlayerKey : {0}\nPlayer Unit Index : {1}\nPlayer Level : {2}", player.GetPlayerKey(), player.GetPlayerIndex(),
        player.GetPlayerLevel());
    Log("Gold : {0}\nGem : {1}\nToken : {2}\nMedal : {3}", player.GetGold(), player.GetGem(), player.GetToken(),
        player.GetMedal());
    Log("Potion Item : {0}\nHoly Bullet Item : {1}", CountOf(player.GetPotionItem()),
        CountOf(player.GetHolyBulletItem()));
    const CRestBonusRewardInfo& rest = player.GetGameData()->m_RestBonusRewardInfo;
    Log("휴식보상 시간 : {0}\n휴식보상 레벨 : {1}\n휴식보상 Active : {2}", rest.m_LastPlayDateTime.ToIso(),
        rest.m_nStageLevel, rest.m_bActive);
    for (const auto& item : player.m_listItems)
        Log("Item : {0} {1}", CorvaneDataManager::ToLocalize(item->GetItemName()), CountOf(item));
}

void SocialTestManager::CreatePlayerInfo() {
    const PlayerGameInfo& player = Player();
    // Made before the hero is looked up. If the row is missing, the pointer is already set, so the
    // error is logged once and not on each frame, and OnFrame has an object to pass on.
    m_PlayerUnitInfo = std::make_shared<PlayerUnitInfo>();
    const auto* row = CorvaneDataManager::Row<rtDataPlayer>(player.GetPlayerIndex());
    if (!row) return engine::LogError("There is no hero {0}", player.GetPlayerIndex());
    m_PlayerUnitInfo->SetModelInfo(CharacterModelInfoManager().GetClientCharacter(row->m_strTemplate));
    m_PlayerUnitInfo->SetInfo(row);
    // From here on the info is filled from the player's record, while the model and base values
    // above come from the hero's table row.
    m_PlayerUnitInfo->SetLearnSkillInfo(player.GetLearnSkillInfo());
    m_PlayerUnitInfo->SetActiveSkillInfo(player.GetSlotSkillInfo());
    m_PlayerUnitInfo->SetEnchant(player.m_listUnitEnchant);
    m_PlayerUnitInfo->SetEquipItem(player.m_dicEquipedItemInfo);
    m_PlayerUnitInfo->SetArtifactItem(player.m_listArtifact);
}

// No callback is given, so the outcome is not logged here. ReadyGoogle asks for the sign-in state
// itself.
void SocialTestManager::OnClickLogin() { Social().SocialLogin(nullptr); }

void SocialTestManager::OnClickLeaderBoardUI() { Social().ShowLeaderBoardUI(); }

void SocialTestManager::OnClickLeaderBoardScoreUp() {
    // Raised before use, so the label and the score sent below are the same number.
    RUITools::SetLabelText(m_labelScore, ++m_nScore);
    Social().SendLeaderBoardScore(m_nScore);
}

// The list arrives later in callbackAchievement, which only logs it.
void SocialTestManager::OnClickAchievement() {
    Social().GetAchievement({this, &SocialTestManager::callbackAchievement});
}

void SocialTestManager::callbackAchievement(const std::vector<ServiceAchievement>& achievements) {
    for (const ServiceAchievement& one : achievements)
        Log("{0} : {1}% ({2}) ...{3}", one.id, one.percentCompleted, one.completed, one.hidden);
}

void SocialTestManager::OnClickAchievementUI() { Social().ShowAchievementUI(); }

void SocialTestManager::OnClickLevel() {
    fLevelRate += 25;
    // Sends the running total and not the step: a press at 50 sends 75. The cast drops any
    // fraction, as the service call takes a whole number.
    Social().SendAchievementCount(BuildSettings::kTestLevelAchievementID, static_cast<int>(fLevelRate));
    Log("Level {0}", fLevelRate);
}

void SocialTestManager::OnClickRebirth() {
    // Sends the new total here too, so a press at 2 sends 3.
    Social().SendAchievementCount(BuildSettings::kTestRebirthAchievementID, ++nRebirthCount);
    Log("OnClickRebirth {0}", nRebirthCount);
}

void SocialTestManager::OnClickSave() {
    // A reference to the player's record and not a copy, so the save works on the live data.
    GameData& record = *Player().GetGameData();
    UILogConsole::SetText(engine::Format("Save Item Count = {0}", record.m_listItem.size()));
    // The first argument gives the direction: false saves and true loads.
    Social().SaveLoadCloudData(false, record, {this, &SocialTestManager::callbackSaveLoadCloudData});
}

void SocialTestManager::OnClickLoad() {
    // Read aside, since a damaged slot leaves its record half filled.
    const auto record = std::make_shared<GameData>();
    record->Init();
    // The lambda holds the shared pointer, which keeps the record alive until the reply comes,
    // well after this method has returned.
    const auto onResult = [this, record](stResultCloudData result) { OnCloudDataResult(result, record.get()); };
    Social().SaveLoadCloudData(true, *record, {this, onResult});
}

// A save brings no record to take over, hence the null.
void SocialTestManager::callbackSaveLoadCloudData(stResultCloudData result) { OnCloudDataResult(result, nullptr); }

// Serves both directions, told apart by m_bRestore. A save or a failed load changes nothing and is
// only logged.
void SocialTestManager::OnCloudDataResult(const stResultCloudData& result, GameData* loaded) {
    Log("CloudDate State : {0}\nSuccess : {1}\nDate Time : {2}", result.m_bRestore ? "Load" : "Save", result.m_bSuccess,
        result.m_LastSaveDateTime.ToText("yyyy-MM-dd HH:mm:ss"));
    if (result.m_bRestore && result.m_bSuccess) {
        // A load can succeed on a slot that holds no data, and the player's record then stays as
        // it is. The move empties the loaded record, which is not used again.
        if (loaded && result.m_bIsHaveData) *Player().GetGameData() = std::move(*loaded);
        // Both calls come after the replacement, so that they work on the loaded data.
        Player().SaveData();
        Player().Init(true);
    }
    LogPlayerGameInfo();
}

// Gives one random piece of equipment and some gold and gems, so that a save and a later load have
// a visible difference to show.
void SocialTestManager::OnClickChangeRandomData() {
    const auto rows = CorvaneDataManager::Rows<rtDataEquip>().ToList();
    // Needs at least one equipment row. The number of rows is passed as the upper bound, which
    // must be exclusive for the index to stay in range.
    Player().AddItem(rows[engine::RandomInt(0, static_cast<int>(rows.size()))], 1);
    Player().AddGold(engine::RandomInt(0, 100));
    Player().AddGem(engine::RandomInt(0, 50));
    Log("====================================================== Change");
    LogPlayerGameInfo();
}
