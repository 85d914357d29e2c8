/*
 * Hooks the guardian list into the common menu window: frames, setup and field names go through
 * the base class first, and news of a despawned guardian goes on to the list.
 */
#include "screens/battle/guardians/UIGuardianWindow.h"

#include "engine/scene/Fields.h"
#include "player/state/PlayerGameInfo.h"
#include "player/stats/PlayerUnitInfo.h"
#include "screens/battle/guardians/UIGuardianSpawnList.h"
#include "ui/RUITools.h"

QUORVI_COMPONENT(UIGuardianWindow);

void UIGuardianWindow::Describe(engine::Fields& fields) {
    UIMenuInGameWindow::Describe(fields);
    fields.Add("m_GuardianSpawnList", m_GuardianSpawnList);
}

void UIGuardianWindow::SetLocalize() { RUITools::LocalizeLabels(m_labelLocalize, {"$strKey_UI_Guardian_Name"}); }

void UIGuardianWindow::Init(PlayerGameInfo* gameInfo, std::shared_ptr<PlayerUnitInfo> unitInfo,
                            CorvaneEventListeneGuardianDataParam, CorvaneEventListenerIntParam,
                            CorvaneEventListenerMenuInGameTypeBoolParam alramEvent, CorvaneEventListener closeEvent) {
    // The base version takes no guardian listeners, so the two unnamed parameters end here.
    UIMenuInGameWindow::Init(gameInfo, std::move(unitInfo), std::move(alramEvent), std::move(closeEvent));
}

// The list is used unchecked, here and in OnFrame, so the field must be bound before either runs.
void UIGuardianWindow::OnDespawnGuardian(int nGuardianIndex) { m_GuardianSpawnList->OnDespawnGuardian(nGuardianIndex); }

void UIGuardianWindow::OnFrame() {
    UIMenuInGameWindow::OnFrame();
    m_GuardianSpawnList->UpdateCost(m_getPlayerGameInfo);
}
