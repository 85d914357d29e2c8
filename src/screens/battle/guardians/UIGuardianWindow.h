#pragma once

#include <memory>

#include "screens/battle/BattleScreenListeners.h"
#include "ui/menus/UIMenuInGameWindow.h"

class PlayerGameInfo;
class PlayerUnitInfo;
class UIGuardianSpawnList;

/// The window for calling guardians. Its button stays locked in every battle, and nothing fills its list.
class UIGuardianWindow : public UIMenuInGameWindow {
public:
    void Describe(engine::Fields& fields) override;

    MENU_INGAME_TYPE GetMenuType() const override { return MIT_Guardian; }
    /// The two listeners about guardians are not kept.
    void Init(PlayerGameInfo* gameInfo, std::shared_ptr<PlayerUnitInfo> unitInfo,
              CorvaneEventListeneGuardianDataParam spawnGuardianEvent,
              CorvaneEventListenerIntParam despawnGuardianEvent, CorvaneEventListenerMenuInGameTypeBoolParam alramEvent,
              CorvaneEventListener closeEvent);
    void OnDespawnGuardian(int nGuardianIndex);

    engine::Handle<UIGuardianSpawnList> m_GuardianSpawnList;

private:
    using UIMenuInGameWindow::Init;
    void OnFrame() override;
    void SetLocalize() override;
    void OnLanguageChangeWindow() override {}
};
