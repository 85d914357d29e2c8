/*
 * Holds the day count and the flag derived from it, which together decide the reward texts, the
 * button and the menu alarm. `Init` supplies player data and listeners and goes first;
 * `SetSurvivalLiveDay` then settles the state that `Open` and the rebirth tap rely on.
 */
#pragma once

#include <memory>

#include "ui/menus/UIMenuInGameWindow.h"

namespace engine {
class Label;
}  // namespace engine

class PlayerGameInfo;
class PlayerUnitInfo;
class UIButtonEffect;
class UIClickSound;
class UIRebirthUpgradeList;

/// The window that shows what a rebirth would pay now, and sells the upgrades that raise that.
class UIRebirthWindow : public UIMenuInGameWindow {
public:
    void Describe(engine::Fields& fields) override;

    MENU_INGAME_TYPE GetMenuType() const override { return MIT_Rebirth; }
    // The base `Init` is made private below, so callers of this class have to pass the rebirth
    // listeners too.
    void Init(PlayerGameInfo* gameInfo, std::shared_ptr<PlayerUnitInfo> unitInfo, CorvaneEventListener rebirthEvent,
              CorvaneEventListenerMenuInGameTypeBoolParam alramEvent, CorvaneEventListener closeEvent,
              CorvaneEventListenerIntParam rebirthUpgradeEvent);
    /// The count of cleared days starts at 1.
    void SetSurvivalLiveDay(int nClearDay);
    void Open(bool bOpened) override;
    void OnUpdateRebirthUpgrade();
    void OnClickRebirthEvent();

private:
    using UIMenuInGameWindow::Init;
    void SetLocalize() override;
    void OnLanguageChangeWindow() override { SetDescription(); }
    void SetDescription();
    void ShowReward();

    engine::Handle<UIButtonEffect> m_btnRebirth;
    engine::Handle<engine::Label> m_labelClearDay, m_labelClearDayDescription, m_labelBaseReward, m_labelBonusReward,
        m_labelRewardCount;
    engine::Handle<UIRebirthUpgradeList> m_RebirthUpgradeList;
    engine::Handle<UIClickSound> m_ClickSound;
    int m_nClearDay = 0;
    // False until a day that is late enough has been set, so a tap before that raises nothing.
    bool m_bEnable = false;
    CorvaneEventListener OnRebirthEvent;
};
