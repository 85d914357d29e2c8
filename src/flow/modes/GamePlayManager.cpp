/*
 * Creates the battle mode for the selected stage, passes it frames, and times its sequences with
 * coroutines. A warp runs as a chain: StartStageWarpDirect darkens the screen, the end of that
 * fade lets the mode change the stage, and the end of the clearing fade lets it begin the ready
 * sequence, which leads to StartGamePlay. The mode does the work of each step, while the waits and
 * the blocking of input around them are mostly set here. The mode lives until OnDestroyed.
 */
#include "flow/modes/GamePlayManager.h"

#include "battle/units/Player.h"
#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "flow/modes/BossDungeonMode.h"
#include "flow/modes/GoldDungeonMode.h"
#include "flow/modes/TrainingMode.h"
#include "player/levels/LevelInfoManager.h"
#include "player/state/PlayerGameInfo.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/effects/EffectManager.h"
#include "presentation/sound/AudioManager.h"
#include "ui/popups/PopUpManager.h"
#include "ui/root/UIManager.h"

using engine::Seconds;
using engine::TheWorld;
using engine::Until;

QUORVI_COMPONENT(GamePlayManager);

GamePlayManager::GamePlayManager() = default;
GamePlayManager::~GamePlayManager() = default;

void GamePlayManager::Describe(engine::Fields& fields) {
    fields.Add("m_GameCamera", m_GameCamera);
    fields.Add("m_UIManager", m_UIManager);
}

void GamePlayManager::OnCreated() {
    PlayerGameInfo& gameInfo = *PlayerGameInfo::Instance();
    if (gameInfo.GetCurStageData() && LevelInfoManager::Instance()->GetLevelInfo())
        CreateGameMode(gameInfo.GetCurGameModeType());
    gameInfo.m_eGameLocation = GLT_InGame;
    // Without a mode no coroutine is started, which is why the coroutines can use m_SelectGameMode
    // without testing it.
    if (!m_SelectGameMode) return engine::LogError("The selected stage has no battle");
    StartRoutine(Link_UI());
    StartRoutine(Init_UI());
}

// An unlisted type leaves the mode empty, which OnCreated then reports.
void GamePlayManager::CreateGameMode(GAME_MODE_TYPE eType) {
    switch (eType) {
        case GMT_TRAINING: m_SelectGameMode = std::make_unique<TrainingMode>(this); break;
        case GMT_ADVENTURE: m_SelectGameMode = std::make_unique<AdventureMode>(this); break;
        case GMT_SURVIVAL: m_SelectGameMode = std::make_unique<SurvivalMode>(this); break;
        case GMT_GOLD_DUNGEON: m_SelectGameMode = std::make_unique<GoldDungeonMode>(this); break;
        case GMT_BOSS_DUNGEON: m_SelectGameMode = std::make_unique<BossDungeonMode>(this); break;
        default: break;
    }
}

engine::Routine GamePlayManager::Link_UI() {
    // This must not wait a frame when the root is there: its fader takes the listeners on its first.
    co_await Until([this] { return m_UIManager || (m_UIManager = UIManager::Instance()); });
    Link_UIEvent();
    m_SelectGameMode->Link_UIEvent(m_GameCamera);
    InitGameMode();
}

// Runs beside Link_UI and waits for more: the root must not only exist but also have finished its
// own start.
engine::Routine GamePlayManager::Init_UI() {
    co_await Until([this] { return m_UIManager && m_UIManager->IsInit(); });
    m_SelectGameMode->Init_UIEvent();
}

void GamePlayManager::Link_UIEvent() {
    m_UIManager->OnScreenFadeStartDoneEvent.Add({this, &GamePlayManager::OnScreenFadeStartDone});
    m_UIManager->OnScreenFadeEndDoneEvent.Add({this, &GamePlayManager::OnScreenFadeEndDone});
    m_UIManager->OnStageNotifyEndEvent.Add({this, &GamePlayManager::OnStageNotifyEndEvent});
}

void GamePlayManager::InitGameMode() {
    m_SelectGameMode->Create();
    m_SelectGameMode->Init(m_GameCamera);
}

void GamePlayManager::OnFrame() {
    // Frames are held back until InitGameMode has taken the mode out of GMP_Ready.
    if (m_SelectGameMode && m_SelectGameMode->IsReadyDone()) m_SelectGameMode->OnUpdate();
}

void GamePlayManager::OnDestroyed() {
    // The mode cleans up its units while it is still whole, and is released only afterwards.
    if (m_SelectGameMode) m_SelectGameMode->OnDestroy();
    m_SelectGameMode = nullptr;
}

UIManager* GamePlayManager::GetUIManager() const { return m_UIManager; }
void GamePlayManager::SetUIGameMode(UIMode* uiMode) { m_UIManager->SetUIMode(uiMode); }
void GamePlayManager::BlockScreen() { m_UIManager->BlockScreen(); }
void GamePlayManager::BlockScreenEnd() { m_UIManager->BlockScreenEnd(); }
void GamePlayManager::StageChangeScreenStart(float fFadeTime) { m_UIManager->ShowStageScreenFadeStart(fFadeTime); }
void GamePlayManager::StageScrrenChangeEnd(float fFadeTime) { m_UIManager->ShowStageScreenFadeEnd(fFadeTime); }

void GamePlayManager::OnScreenFadeStartDone() { m_SelectGameMode->StageChangeScreenStartDone(); }
void GamePlayManager::OnScreenFadeEndDone() { m_SelectGameMode->StageScreenChangeEndDone(); }

void GamePlayManager::OnStageNotifyEndEvent() {
    m_SelectGameMode->OnUINotifyEnd();
    m_UIManager->ActiveScreenFade(false);
}

engine::Routine GamePlayManager::StartStageReadyDirect() {
    BlockScreen();
    co_await Seconds(0.5f);
    // Cleared before the call, not after it: a callback raised at once would otherwise be wiped
    // out and the wait below would not end.
    m_bStageNameDone = false;
    m_SelectGameMode->ShowStageStartName({this, [this] { m_bStageNameDone = true; }});
    co_await Until([this] { return m_bStageNameDone; });
    co_await Seconds(0.5f);
    m_UIManager->HideNextStageName();
    co_await Seconds(0.2f);
    // Input comes back only now, just before play starts, so the player cannot act during the name
    // display.
    BlockScreenEnd();
    m_SelectGameMode->StartGamePlay();
}

// The order matters. The effect needs the units' positions, so it comes before they are switched
// off. The next stage must be known before the name is shown, because the name is read from the
// current stage.
engine::Routine GamePlayManager::StartStageWarpDirect() {
    PopUpManager::Instance()->SetUsableAlram(false);
    BlockScreen();
    co_await Seconds(2);
    m_SelectGameMode->ShowWarpEffect();
    co_await Seconds(0.5f);
    m_SelectGameMode->DeActiveUnitForStageWarp();
    m_SelectGameMode->SetNextStageInfo();
    const float fFadeTime = m_SelectGameMode->GetChangeScreenFadeTime();
    StageChangeScreenStart(fFadeTime);
    // The name appears halfway through the darkening: after 1.5 seconds of a 3-second fade, or
    // 0.75 of a 1.5-second one. Nothing waits for it here, hence the empty callback.
    co_await Seconds(fFadeTime * 0.5f);
    m_SelectGameMode->ShowStageStartName({});
}

engine::Routine GamePlayManager::PlayerDeadDirect(bool bBossBattle) {
    co_await Seconds(0.5f);
    AudioManager::Instance()->SoundPlay("BGM_hero_death");
    co_await Seconds(3);
    // The player may have left for the gold dungeon or a rebirth meanwhile.
    if (m_SelectGameMode->GetGameModePhase() != GMP_PlayerRevival) co_return;
    // Only a boss battle offers a revival; elsewhere the warp takes the fallen hero back to the
    // start.
    bBossBattle ? m_SelectGameMode->OpenRevival() : m_SelectGameMode->StartStageWarp();
}

void GamePlayManager::ShowRebirthEffect(Player* player) { StartRoutine(ShowRebirthDirect(player)); }

// The handle is taken by value, so the coroutine keeps its own across the wait.
engine::Routine GamePlayManager::ShowRebirthDirect(engine::Handle<Player> player) {
    player->OnRebirth();
    co_await Seconds(0.5f);
    EffectManager::AddEffectInPool("FX_Resurrection", player->GetPosition(), player->GetDirection());
    AudioManager::Instance()->SoundPlay("FX_Temptation");
}

// Slows the world for a moment and then restores the earlier speed. A battle running at 2 drops to
// 0.3 and returns to 2, but if something sets 1 in between, it stays at 1.
engine::Routine GamePlayManager::BossDeadDirect() {
    constexpr float kSlowMotion = 0.3f;
    engine::Clock& clock = TheWorld().GetClock();
    const float fTimeScale = clock.TimeScale();
    clock.SetTimeScale(kSlowMotion);
    co_await Seconds(1);
    // The speed item may have run out meanwhile, and set a scale of its own.
    if (clock.TimeScale() == kSlowMotion) clock.SetTimeScale(fTimeScale);
}
