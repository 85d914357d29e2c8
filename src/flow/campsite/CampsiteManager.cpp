/*
 * Runs the hub from its first frame until the player leaves for a battle. It settles the game
 * state, builds the hero's stats from the player's record, hands record and hero to the campsite
 * screen, and then starts routines that pay out a rebirth, the rest bonus and the attendance.
 * Those routines wait on the network time, on popups and on a running tutorial lead, and the
 * attendance comes last. The hero must be built first, since the screen and both the rebirth and
 * rest payouts read it. Both kinds of battle leave through one helper.
 */
#include "flow/campsite/CampsiteManager.h"

#include "data/CorvaneDataManager.h"
#include "data/records/Records.h"
#include "data/time/TimeManager.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Resources.h"
#include "flow/leads/CampsiteLeads.h"
#include "flow/leads/UITutorialLead.h"
#include "flow/scenes/FixedStages.h"
#include "flow/scenes/SceneSetUp.h"
#include "online/analytics/AnalyticsManager.h"
#include "player/economy/ContentsManager.h"
#include "player/economy/GoodsText.h"
#include "player/formulas/Formulas.h"
#include "player/items/GameItemInfo.h"
#include "player/levels/LevelInfoManager.h"
#include "player/ports/OnlineServices.h"
#include "player/state/PlayerGameInfo.h"
#include "player/stats/PlayerUnitInfo.h"
#include "presentation/animation/CharacterModelInfo.h"
#include "presentation/cameras/CampsiteCameraMove.h"
#include "presentation/sound/AudioManager.h"
#include "screens/campsite/hub/UICampsiteMode.h"
#include "screens/rewards/attendance/UIAttendance.h"
#include "screens/rewards/notices/UIRestBonusReward.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/popups/PopUpManager.h"
#include "ui/ports/GameSystemState.h"
#include "ui/rewards/UIBaseReward.h"
#include "ui/root/UIManager.h"
#include "ui/scenes/SceneManager.h"

using CorvaneDataManager::ToLocalize;

QUORVI_COMPONENT(CampsiteManager);

namespace {

PlayerGameInfo& GameInfo() { return *PlayerGameInfo::Instance(); }

engine::Duration TimeSinceAttendance() {
    return TimeManager::Instance()->GetCurUtcTimeZone() - GameInfo().GetAttendanceInfo().m_NextRewardDate;
}

/// Shows one of a rebirth's two rewards, which the record holds already.
UIBaseReward* ShowRebirthReward(GOODS_TYPE eType, double dCount, std::string_view textKey) {
    // Comes before the popup is opened, so it also happens when opening fails and the caller gets
    // null.
    ContentsManager::Instance()->UpdateItemInfo();
    auto* popup = PopUpManager::Instance()->OpenPopUpUI<UIBaseReward>(UI_BASE_REWARD);
    if (!popup) return nullptr;
    popup->SetInfo(GameInfo().GetItemGoods(eType), dCount, ToLocalize("$strKey_UI_Rebirth_Complete"),
                   ToLocalize(textKey, UIFuntion::GetMeasureString(dCount)));
    return popup;
}

// Caps what may be used, not what is owned: with a limit of 30, a player holding 50 may use 30 and
// one holding 12 may use 12. Without such an item in the record nothing is set.
void LimitForBossRumble(GAMEITEM_TYPE eType, int nMaxCount) {
    if (const auto item = GameInfo().GetItemGameItem(eType))
        GameInfo().SetBossRumbleUsableItemCount(eType, std::min<double>(item->GetItemCount(), nMaxCount));
}

void LeaveForBattle() {
    // Raised before the load, because OnBattleStart returns early on it while the scene is still
    // changing.
    GameInfo().m_bBattleStart = true;
    SceneManager::LoadScene(SceneManager::kLoadingScene);
}

}  // namespace

void CampsiteManager::Describe(engine::Fields& fields) {
    fields.Add("m_UIManager", m_UIManager);
    fields.Add("m_CameraMove", m_CameraMove);
    fields.Add("m_UICampsiteMode", m_UICampsiteMode);
    fields.Operation("OnBattleStart", &CampsiteManager::OnBattleStart);
}

void CampsiteManager::OnFirstFrame() {
    engine::TheWorld().GetResources().ReleaseUnused();
    PrepareGameForScene();
    PlayerGameInfo& gameInfo = GameInfo();
    gameInfo.m_eGameLocation = GLT_Campsite;
    AnalyticsManager::Instance()->StartPlayTime();
    OnlineServices::Get().HandOverPlayTime(gameInfo);
    // Covers the same two items that OnBossRumbleStart limits, and runs on each arrival, whether
    // or not the player comes from a rumble.
    gameInfo.SetBossRumbleDone(GAT_POTION);
    gameInfo.SetBossRumbleDone(GAT_HOLYBULLET);
    StartRoutine(m_patchManager.RequestAndCheckAppVersion());
    TimeManager::Instance()->UpdateTimeZone();

    CreatePlayerInfo();
    SetCampsiteInfo();
    if (const auto& level = LevelInfoManager::Instance()->GetLevelInfo())
        AudioManager::Instance()->PlayBGM(level->m_strMainBGM, 2);

    // After a rebirth the tutorial check is left to RebirthRewardDone, which the gold popup calls,
    // so that a lead does not start over the reward popups.
    if (gameInfo.m_bRebirthComplete) {
        StartRoutine(OpenRebirthComplete());
    } else {
        CheckTutorialPhase(false);
    }
    StartRoutine(gameInfo.LoadGiftData());
    StartRoutine(CheckTimeZoneContens());
}

void CampsiteManager::CreatePlayerInfo() {
    const PlayerGameInfo& gameInfo = GameInfo();
    m_PlayerUnitInfo = std::make_shared<PlayerUnitInfo>();
    const auto* row = CorvaneDataManager::Row<rtDataPlayer>(gameInfo.GetPlayerIndex());
    // The hero object exists by now but stays unfilled, and GameSystemState is not given it. Later
    // code can still dereference the pointer.
    if (!row) return engine::LogError("There is no hero {0}", gameInfo.GetPlayerIndex());

    m_PlayerUnitInfo->SetModelInfo(CharacterModelInfoManager().GetClientCharacter(row->m_strTemplate));
    m_PlayerUnitInfo->SetInfo(row);
    // The hub's hero fights nowhere: its stats are what the screens and the rewards read, and its slots stay empty.
    m_PlayerUnitInfo->SetActiveSkillInfo(gameInfo.GetSlotSkillInfo());
    m_PlayerUnitInfo->SetEnchant(gameInfo.m_listUnitEnchant);
    m_PlayerUnitInfo->SetEquipItem(gameInfo.m_dicEquipedItemInfo);
    m_PlayerUnitInfo->SetArtifactItem(gameInfo.m_listArtifact);
    m_PlayerUnitInfo->SetTitleItem(gameInfo.m_dicTitleName);
    // Handed on last, once skills, enchants, equipment, artifacts and titles are in, so that
    // readers elsewhere find a finished hero.
    GameSystemState::Get().SetPlayerUnitInfo(m_PlayerUnitInfo);
}

void CampsiteManager::SetCampsiteInfo() {
    m_UICampsiteMode->InitPlayerGameInfo(&GameInfo());
    m_UICampsiteMode->InitPlayerUnitInfo(m_PlayerUnitInfo, GMT_BAR);
    m_UICampsiteMode->InitUI(m_UIManager);
    m_UICampsiteMode->SetCameraMove(m_CameraMove);
    m_UICampsiteMode->OpenCampsite();
    // The boss rumble is started by the screen through this event, while the survival run is
    // started by the operation named in Describe or by the introduction lead's last step.
    m_UICampsiteMode->SetEvent({this, &CampsiteManager::OnBossRumbleStart});
}

void CampsiteManager::OnBattleStart() {
    if (GameInfo().m_bBattleStart) return;
    GameInfo().SetSurvivalStageMode(GameInfo().GetSurvivalModeLiveDay(), true);
    LeaveForBattle();
}

void CampsiteManager::OnBossRumbleStart() {
    PlayerGameInfo& gameInfo = GameInfo();
    if (gameInfo.GetGoodsCount(GT_NOMAL_KEY) <= 0) return;
    PopUpManager::Instance()->OpenPopUpUI(UI_SCREEN_BLOCK);
    gameInfo.SubNormalKey(-1);
    // Without this row no limits are set, but the rumble still starts.
    if (const auto* limit =
            CorvaneDataManager::Row<rtDataLimitUnitAbility>(CorvaneDataManager::TuningInt("BossRumbleLimiteIndex"))) {
        LimitForBossRumble(GAT_POTION, limit->m_PosionMaxCount);
        LimitForBossRumble(GAT_HOLYBULLET, limit->m_HollyBulletMaxCount);
    }
    gameInfo.SetCurStageIndex(kFirstBossRumbleStage);
    LeaveForBattle();
}

// The handle is empty until StartLead has had the lead's screen created, so it is tested first.
bool CampsiteManager::IsLeadActive() const { return m_UITutorialLead && m_UITutorialLead->IsActive(); }

void CampsiteManager::CheckTutorialPhase(bool bInteraction) {
    const PlayerGameInfo& gameInfo = GameInfo();
    // A running lead must be left alone, because starting another on the same screen would replace
    // it halfway.
    if (!gameInfo.m_bTitleLoaded || IsLeadActive()) return;
    if (!gameInfo.GetTutorialCompleted(FTP_CampsiteIntroduction))
        StartLead(TLT_CampsiteIntroduction, TLP_MenuIntroduction);
    if (bInteraction && !gameInfo.GetTutorialCompleted(FTP_TokenPassive))
        StartLead(TLT_TokenPassive, TLP_TokenPassiveInfo);
}

void CampsiteManager::StartLead(TutorialLeadType leadType, TutorialLeadPhase leadPhase) {
    m_UICampsiteMode->CreateQuestLeadUI(m_UITutorialLead);
    if (!m_UITutorialLead) return;
    // The phase has to be the lead's first step, as the lead counts up from there. A lead that
    // could not start comes back as null, which the cast below passes over.
    TutorialLead* lead = m_UITutorialLead->StartTutorialLead(leadType, leadPhase, m_UICampsiteMode, {});
    if (auto* campsiteLead = dynamic_cast<CampsiteLead*>(lead)) campsiteLead->SetCampsiteManager(this);
}

engine::Routine CampsiteManager::OpenRebirthComplete() {
    PlayerGameInfo& gameInfo = GameInfo();
    // Lowered before the early exit below as well, so that the next arrival does not pay again.
    gameInfo.m_bRebirthComplete = false;
    const double dBaseTokens = GlobalFuntion::GetRebirthRewardCount(gameInfo.m_nRebirthLevel);
    // Written as a negated comparison so that NaN ends the routine too, as zero and negative
    // counts do.
    if (!(dBaseTokens > 0)) co_return;

    // The bonuses are added to 1, not multiplied together: 0.25 from the hero and 0.5 from the day
    // make 1.75, so 7 base tokens become 12.25 and are cut to 12.
    const float fRate = m_PlayerUnitInfo->GetAbilityTokenGainUpValue() + 1 +
                        gameInfo.GetRebirthUpgradeRewardRate(gameInfo.m_nRebirthLiveDay);
    const double dGold =
        gameInfo.m_dRebirthGoldReward * CorvaneDataManager::Tuning("SurvivalModeRebirthGoldMonsterCount");
    const double dTokens = std::trunc(dBaseTokens * fRate);
    ContentsManager& contents = *ContentsManager::Instance();
    contents.AddToken(dTokens);
    const engine::Handle<UIBaseReward> tokenPopup =
        ShowRebirthReward(GT_TOKEN, dTokens, "$strKey_UI_Rebirth_Complete_Description");
    // Reset after the amounts have been worked out and before the save, so that the stored record
    // holds the rewards together with the fresh counters.
    gameInfo.m_bCheckedRebirth = false;
    gameInfo.InitAccrueGold();
    gameInfo.InitGoldExchangeCount();
    // The run that earned them is gone from the save already, and nothing marks them as owed: both rewards are in the
    // record before it is saved, so that closing the game on the first popup loses neither.
    if (dGold > 0) contents.AddGold(dGold);
    gameInfo.SaveData();
    // Tested a second time because the save above has to happen with or without gold.
    if (!(dGold > 0)) co_return;

    // The handle turns empty if the popup is destroyed during the wait, and is empty from the
    // start if it never opened, so neither case holds the gold popup back.
    co_await engine::Until([&tokenPopup] { return !tokenPopup || !tokenPopup->IsOpened(); });
    if (UIBaseReward* popup = ShowRebirthReward(GT_GOLD, dGold, "$strKey_UI_Rebirth_Complete2_Description"))
        popup->SetEvent(CorvaneEventListener(this, &CampsiteManager::RebirthRewardDone));
}

engine::Routine CampsiteManager::CheckTimeZoneContens() {
    if (!GameInfo().m_bTitleLoaded || !GameInfo().GetTutorialCompleted(FTP_CampsiteIntroduction)) co_return;
    // Ends on failure as well as on success of the request made in OnFirstFrame; the next test
    // tells the two apart.
    co_await engine::Until([] { return !TimeManager::Instance()->IsLoadingTimeZone(); });

    if (!TimeManager::Instance()->IsLoadTimeZoneComplete()) {
        // Nothing is paid without the network time. The warning is shown when the attendance or
        // the rest bonus looks due, and otherwise the routine ends silently.
        if (!CheckSimpleAttendance() && !GameInfo().GetRestBonusReward()) co_return;
        if (auto* box = PopUpManager::Instance()->OpenPopUpUI<UIMessageBox>(UI_MESSAGEBOX_YSE, true))
            box->SetInfo(ToLocalize("$strKey_UI_Warning"), ToLocalize("$strKey_UI_Message_Rest_Atten_Network_Error"),
                         ToLocalize("$strKey_UI_OK"));
        co_return;
    }
    // Saving is sure to be allowed here, so that what was brought back stays so.
    GameInfo().SettleStoredTimes(TimeManager::Instance()->GetCurUtcTimeZone());
    CheckRestReward();
    // A lead that starts once the popups are gone, as the token lead after a rebirth's gold, is not waited for.
    co_await engine::Until([this] { return !IsLeadActive(); });
    co_await engine::Until([] { return !PopUpManager::Instance()->GetTopPopUpUI(); });
    // The waits above leave time for another page to be opened, as the token lead does with the
    // inventory, so the campsite page is brought back before the attendance popup.
    m_UICampsiteMode->OpenCampsite();
    CheckAttendance();
}

void CampsiteManager::CheckRestReward() {
    PlayerGameInfo& gameInfo = GameInfo();
    if (!gameInfo.GetRestBonusReward()) return;
    // Both names are references to the record's own fields: the zeros clear an earlier result, and
    // the calculation then writes its new one straight into the record.
    int& nHunted = gameInfo.m_nRestBonusHunterMonsterCount = 0;
    double& dGold = gameInfo.m_dRestBonusReward = 0;
    gameInfo.CalRestBonusReward(m_PlayerUnitInfo.get(), nHunted, dGold);
    if (!(dGold > 0)) return;
    if (auto* popup = PopUpManager::Instance()->OpenPopUpUI<UIRestBonusReward>(UI_REST_BONUS_REWARD))
        popup->SetInfo(&gameInfo, nHunted, dGold, {this, &CampsiteManager::ResetRewardDone});
}

// The gold is added here, not when the popup opens. The pending amounts are cleared before the
// save, so the stored record does not hold the gold both as paid and as pending. The reward is
// passed by value, so clearing the field leaves it intact.
void CampsiteManager::ResetRewardDone(int, double dReward) {
    GameInfo().m_nRestBonusHunterMonsterCount = 0;
    GameInfo().m_dRestBonusReward = 0;
    ContentsManager::Instance()->UpdateAddGold(dReward);
    GameInfo().SaveData();
}

// Needs a full day since the stored date: 30 hours pass, 20 hours do not. A date still ahead gives
// a negative span and fails too.
bool CampsiteManager::CheckSimpleAttendance() { return TimeSinceAttendance().TotalDays() >= 1; }

void CampsiteManager::CheckAttendance() {
    if (!CheckSimpleAttendance()) return;
    auto* popup = PopUpManager::Instance()->OpenPopUpUI<UIAttendance>(UI_ATTENDANCE);
    if (!popup) return;
    popup->SetEvent({ContentsManager::Instance(), &ContentsManager::OnAttendanceReward});
    popup->SetInfo(&GameInfo(), TimeSinceAttendance());
}
