/*
 * Looks after play while the app comes and goes. A pause records the time, closes the play-time
 * count and schedules notifications; the return withdraws them and, after a long enough absence,
 * goes back to the title. Pause and Resume are tied by m_bPause, which is false when the pause
 * came while an advertisement was showing. The nested Entry wraps the saving of the record and
 * tells the player when it fails.
 */
#include "flow/system/CorvaneGameSystem.h"

#include "data/CorvaneDataManager.h"
#include "data/records/Records.h"
#include "data/text/LanguageCode.h"
#include "data/time/TimeManager.h"
#include "online/ads/AdsManager.h"
#include "online/analytics/AnalyticsManager.h"
#include "online/notifications/AOSLocalNotification.h"
#include "player/economy/GoodsText.h"
#include "player/formulas/RewardManager.h"
#include "player/ports/OnlineServices.h"
#include "player/records/ItemRecords.h"
#include "player/state/PlayerGameInfo.h"
#include "presentation/sound/AudioManager.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/ports/GameSystemState.h"
#include "ui/scenes/SceneManager.h"

using CorvaneDataManager::ToLocalize;
using CorvaneDataManager::TuningInt;
using engine::Duration;
using engine::TheWorld;

QUORVI_COMPONENT(CorvaneGameSystem);

namespace {

constexpr int kRestBonusNotification = 1000, kChestNotification = 2000, kIdsPerChest = 100;

int LanguageId() { return static_cast<int>(LanguageCode::GetToTable()); }

}  // namespace

bool CorvaneGameSystem::Entry::SavePlayerGameInfo(GameData& saveData) {
    if (SaveEntry::SavePlayerGameInfo(saveData)) return true;
    // A cloud copy that cannot be written tells of that itself; this is for the progress of play.
    // A save that could be neither read nor set aside was told of at the title, with where it lies.
    const PlayerGameInfo* player = PlayerGameInfo::Instance();
    // A data folder moved or deleted while the game ran is not made again, so that no second copy of the game
    // started on its path meets this one there: the player is told that it went.
    const engine::Folder& folder = TheWorld().DataFolder();
    const std::string_view strKey =
        folder.IsStillThere() ? "$strKey_UI_Message_Save_Failed" : "$strKey_UI_Message_DataFolder_Gone";
    // Told once: the flag is set only if a box really came up, so without one the next failure
    // tries again. The address comparison picks out the player's live record, so a failed write of
    // any other GameData stays silent here.
    if (!m_bToldOfFailure && GetUnmovableSave().empty() && player && &saveData == player->GetGameData())
        m_bToldOfFailure =
            UIMessageBox::Show(UI_MESSAGEBOX_YSE, ToLocalize("$strKey_UI_Warning"), ToLocalize(strKey, folder.Root()),
                               ToLocalize("$strKey_UI_OK")) != nullptr;
    return false;
}

// Defined here, where AOSLocalNotification is a complete type, as a unique_ptr needs in order to
// delete it.
CorvaneGameSystem::CorvaneGameSystem() = default;
CorvaneGameSystem::~CorvaneGameSystem() = default;

void CorvaneGameSystem::Init(PlayerGameInfo* gameInfo) {
    // Later calls change nothing, not even which record is watched.
    if (std::exchange(m_bReady, true)) return;
    m_getPlayerGameInfo = gameInfo;
    m_LocalNotificationSystem = std::make_unique<AOSLocalNotification>();
    m_LocalNotificationSystem->InitLocalNotification();
    CancelLocalNotification();
}

void CorvaneGameSystem::OnAppPause(bool paused) {
    const PlayerGameInfo* gameInfo = m_getPlayerGameInfo;
    if (!gameInfo || gameInfo->m_eGameLocation == GLT_Title || !gameInfo->GetTutorialCompleted(FTP_Training)) return;
    paused ? Pause() : Resume();
}

void CorvaneGameSystem::Pause() {
    m_bPause = !AdsManager::Instance()->IsShowADS();
    if (!m_bPause) return;
    m_SystemPauseTime = TheWorld().GetClock().LocalNow();
    m_getPlayerGameInfo->SetRestBonusLastPlayTime();
    OnlineServices::Get().HandOverPlayTime(*m_getPlayerGameInfo);
    AnalyticsManager::Instance()->EndPlayTime();
    // Withdrawn before the new ones are sent, so that repeated pauses leave no outdated ones
    // behind.
    CancelLocalNotification();
    SendLocalNotification();
    SendBossRumbleUnlockChestLocalNotification();
}

void CorvaneGameSystem::Resume() {
    AnalyticsManager::Instance()->StartPlayTime();
    CancelLocalNotification();
    const Duration away = TheWorld().GetClock().LocalNow() - m_SystemPauseTime;
    // The exchange comes first in the test, so the flag is cleared on each return, and an old
    // pause time is not used when no pause was recorded. With a minimum of 600, 599 seconds stay
    // in play and 600 lead to the title.
    if (std::exchange(m_bPause, false) &&
        away.TotalSeconds() >= CorvaneDataManager::Tuning("IngameRestBonusRewardMinTime")) {
        AudioManager::Instance()->StopBGM(false, true);
        m_getPlayerGameInfo->SetResetBonusReward(true, false);
        SceneManager::LoadScene(SceneManager::kTitleScene);
    } else {
        m_getPlayerGameInfo->SetResetBonusReward(false, true);
    }
}

bool CorvaneGameSystem::MayNotify() const {
    const GameSystemState& state = GameSystemState::Get();
    return m_getPlayerGameInfo && state.m_getPlayerUnitInfo && state.m_bUseLocalNotification;
}

// One duration serves twice: the notification comes after it, and the hunt and gold it names are
// worked out for just that stretch. CalRestBonusReward fills nHunted and dGold by reference.
void CorvaneGameSystem::SendLocalNotification() {
    if (!MayNotify()) return;
    const Duration delay = Duration::FromSeconds(TuningInt("IngameRestBonusRewardMaxTime"));
    int nHunted = 0;
    double dGold = 0;
    RewardManager::CalRestBonusReward(delay, m_getPlayerGameInfo->GetSurvivalModeLiveDay(),
                                      GameSystemState::Get().m_getPlayerUnitInfo.get(), nHunted, dGold);
    SendLocalNotification(
        kRestBonusNotification + LanguageId(), delay, ToLocalize("$strKey_UI_Message_LocalNotification_Name"),
        ToLocalize("$strKey_UI_Message_LocalNotification_Description", nHunted, UIFuntion::GetMeasureString(dGold)));
}

void CorvaneGameSystem::SendBossRumbleUnlockChestLocalNotification() {
    if (!MayNotify() || !TimeManager::Instance()->IsLoadTimeZoneComplete()) return;
    const ChestList& chests = m_getPlayerGameInfo->GetBossRumbleOpenCoolTimeRewardItem();
    for (int position = 0; position < std::ssize(chests); ++position) {
        const COpenCoolTimeItemInfo& chest = *chests[position];
        const auto* box = CorvaneDataManager::Row<rtDataRandomBox>(chest.m_nDataIndex);
        if (!chest.m_bOpenStart || !box) continue;

        // Each advertisement seen takes a fixed number of minutes off: with 180 to wait, 2 seen
        // and 30 for each, 120 count from the start, so 50 minutes after it 70 remain.
        const double minutes = box->m_OpenCoolTime - 1.0 * chest.m_nADSViewCount * TuningInt("BossRumblerADSCoolTime");
        const Duration remaining =
            chest.m_OpenStartTime + Duration::FromMinutes(minutes) - TheWorld().GetClock().UtcNow();
        // The wait is already over, so there is nothing left to announce.
        if (remaining.ticks <= 0) continue;
        // The position, not the item, goes into the number, so two equal chests keep separate
        // notifications: position 2 with language 3 gives 2203. This needs language numbers below
        // 100.
        SendLocalNotification(kChestNotification + kIdsPerChest * position + LanguageId(), remaining,
                              ToLocalize("$strKey_UI_BossRumble_Name"), ToLocalize("$strKey_UI_BossRumble_UnlockPush"));
    }
}

void CorvaneGameSystem::SendLocalNotification(int id, Duration delay, const std::string& strTitle,
                                              const std::string& strMessage) {
    if (m_LocalNotificationSystem) m_LocalNotificationSystem->SendLocalNotification(id, delay, strTitle, strMessage);
}

// Does nothing before Init has made the notification system.
void CorvaneGameSystem::CancelLocalNotification() {
    if (m_LocalNotificationSystem) m_LocalNotificationSystem->CancelLocalNotification();
}
