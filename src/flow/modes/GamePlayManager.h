#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "player/PlayerEnums.h"

class CameraManager;
class GameMode;
class Player;
class UIManager;
class UIMode;

/// The controller of a battle scene. It makes the one mode, links it to the UI root, ticks it, and plays the sequences
/// that take several frames.
class GamePlayManager : public engine::Component {
public:
    GamePlayManager();
    ~GamePlayManager() override;
    void Describe(engine::Fields& fields) override;

    /// None when the selected stage calls for no battle.
    GameMode* GetGameMode() const { return m_SelectGameMode.get(); }
    UIManager* GetUIManager() const;
    void SetUIGameMode(UIMode* uiMode);

    void StartStageReady() { StartRoutine(StartStageReadyDirect()); }
    void StartStageWarp() { StartRoutine(StartStageWarpDirect()); }
    void PlayerDeadEffect(bool bBossBattle) { StartRoutine(PlayerDeadDirect(bBossBattle)); }
    void ShowRebirthEffect(Player* player);
    void BossDeadEffect() { StartRoutine(BossDeadDirect()); }

    void BlockScreen();
    void BlockScreenEnd();
    /// The fades to dark and back.
    void StageChangeScreenStart(float fFadeTime);
    void StageScrrenChangeEnd(float fFadeTime);

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

    void CreateGameMode(GAME_MODE_TYPE eType);
    engine::Routine Link_UI();
    engine::Routine Init_UI();
    void Link_UIEvent();
    void InitGameMode();

    void OnScreenFadeStartDone();
    void OnScreenFadeEndDone();
    void OnStageNotifyEndEvent();

    engine::Routine StartStageReadyDirect();
    engine::Routine StartStageWarpDirect();
    engine::Routine PlayerDeadDirect(bool bBossBattle);
    static engine::Routine ShowRebirthDirect(engine::Handle<Player> player);
    static engine::Routine BossDeadDirect();

    engine::Handle<CameraManager> m_GameCamera;
    engine::Handle<UIManager> m_UIManager;
    std::unique_ptr<GameMode> m_SelectGameMode;
    bool m_bStageNameDone = false;
};
