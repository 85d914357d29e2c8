/*
 * Holds the steps that all battle modes share, while GamePlayManager decides when they run. Set-up
 * ends in StartStageReady, whose sequence comes back through StartGamePlay to begin the fight. The
 * phase set in these steps is handed to the unit manager on each update. The remaining helpers
 * clear, hide or reset units around a warp, and play the music and effects that go with it.
 */
#include "flow/modes/GameMode.h"

#include "battle/buffs/BuffManager.h"
#include "battle/pools/UnitMemPoolManager.h"
#include "battle/units/Player.h"
#include "data/records/rtDataStage.h"
#include "flow/modes/GamePlayManager.h"
#include "flow/scenes/Preloading.h"
#include "foundation/resources/ResourceManager.h"
#include "player/levels/LevelInfoManager.h"
#include "player/quests/QuestManager.h"
#include "player/state/PlayerGameInfo.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/AudioManager.h"
#include "ui/popups/PopUpManager.h"
#include "ui/root/UIMode.h"

GameMode::GameMode(GamePlayManager* gamePlayManager) : m_getGamePlayManager(gamePlayManager) {}

GameMode::~GameMode() = default;

PlayerGameInfo& GameMode::GameInfo() { return *PlayerGameInfo::Instance(); }

void GameMode::Link_UIEvent(CameraManager*) {
    PopUpManager::Instance()->SetEvent({this, &GameMode::OnPopupOpen}, {this, &GameMode::OnPopupClose});
}

void GameMode::Create() {
    // In this phase IsReadyDone() is false, so no updates reach the mode until Init has moved it
    // on.
    m_GameModePhase = GMP_Ready;
    PlayMainBGM(0.5f);
}

void GameMode::Init(CameraManager* cameraMgr) {
    m_GameCamera = cameraMgr;
    // The stage data is used without a test, because GamePlayManager creates a mode only when
    // there is some.
    m_GameCamera->CreateEnvironmentEffect(GameInfo().GetCurStageData()->m_strEnvironmentEffectName);
    StartStageReady();
}

void GameMode::OnUpdate() {
    m_UnitManager.OnUpdate(m_GameModePhase);
    m_GetItemManager.UpdateItemBox();
}

void GameMode::StartStageReady() {
    m_GameModePhase = GMP_StartReady;
    m_getGamePlayManager->StartStageReady();
}

void GameMode::StartGamePlay() {
    m_GameModePhase = GMP_Play;
    // Reports the days completed, not the one just beginning: on day 5 the quest gets 4.
    QuestManager::Instance()->SetQuestFullFill(GameInfo().GetSurvivalModeLiveDay() - 1, 0, QT_StageGoal);
}

void GameMode::OnUINotifyEnd() { PopUpManager::Instance()->SetUsableAlram(true); }

// For a revival in the running battle. The phase returns to GMP_Play only after the hero has been
// restored.
void GameMode::OnPlayerRevivalForContinue() {
    PlayerRevival();
    QuestManager::Instance()->SetQuestFullFill(1, 0, QT_Revival);
    m_GameModePhase = GMP_Play;
}

void GameMode::OnPopupOpen(UIPopUp*) {
    m_bPopupActive = true;
    UpdatePause();
}

// Closing a popup does not resume the units by itself: UpdatePause keeps them paused as long as
// IsExplaining() holds.
void GameMode::OnPopupClose(UIPopUp*) {
    m_bPopupActive = false;
    UpdatePause();
}

UIMode* GameMode::CreateUIMode(std::string_view strUIModeName) {
    const engine::Node* source = ResourceManager::Instance()->GetUITemplate(strUIModeName);
    // The result is also null when the template has no UIMode on it. The screen gets its game info
    // before it is handed to the UI root.
    UIMode* screen = source ? engine::Instantiate(*source).Get<UIMode>() : nullptr;
    if (!screen) return nullptr;
    screen->InitPlayerGameInfo(&GameInfo());
    m_getGamePlayManager->SetUIGameMode(screen);
    return screen;
}

void GameMode::PlayMainBGM(float fEndTime) {
    // Without a level, whatever is playing goes on.
    if (const auto& level = LevelInfoManager::Instance()->GetLevelInfo())
        AudioManager::Instance()->PlayBGM(level->m_strMainBGM, fEndTime);
}

void GameMode::PlayBossBGM(float fEndTime) {
    if (const auto& level = LevelInfoManager::Instance()->GetLevelInfo())
        AudioManager::Instance()->PlayBGM(level->m_strBossBGM, fEndTime);
}

std::shared_ptr<PlayerUnitInfo> GameMode::GetPlayerUnitInfo() const {
    const Player* hero = m_UnitManager.GetPlayer();
    return hero ? hero->GetPlayerUnitInfo() : nullptr;
}

// Returns a list of its own with the hero first. A missing hero or guardian is dropped, so callers
// can use each entry without a test.
UnitList GameMode::GetParty() const {
    UnitList party = m_UnitManager.GetGuardians();
    party.emplace(party.begin(), m_UnitManager.GetPlayer());
    std::erase_if(party, [](const Unit* unit) { return !unit; });
    return party;
}

// Reads where the units stand at this moment, so it runs before they are deactivated for a warp
// and after they have been placed on the new stage.
void GameMode::ShowWarpEffect() {
    for (const Unit* unit : GetParty())
        EffectManager::AddEffectInPool(GetWarpEffect(), unit->GetPosition(), unit->GetDirection());
    AudioManager::Instance()->SoundPlay("FX_Temptation");
}

void GameMode::DeActiveUnitForStageWarp() {
    for (Unit* unit : GetParty()) m_UnitManager.ActiveUnit(unit, false, unit->GetPosition(), unit->GetDirection());
}

// With a direction of length 1, a master at z = 10 facing +z puts the guardians at z = 8.5,
// looking the same way.
GameMode::Pose GameMode::GetGuardianStartPosDir(const Unit& master) {
    constexpr float kDistanceBehind = 1.5f;
    return {master.GetPosition() - master.GetDirection() * kDistanceBehind, master.GetDirection()};
}

void GameMode::UseItem(const std::shared_ptr<GameItemInfo>& item, bool bUse) {
    if (Player* hero = m_UnitManager.GetPlayer()) hero->SetGameItem(item, bUse);
}

void GameMode::HideMonsters() {
    // Loops over a copy, so hiding a unit may change the manager's own list.
    for (Unit* monster : UnitList(m_UnitManager.GetMonsters())) m_UnitManager.HideUnit(monster);
}

void GameMode::InitAllUnitState(bool bExceptPlayer) {
    HideMonsters();
    for (Unit* unit : GetParty())
        if (!bExceptPlayer || unit != m_UnitManager.GetPlayer()) unit->InitState();
}

// Needs an existing hero. Buffs and skill cooldowns do not carry over to the next stage.
void GameMode::InitPlayerStageChange() {
    const Player* hero = m_UnitManager.GetPlayer();
    if (BuffManager* buffs = hero->GetBuffManager()) buffs->OnAllBuffClear();
    hero->GetPlayerUnitInfo()->InitSkillCoolTime();
}

void GameMode::StagePreLoadig() {
    // The units of the old stage are removed before the resources for the new one are loaded.
    m_UnitManager.DelStageChangeUnit();
    Preloading::ForSameScene();
}

void GameMode::UnitPreLoadig(const Unit* unit) {
    Preloading::OnlyEffects(UnitMemPoolManager::GetUnitPreResourceModelInfo(unit));
}
