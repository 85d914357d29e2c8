#pragma once

#include "player/PlayerListeners.h"
#include "screens/rewards/minigames/UIMiniGameBase.h"

class UIMiniGameList;

/// The hall of the medal games: their list, or the panel of one of them.
class UIMiniGame : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_MINIGAME; }
    void Open() override;
    /// Both are refused while a game is playing.
    void Close() override;
    void UpdateAndroidKey(AndroidKeyReult keyState) override;

    using UIPopUp::Init;
    /// `startEvent` checks and charges the medals and, before it returns, calls the game's `OnStart` below.
    void Init(CorvaneEventListenerMiniGameDataIntParam startEvent, CorvaneEventListeneItemDataDoubleParam rewardEvent,
              CorvaneEventListenerShopItemDataIntParam shopBuyEvent);
    void SetInfo(double dMedalCount);
    void RefreshInfo(double dMedalCount);

    /// `nIndex` is the prize's position on the wheel.
    void OnStartRoulette(const rtData* rewardData, int nIndex);
    void OnStartSlotGame();
    void OnStartCardGame();
    void OnStartDart();

    void OnClickMiniGame(const rtDataMiniGame* miniGameData);
    /// Back to the list.
    void OnClickMiniGameClose();
    void OnClickBuyMedal();
    bool CheckGamePlaying() const { return m_CurMiniGame && m_CurMiniGame->IsGamePlaying(); }

private:
    /// True, and tells the player so, when the game cannot be left now.
    bool CheckClose() const;
    void ShowGame(UIMiniGameBase* game);
    /// The panel that is shown, if it is that game.
    template <class Game>
    Game* FindGame() const;

    engine::Handle<UIMiniGameList> m_MiniGameList;
    std::vector<engine::Handle<UIMiniGameBase>> m_MiniGame;
    engine::Handle<UIMiniGameBase> m_CurMiniGame;
    engine::Handle<engine::Label> m_labelCurMedalCount;
    std::string m_strPreBGMName;
    CorvaneEventListenerMiniGameDataIntParam OnMiniGameStartEvent;
    CorvaneEventListeneItemDataDoubleParam OnMiniGameRewardEvent;
    /// Kept, but the hall sells no medals.
    CorvaneEventListenerShopItemDataIntParam OnShopBuyEvent;
};
