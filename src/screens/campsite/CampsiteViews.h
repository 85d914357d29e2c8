#pragma once

#include <string>

#include "engine/core/DateTime.h"
#include "player/PlayerEnums.h"
#include "ui/messages/UIMessageBox.h"
#include "ui/popups/PopUpManager.h"
#include "ui/popups/UI_ID.h"

namespace engine {
class Label;
class ProgressBar;
}  // namespace engine
class ChargeItemInfo;
class PopUpManager;
class UIMessageBox;
class UnitInfo;

/// The order in which the hero's four stats are listed.
inline constexpr MainAbilityType kMainAbilities[] = {MAT_Attack, MAT_SkillAttack, MAT_Defence, MAT_HP};

double MainAbilityValue(const UnitInfo& unitInfo, MainAbilityType eType);

/// Writes "count/target" and fills the bar by that share. A target of 0 or less is `strNoTarget` and a full bar.
void ShowCopies(engine::Label* label, engine::ProgressBar* bar, double dCount, int nTarget,
                std::string_view strNoTarget);

/// The copies that the step from that level takes; 0 when the tables have no such level.
int CopiesForEnchant(int nGrade, int nLevel);

/// Writes the keys held and their ceiling, and the time to the next while any is missing. True when one is.
bool ShowKeyStock(engine::Label* count, engine::Label* refill, const ChargeItemInfo& keys);

/// "01:05:09".
std::string ClockText(engine::Duration time);

/// Opens the yes/no box, titled "Information".
UIMessageBox* AskYesNo(std::string_view strText, CorvaneEventListenerUIMessageBoxParam okEvent = {});

/// Waits behind the screen block until the time service has answered afresh. The caller hides the block.
engine::Routine AwaitFreshTime();

/// Says that the network failed, once nothing else is open.
void ShowNetworkError();

/// The popup of that id; none unless it is open.
template <class T>
T* OpenedPopUp(UI_ID eUIID) {
    const PopUpManager* popups = PopUpManager::Instance();
    T* popup = popups ? popups->GetPopUpUI<T>(eUIID) : nullptr;
    return popup && popup->IsOpened() ? popup : nullptr;
}
