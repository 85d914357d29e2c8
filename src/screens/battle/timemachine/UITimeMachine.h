#pragma once

#include "foundation/CorvaneEventListener.h"
#include "ui/popups/UIPopUp.h"

class PlayerGameInfo;
class UIListItemBase;
class UITimeMachineList;
class rtDataShop;

/// Lists the days that the run can be moved to, and makes the jump once it is confirmed and paid.
class UITimeMachine : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_TIME_MACHINE; }
    void SetLocalize() override { LocalizeLabels({"$strKey_UI_TimeMachine_Name"}); }

    /// The listener is raised after a jump.
    void SetEvent(CorvaneEventListener goTimeMachineEvent) { OnGoTimeMachineEvent = std::move(goTimeMachineEvent); }
    void SetInfo(PlayerGameInfo* gameInfo);
    void OnClickStart(UIListItemBase* row);
    void StartTimeMachine();
    void StartTimeMachineADS();
    void AdsFinish(const rtDataShop* rewardItem, int nCount);

private:
    engine::Handle<PlayerGameInfo> m_getPlayerGameInfo;
    engine::Handle<UITimeMachineList> m_ListTimeMachine;
    int m_nJumpDay = 1;
    double m_dTimeMachineCost = 1;
    CorvaneEventListener OnGoTimeMachineEvent;
};
