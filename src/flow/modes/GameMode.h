#pragma once

#include <memory>

#include "battle/GameModePhase.h"
#include "battle/units/UnitManager.h"
#include "flow/modes/GetItemManager.h"
#include "foundation/CorvaneEventListener.h"
#include "player/PlayerEnums.h"
#include "player/PlayerTypes.h"

class CameraManager;
class GamePlayManager;
class UIMode;
class UIPopUp;

/// The base of every battle mode: it owns the units and the phase, and pauses the battle under popups.
class GameMode : public engine::Tracked {
public:
    explicit GameMode(GamePlayManager* gamePlayManager);
    virtual ~GameMode();

    /// What the screens are told the mode is.
    virtual GAME_MODE_TYPE GetGameModeType() const { return GMT_NONE; }

    // Set-up, in this order
    virtual void Link_UIEvent(CameraManager* cameraMgr);
    virtual void Create();
    virtual void Init(CameraManager* cameraMgr);
    /// The UI root has started.
    virtual void Init_UIEvent() {}

    virtual void OnUpdate();
    void OnDestroy() { m_UnitManager.OnDestroy(); }

    // The steps of the controller's sequences
    /// The callback is raised once the name is fully shown.
    virtual void ShowStageStartName(CorvaneEventListener callback) = 0;
    virtual void StartGamePlay();
    virtual void OnUINotifyEnd();
    virtual void StartStageWarp() = 0;
    virtual void ShowWarpEffect();
    void DeActiveUnitForStageWarp();
    virtual void SetNextStageInfo() = 0;
    virtual float GetChangeScreenFadeTime() const { return kSlowFadeTime; }
    /// The screen has turned dark; it has cleared again.
    virtual void StageChangeScreenStartDone() = 0;
    virtual void StageScreenChangeEndDone() = 0;
    virtual void OpenRevival() = 0;

    bool IsReadyDone() const { return m_GameModePhase > GMP_Ready; }
    GameModePhase GetGameModePhase() const { return m_GameModePhase; }
    UnitManager& GetUnitManager() { return m_UnitManager; }
    std::shared_ptr<PlayerUnitInfo> GetPlayerUnitInfo() const;

protected:
    static constexpr float kSlowFadeTime = 3;

    struct Pose {
        engine::Vec3 position, direction;
    };

    static PlayerGameInfo& GameInfo();

    virtual std::string_view GetWarpEffect() const { return "hero_revival"; }
    virtual void StartStageReady();
    virtual void PlayerRevival() = 0;
    void OnPlayerRevivalForContinue();

    virtual void OnPopupOpen(UIPopUp*);
    virtual void OnPopupClose(UIPopUp*);
    /// Whether an overlay holds the units, whatever the popups do.
    virtual bool IsExplaining() const { return false; }
    /// Pauses the units while a popup or an overlay calls for that, and resumes them otherwise.
    void UpdatePause() { m_UnitManager.OnPause(m_bPopupActive || IsExplaining()); }

    /// None when there is no such template.
    UIMode* CreateUIMode(std::string_view strUIModeName);
    template <class Screen>
    Screen* CreateUIMode(std::string_view strUIModeName) {
        return dynamic_cast<Screen*>(CreateUIMode(strUIModeName));
    }

    static void PlayMainBGM(float fEndTime);
    static void PlayBossBGM(float fEndTime);
    static Pose GetGuardianStartPosDir(const Unit& master);
    void UseItem(const std::shared_ptr<GameItemInfo>& item, bool bUse);
    void HideMonsters();
    void InitAllUnitState(bool bExceptPlayer);
    void InitPlayerStageChange();
    void StagePreLoadig();
    static void UnitPreLoadig(const Unit* unit);

    /// It owns the mode.
    GamePlayManager* const m_getGamePlayManager;
    UnitManager m_UnitManager;
    GetItemManager m_GetItemManager;
    engine::Handle<CameraManager> m_GameCamera;
    GameModePhase m_GameModePhase = GMP_Ready;
    /// Until the hero is revived.
    bool m_bPlayerDead = false;
    bool m_bPopupActive = false;

private:
    UnitList GetParty() const;
};
