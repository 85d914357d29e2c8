/*
 * Turns player data into label text, bar shares and message boxes for the screens that call these
 * free functions. Nothing is kept between calls: each function reads the records or managers it
 * needs and writes straight into the widgets it is given. The key timer and the clock text go
 * through the same countdown formatter with different flags. The time refresh is a routine, so its
 * caller has to await it before relying on the time.
 */
#include "screens/campsite/CampsiteViews.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataEquipEnchant.h"
#include "data/time/TimeManager.h"
#include "engine/core/Format.h"
#include "engine/core/Routine.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "foundation/helpers/VelmorFuntion.h"
#include "player/items/GoodsItemInfo.h"
#include "player/items/ItemManager.h"
#include "player/stats/UnitInfo.h"
#include "ui/RUITools.h"
#include "ui/popups/UIScreenBlock.h"

using namespace RUITools;
using CorvaneDataManager::ToLocalize;

double MainAbilityValue(const UnitInfo& unitInfo, MainAbilityType eType) {
    switch (eType) {
        case MAT_Attack: return unitInfo.GetAttackValue();
        case MAT_HP: return unitInfo.GetMaxHp();
        case MAT_SkillAttack: return unitInfo.GetSkillAttackValue();
        case MAT_Defence: return unitInfo.GetDefenceValue();
    }
    // Reached only by a value outside the four cases, which then counts as a stat of 0.
    return 0;
}

void ShowCopies(engine::Label* label, engine::ProgressBar* bar, double dCount, int nTarget,
                std::string_view strNoTarget) {
    SetActive(label, true);
    SetLabelText(label,
                 engine::Format("{0}/{1}", VelmorFuntion::PositionalNumber(dCount),
                                nTarget > 0 ? VelmorFuntion::PositionalNumber(nTarget) : std::string(strNoTarget)));
    // The target is tested before the division, so 0 never divides. With a target of 12, 3 copies
    // give 0.25 and 15 give 1.25, handed on uncapped.
    SetFillAmount(bar, nTarget > 0 ? static_cast<float>(dCount / nTarget) : 1);
}

int CopiesForEnchant(int nGrade, int nLevel) {
    const rtDataEquipEnchant* enchant = ItemManager::GetEquipEnchantData(nGrade, nLevel);
    return enchant ? enchant->m_EnchantCount : 0;
}

bool ShowKeyStock(engine::Label* count, engine::Label* refill, const ChargeItemInfo& keys) {
    // Strictly below the ceiling: a stock of 12 out of 10 is not short, so the timer stays hidden.
    const bool bShort = keys.GetItemCount() < keys.GetChargeMaxCount();
    SetLabelText(count, engine::Format("{0}/{1}", keys.GetItemCount(), keys.GetChargeMaxCount()));
    SetActive(refill, bShort);
    // The timer is written only while it shows. Its hours appear only when `Hours()` is above 0,
    // whereas `ClockText` shows them in every case.
    if (bShort)
        SetLabelText(refill, VelmorFuntion::FormatRemainTime(keys.GetChargeRemainTime(),
                                                             {.bViewHours = keys.GetChargeRemainTime().Hours() > 0,
                                                              .bViewMinutes = true,
                                                              .bViewSeconds = true,
                                                              .bForceViewChecked = true}));
    return bShort;
}

std::string ClockText(engine::Duration time) {
    return VelmorFuntion::FormatRemainTime(
        time, {.bViewHours = true, .bViewMinutes = true, .bViewSeconds = true, .bForceViewChecked = true});
}

UIMessageBox* AskYesNo(std::string_view strText, CorvaneEventListenerUIMessageBoxParam okEvent) {
    return UIMessageBox::Show(UI_MESSAGEBOX_YSENO, ToLocalize("$strKey_UI_Information"), strText, {},
                              std::move(okEvent));
}

engine::Routine AwaitFreshTime() {
    UIScreenBlock::Show();
    TimeManager::Instance()->UpdateTimeZone();
    // Both conditions must hold, so a load still in progress keeps the routine waiting even if the
    // loaded flag is set. There is no time limit here.
    co_await engine::Until(
        [] { return TimeManager::Instance()->IsLoadedTimeZone() && !TimeManager::Instance()->IsLoadingTimeZone(); });
}

void ShowNetworkError() {
    // When no box comes back, the message is dropped.
    if (auto* box = PopUpManager::Instance()->OpenPopUpUI<UIMessageBox>(UI_MESSAGEBOX_YSE, true))
        box->SetInfo(ToLocalize("$strKey_UI_Warning"), ToLocalize("$strKey_UI_Message_Network_Error"),
                     ToLocalize("$strKey_UI_OK"));
}
