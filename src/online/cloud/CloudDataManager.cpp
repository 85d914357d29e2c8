/*
 * Settles, after a sign-in or on request, whether the device's record or the account's cloud copy
 * is kept. A check reads the slot through LoadDataFromSocial into a fresh record, which takes the
 * place of m_tempGoogpleGameData once the read has succeeded, and then runs the handler chosen for
 * that kind of check. The handler accepts the pair, gives the player an id, or puts a question to
 * the player. An answer in favour of either record arrives at OnUseCloudData, which leads to
 * Restore or Upload. Several branches turn on the id "guest", which stands for a player without an
 * id of their own.
 */
#include "online/cloud/CloudDataManager.h"

#include <cerrno>

#include "data/CorvaneDataManager.h"
#include "online/LaterFrame.h"
#include "online/cloud/UICloudData.h"
#include "online/social/SocialManager.h"
#include "player/ports/SaveEntry.h"
#include "player/state/PlayerGameInfo.h"
#include "presentation/sound/AudioManager.h"
#include "ui/messages/UIMessage.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/popups/PopUpManager.h"
#include "ui/popups/UIScreenBlock.h"
#include "ui/scenes/SceneManager.h"

QUORVI_COMPONENT(CloudDataManager);

namespace {

constexpr std::string_view kGuest = "guest";
constexpr float kTitleCheckSeconds = 30;
constexpr int kIdLetters = 12;

PlayerGameInfo& Player() { return *PlayerGameInfo::Instance(); }
SocialManager& Social() { return *SocialManager::Instance(); }
bool IsGuest() { return Player().GetUniqueID() == kGuest; }

std::string AccountID() {
    const ServiceProfile* profile = Social().GetMyProfile();
    return profile ? profile->id : std::string();
}

/// Whether a message is open that the player must read first, such as where an unreadable save is kept: the cloud's
/// choice would cover it, and either answer there would come before it was read.
bool IsMessageOpen() {
    const UIPopUp* box = PopUpManager::Instance() ? PopUpManager::Instance()->GetPopUpUI(UI_MESSAGEBOX_YSE) : nullptr;
    return box && box->IsOpened();
}

void Tell(std::string_view strKey) { UIMessageString::Show(CorvaneDataManager::ToLocalize(strKey)); }
void TellDownloadFailed() { Tell("$strKey_UI_CloudData_Download_Fail"); }

}  // namespace

// A demanded choice is tried again here while its screen is gone, as after a change of scene, or
// while a message has held it back. The wait counts unscaled time, so a slowed or paused game does
// not stretch it. Running out of time ends the check but cancels no load: a later reply still runs
// its handler.
void CloudDataManager::OnFrame() {
    if (m_eDemandedChoice && !m_choiceScreen && !IsMessageOpen()) OpenChoice(*m_eDemandedChoice, false);
    if (m_bTitleCloudDataComplete) return;
    m_fWaitTime += engine::UnscaledDeltaTime();
    if (m_fWaitTime >= kTitleCheckSeconds) OnReadyCloudData();
}

// Without a profile there is no slot to compare with, so the check counts as over at once.
// Otherwise m_bTitleCloudDataComplete goes down before the load starts, which is what makes
// OnFrame count towards the limit.
void CloudDataManager::OnTitleSocialLoginComplete() {
    const ServiceProfile* profile = Social().GetMyProfile();
    m_bCloudDataComplete = !profile;
    if (!profile) return;
    m_bTitleCloudDataComplete = false;
    m_fWaitTime = 0;
    Player().SetNickName(profile->userName);
    Social().SendLeaderBoardScore(Player().GetSurvivalModeLiveDay());
    StartSignInCheck(&CloudDataManager::callbackLoadCloudDataForAsynch);
}

// Unlike the title's sign-in, this one replaces the nickname of a guest only, and has no time
// limit, since m_bTitleCloudDataComplete is left alone.
void CloudDataManager::OnGoogleLoginComplete() {
    const ServiceProfile* profile = Social().GetMyProfile();
    if (!profile) return;
    m_bCloudDataComplete = false;
    if (IsGuest()) Player().SetNickName(profile->userName);
    StartSignInCheck(&CloudDataManager::callbackLoadCloudDataForGoogleLogin);
}

void CloudDataManager::OnCloudDataSyc() {
    UIScreenBlock::Show();
    if (Social().IsCloudDataAuthenticated()) return LoadDataFromSocial(&CloudDataManager::callbackLoadCloudData);
    // Without cloud access the same callback is given an empty result on a later frame, so that it
    // takes the block down again. LoadDataFromSocial is not involved here, so the check has to be
    // marked as over by hand.
    OnLaterFrame({this, [this] {
                      callbackLoadCloudData({});
                      OnReadyCloudData();
                  }});
}

void CloudDataManager::StartSignInCheck(Handler handler) {
    // Another device may have written the slot while this one was signed out.
    m_tempGoogpleGameData = nullptr;
    // The choice goes together with the copy, because OpenChoice dereferences that copy. With no
    // copy, CheckUniqueID is false too, which holds automatic uploads back until the slot has been
    // read again.
    m_eDemandedChoice.reset();
    if (!Social().IsCloudDataAuthenticated()) return OnReadyCloudData();
    LoadDataFromSocial(IsGuest() ? &CloudDataManager::callbackLoadCloudDataForFirstLogin : handler);
}

// The closure shares ownership of the record, which has to outlive this call until the reply
// comes. The account id is taken at the request and compared at the reply: if the player has gone
// from account A to B in between, the result counts as failed and the stored copy stays untouched.
void CloudDataManager::LoadDataFromSocial(Handler resultCallBack) {
    const auto record = std::make_shared<GameData>();
    record->Init();
    const auto onResult = [this, record, resultCallBack, strAccountID = AccountID()](stResultCloudData result) {
        if (const std::string& stuck = SaveEntry::Get().GetUnmovableSave(); !stuck.empty()) {
            // The record here is a new game standing in for a save that could not be read: it is no ground to
            // compare ids on, nor to offer in place of the cloud copy, which stays as it is.
            UIScreenBlock::Hide();
            if (resultCallBack == &CloudDataManager::callbackLoadCloudData)
                UIMessageString::Show(CorvaneDataManager::ToLocalize("$strKey_UI_Message_Save_Unmovable", stuck));
            // The handler is skipped, so no id is made and no question is asked.
            return OnReadyCloudData();
        }
        // What a late reply says of another account's slot is no ground for any decision.
        result.m_bSuccess = result.m_bSuccess && strAccountID == AccountID();
        if (result.m_bSuccess) {
            m_tempGoogpleGameData = record;
            m_bSlotHasData = result.m_bIsHaveData;
            m_strAccountID = strAccountID;
            // This has to come before the handler, which decides by the ids as they stand after
            // it.
            CheckHaveCloudData(result.m_bIsHaveData);
        }
        (this->*resultCallBack)(result);
        // The check ends here even when the handler has left a question open for the player.
        OnReadyCloudData();
    };
    Social().SaveLoadCloudData(true, *record, {this, onResult});
}

// A copy read from account A says nothing once the player is in account B, hence the comparison of
// accounts. An empty slot passes whatever the ids are.
bool CloudDataManager::CheckUniqueID() const {
    if (!m_tempGoogpleGameData || m_strAccountID != AccountID()) return false;
    return !m_bSlotHasData || m_tempGoogpleGameData->m_strUniqueID == Player().GetUniqueID();
}

std::string CloudDataManager::GetCloundLastSaveDateTime() const {
    if (!m_tempGoogpleGameData || m_tempGoogpleGameData->m_SaveTime == engine::DateTime()) return {};
    return m_tempGoogpleGameData->m_SaveTime.ToText("yyyy-MM-dd HH:mm:ss");
}

// Changes the copy in memory, not the slot.
void CloudDataManager::SetSimpleCloudLastSaveDataTime(engine::DateTime saveTime) {
    if (m_tempGoogpleGameData) m_tempGoogpleGameData->m_SaveTime = saveTime;
}

// The parts of the date are added up, not joined: 2024-05-06 07:08:09 gives 2024+5+6+7+8+9 = 2059.
// Many moments share a sum, so it is the random letters after it that tell ids apart.
std::string CloudDataManager::CreateUniqueID() {
    const engine::DateTime now = engine::TheWorld().GetClock().LocalNow();
    std::string strID = std::to_string(now.Year() + now.Month() + now.Day() + now.Hour() + now.Minute() + now.Second());
    for (int i = 0; i < kIdLetters; ++i) strID += static_cast<char>(engine::RandomInt('A', 'Z'));
    Player().SetCreateUniqueIDVersion();
    return strID;
}

void CloudDataManager::EnsureUniqueID() {
    if (IsGuest()) Player().SetUniqueID(CreateUniqueID());
}

// Call it only after a successful read: StartSignInCheck drops the copy but leaves m_bSlotHasData
// as it was. A guest has no id to compare, so the answer is false for one.
bool CloudDataManager::IsOtherPlayersCopy() const {
    return m_bSlotHasData && !IsGuest() && m_tempGoogpleGameData->m_strUniqueID != Player().GetUniqueID();
}

// When both sides are guests, the device gets a new id and the loaded copy the same one, so that
// they pass for one player's. A copy with a real id leaves the guest a guest, and
// callbackLoadCloudDataForFirstLogin then asks.
void CloudDataManager::CheckHaveCloudData(bool bHave) {
    if (!IsGuest() || m_tempGoogpleGameData->m_strUniqueID != kGuest) return;
    EnsureUniqueID();
    if (bHave) m_tempGoogpleGameData->m_strUniqueID = Player().GetUniqueID();
}

void CloudDataManager::callbackLoadCloudData(stResultCloudData result) {
    UIScreenBlock::Hide();
    if (!result.m_bSuccess) return TellDownloadFailed();
    // An empty slot can only be filled, and a copy under another id can only be downloaded;
    // otherwise both ways are open. The player asked for this screen, so it may be left without an
    // answer.
    OpenChoice(!result.m_bIsHaveData ? CDS_Upload : IsOtherPlayersCopy() ? CDS_Error_ID : CDS_ALL, true);
}

void CloudDataManager::callbackLoadCloudDataForFirstLogin(stResultCloudData result) {
    UIScreenBlock::Hide();
    // A guest gets an id even though the slot is unknown, so a later check compares ids instead of
    // coming back to this handler.
    if (!result.m_bSuccess) return EnsureUniqueID();
    // The guest takes the cloud copy's id only with the choice: once saved, it would pass every later check.
    if (IsGuest()) return DemandChoice(CDS_Select);
    if (IsOtherPlayersCopy()) AskToDownload();
}

// The title's check puts up no screen block, so there is none to hide. A copy under another id
// opens a choice without an exit.
void CloudDataManager::callbackLoadCloudDataForAsynch(stResultCloudData result) {
    if (!result.m_bSuccess) return EnsureUniqueID();
    if (IsOtherPlayersCopy()) return DemandChoice(CDS_Error_ID);
    if (result.m_bIsHaveData) Social().SendLeaderBoardScore(Player().GetSurvivalModeBestLiveDay());
}

// A failed read signs the player out again, so that they do not stay in an account whose slot is
// unknown. For an empty slot the record gets a new id even if it had one, and so no longer matches
// a copy stored under the old id.
void CloudDataManager::callbackLoadCloudDataForGoogleLogin(stResultCloudData result) {
    UIScreenBlock::Hide();
    if (!result.m_bSuccess) {
        TellDownloadFailed();
        return Social().SocialLogOut();
    }
    if (IsOtherPlayersCopy()) return AskToDownload();
    if (!result.m_bIsHaveData) {
        Player().SetUniqueID(CreateUniqueID());
        Upload();
    }
    Social().SendLeaderBoardScore(Player().GetSurvivalModeBestLiveDay());
}

// The choice screen does not close itself. It is closed here on success and stays open after a
// failure, so the player can try again.
void CloudDataManager::callbackSaveCloudData(stResultCloudData result) {
    UIScreenBlock::Hide();
    if (result.m_bSuccess && m_choiceScreen && m_choiceScreen->IsOpened()) m_choiceScreen->Close();
    Tell(result.m_bSuccess ? "$strKey_UI_CloudData_Upload_Success" : "$strKey_UI_CloudData_Upload_Fail");
    OnReadyCloudData();
}

// Needs a loaded copy. If the screen cannot be opened the handle stays null, and OnFrame tries
// again as long as the choice is a demanded one.
void CloudDataManager::OpenChoice(UICloudDataSate eState, bool bShowExit) {
    PopUpManager* popups = PopUpManager::Instance();
    m_choiceScreen = popups ? popups->OpenPopUpUI<UICloudData>(UI_CLOUDDATA) : nullptr;
    if (!m_choiceScreen) return;
    m_choiceScreen->SetEvent({this, &CloudDataManager::OnUseCloudData});
    m_choiceScreen->SetInfo(*Player().GetGameData(), *m_tempGoogpleGameData, eState, bShowExit);
}

void CloudDataManager::DemandChoice(UICloudDataSate eState) {
    // Stored before anything is shown, so an open message delays the choice but does not lose it.
    m_eDemandedChoice = eState;
    if (!IsMessageOpen()) OpenChoice(eState, false);
}

void CloudDataManager::AskToDownload() {
    UIMessageBox::Show(UI_MESSAGEBOX_YSENO, CorvaneDataManager::ToLocalize("$strKey_UI_Warning"),
                       CorvaneDataManager::ToLocalize("$strKey_UI_CloudData_GoogleLogin_DownLoad_Description"), {},
                       {this, &CloudDataManager::OnClickLoadCloudData}, {this, &CloudDataManager::OnClickCancle});
}

void CloudDataManager::OnClickLoadCloudData(UIMessageBox* box) {
    box->Close();
    OnUseCloudData(true);
}

void CloudDataManager::OnClickCancle(UIMessageBox* box) {
    box->Close();
    Social().SocialLogOut();
    m_bCloudDataComplete = true;
}

void CloudDataManager::OnUseCloudData(bool bRestore) {
    // The copy can be gone by now if a new sign-in check began while the question was on the
    // screen.
    if (!m_tempGoogpleGameData) return TellDownloadFailed();
    UIScreenBlock::Show();
    if (bRestore) return Restore();
    m_eDemandedChoice.reset();
    // The guest takes over the slot's id before the upload, so that the record and the slot carry
    // the same one afterwards.
    if (IsGuest()) Player().SetUniqueID(m_tempGoogpleGameData->m_strUniqueID);
    Upload();
}

// The copy is written to disk first, and the running game changes only once that has worked. A
// failure therefore leaves the player the record they had, and a demanded choice still pending.
void CloudDataManager::Restore() {
    if (!m_bSlotHasData || !SaveEntry::Get().SavePlayerGameInfo(*m_tempGoogpleGameData)) {
        // The copy was read whole: a disk without room is no fault of the cloud's.
        const bool bDiskFull = m_bSlotHasData && (errno == ENOSPC || errno == EDQUOT);
        UIScreenBlock::Hide();
        return bDiskFull ? Tell("$strKey_UI_CloudData_Download_DiskFull") : TellDownloadFailed();
    }
    m_eDemandedChoice.reset();
    Player().ChangeCloudData();
    Player().Init(true);
    AudioManager::Instance()->StopBGM(false, true);
    SceneManager::LoadScene(SceneManager::kTitleScene);
}

void CloudDataManager::Upload() {
    // An id that reached only the cloud would make the next start take this record for another player's.
    Player().SaveData();
    Social().SaveLoadCloudData(false, *Player().GetGameData(), {this, &CloudDataManager::callbackSaveCloudData});
}
