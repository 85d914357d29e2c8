#pragma once

#include <memory>

#include "foundation/CorvaneEventListener.h"
#include "player/PlayerEnums.h"
#include "ui/menus/UIMenuInGame.h"

class PlayerGameInfo;
class PlayerUnitInfo;

using CorvaneEventListenerMenuInGameTypeBoolParam = engine::Listener<void(MENU_INGAME_TYPE, bool)>;

/// The base of the windows that slide up from the battle's bar. They rest at y 314 when open and -314 when closed.
class UIMenuInGameWindow : public engine::Component {
public:
    void Describe(engine::Fields& fields) override;

    virtual MENU_INGAME_TYPE GetMenuType() const = 0;
    virtual void Init(PlayerGameInfo* gameInfo, std::shared_ptr<PlayerUnitInfo> unitInfo,
                      CorvaneEventListenerMenuInGameTypeBoolParam alramEvent, CorvaneEventListener closeEvent);
    virtual void SetInfo(GAME_MODE_TYPE eGameModeType) { m_eGameModeType = eGameModeType; }
    /// With `bOpened` another window is giving way to this one, so nothing slides and no listener is raised.
    virtual void Open(bool bOpened);
    void Close(bool bOpened);
    void OnLanguageChange();

protected:
    void OnCreated() override;
    void OnFrame() override;
    virtual void SetLocalize() {}
    virtual void OnLanguageChangeWindow() {}

    engine::Handle<PlayerGameInfo> m_getPlayerGameInfo;
    std::shared_ptr<PlayerUnitInfo> m_getPlayerUnitInfo;
    std::vector<engine::Handle<engine::Label>> m_labelLocalize;
    GAME_MODE_TYPE m_eGameModeType = GMT_SURVIVAL;
    CorvaneEventListenerMenuInGameTypeBoolParam OnAlramEvent;
    CorvaneEventListener OnCloseEvent;

private:
    void JumpTo(float fY);
    void Place();

    Fader m_fader;
};
