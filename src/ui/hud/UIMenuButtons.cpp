/*
 * Fills the menu buttons and their badges. The shop, achievement, gift and league buttons poll
 * their state through CheckNewIcon, which the base class calls every frame, so nobody has to
 * report a change. The video, gold dungeon and counted buttons show what their callers hand them
 * and change only on such a call.
 */
#include "ui/hud/UIMenuButtons.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataShop.h"
#include "data/time/TimeManager.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/ProgressBar.h"
#include "foundation/helpers/ValueTexts.h"
#include "player/economy/ShopManager.h"
#include "player/quests/QuestManager.h"
#include "player/state/PlayerGameInfo.h"
#include "ui/RUITools.h"
#include "ui/ports/UIOnline.h"
#include "ui/text/UIFuntion.h"

QUORVI_COMPONENT(UIBaseMenu);
QUORVI_COMPONENT(UIMenuAttendance);
QUORVI_COMPONENT(UIMenuNotice);
QUORVI_COMPONENT(UIMenuIngameCampsiteButton);
QUORVI_COMPONENT(UIMenuShop);
QUORVI_COMPONENT(UIMenuAchievement);
QUORVI_COMPONENT(UIMenuGift);
QUORVI_COMPONENT(UIMenuADS);
QUORVI_COMPONENT(UIMenuBuffRouletteADS);
QUORVI_COMPONENT(UIMenuGoldDungeon);
QUORVI_COMPONENT(UIMenuLeague);
QUORVI_COMPONENT(UIMenuMiniGame);
QUORVI_COMPONENT(UIMenuUnconfirmedRewardBox);

using CorvaneDataManager::ToLocalize;

void UIBaseMenu::Describe(engine::Fields& fields) { fields.Add("m_objNew", m_objNew); }

void UIBaseMenu::SetActiveNewIcon(bool bActive) { RUITools::SetActive(m_objNew, bActive); }

void UIMenuShop::CheckNewIcon() { SetActiveNewIcon(ShopManager::Instance()->IsNewOpenShopItem()); }

void UIMenuAchievement::CheckNewIcon() { SetActiveNewIcon(QuestManager::Instance()->IsAchievementInfo()); }

void UIMenuGift::CheckNewIcon() { SetActiveNewIcon(PlayerGameInfo::Instance()->IsNewGiftItem()); }

void UIMenuADS::Describe(engine::Fields& fields) {
    UIBaseMenu::Describe(fields);
    fields.Add("m_spriteIcon", m_spriteIcon);
    fields.Add("m_labelRemainTime", m_labelRemainTime);
}

void UIMenuADS::SetInfo(const rtDataShop* shopItem) {
    // A null row leaves the icon as it was.
    if (shopItem) UIFuntion::ShowItemIcon(m_spriteIcon, shopItem->linkBuyItem.GetData());
}

void UIMenuADS::UpdateRewardRemainTime(engine::DateTime nextRewardTime) {
    const engine::Duration remaining = nextRewardTime - engine::TheWorld().GetClock().LocalNow();
    // The wait ends exactly at the given time: zero ticks left already shows the start text. The
    // flag changes only here, so IsADSWaitTime is as fresh as the last call.
    m_bADSWaitTime = remaining.ticks > 0;
    RUITools::SetLabelText(m_labelRemainTime, m_bADSWaitTime ? VelmorFuntion::FormatRemainTime(
                                                                   remaining, VelmorFuntion::kMinutesAndSeconds)
                                                             : ToLocalize("$strKey_UI_Ads_Start"));
}

void UIMenuGoldDungeon::Describe(engine::Fields& fields) {
    UIBaseMenu::Describe(fields);
    fields.Add("m_objGold", m_objGold);
    fields.Add("m_UIProgressBar", m_UIProgressBar);
    fields.Add("m_labelCount", m_labelCount);
}

void UIMenuGoldDungeon::SetInfo(int nPoint) {
    // Zero means that the threshold has not been read yet. Once a nonzero value is read, it is
    // kept for the life of the button.
    if (m_nGoldDungeonOpenPoint == 0) m_nGoldDungeonOpenPoint = CorvaneDataManager::TuningInt("GoldDungeonOpenPoint");
    RUITools::SetActive(m_objGold, nPoint >= m_nGoldDungeonOpenPoint);

    // The bar covers only the stretch from 90% of the threshold up to it. With a threshold of 1000
    // it starts at 900 and is 100 long, so 950 points show "50/100". At 1200 points the text is
    // capped at "100/100".
    const float fShownFrom = 0.9f * m_nGoldDungeonOpenPoint, fDone = nPoint - fShownFrom,
                fWay = m_nGoldDungeonOpenPoint - fShownFrom;
    RUITools::SetFillAmount(m_UIProgressBar, fDone, fWay);
    RUITools::SetLabelText(m_labelCount,
                           engine::Format("{0}/{1}", static_cast<int>(std::min(fDone, fWay)), static_cast<int>(fWay)));
}

void UIMenuLeague::Describe(engine::Fields& fields) {
    UIBaseMenu::Describe(fields);
    fields.Add("m_objActiveEffect", m_objActiveEffect);
    fields.Add("m_labelLeagueState", m_labelLeagueState);
    fields.Add("m_labelRemainTime", m_labelRemainTime);
}

void UIMenuLeague::OnCreated() {
    // The base call hides the badge. The rest is blanked here because CheckNewIcon leaves the
    // state text and the effect alone until the time zone is loaded.
    UIBaseMenu::OnCreated();
    RUITools::SetActive(m_objActiveEffect, false);
    RUITools::SetLabelText(m_labelLeagueState, "");
    RUITools::SetLabelText(m_labelRemainTime, "");
}

void UIMenuLeague::CheckNewIcon() {
    const TimeManager* clock = TimeManager::Instance();
    // Without a time zone the current time cannot be compared with the league's dates, so only the
    // countdown is cleared.
    if (!clock->IsLoadedTimeZone()) return RUITools::SetLabelText(m_labelRemainTime, "");

    const engine::Duration toStart = UIOnline::Get().GetLeagueStartDateTime() - clock->GetCurUtcTimeZone();
    const engine::Duration toEnd = UIOnline::Get().GetLeagueEndDateTime() - clock->GetCurUtcTimeZone();
    // The three states exclude each other: ahead, over, or running when neither holds. A league
    // that starts in 2 hours and ends in 26 counts down from 2 hours, then from 24 once it has
    // begun. At the exact end it is already over, and the countdown is blank.
    const bool bAhead = toStart.ticks > 0, bOver = !bAhead && toEnd.ticks <= 0;
    RUITools::SetLabelText(m_labelLeagueState, ToLocalize(bAhead  ? "$strKey_UI_Ready"
                                                          : bOver ? "$strKey_UI_End"
                                                                  : "$strKey_UI_Proceeding"));
    RUITools::SetLabelText(
        m_labelRemainTime,
        bOver ? "" : VelmorFuntion::FormatRemainTime(bAhead ? toStart : toEnd, VelmorFuntion::kDaysToSeconds));
    RUITools::SetActive(m_objActiveEffect, toStart.ticks < 0 && !bOver);
    // The badge marks a league that is still to come and goes out when it starts.
    SetActiveNewIcon(bAhead);
}

void UICountedMenu::Describe(engine::Fields& fields) {
    UIBaseMenu::Describe(fields);
    fields.Add("m_labelCount", m_labelCount);
}

void UIMenuMiniGame::SetMedalCount(double dCount) {
    RUITools::SetLabelText(m_labelCount, UIFuntion::GetMeasureString(dCount));
}

void UIMenuUnconfirmedRewardBox::SetInfo(int nCount) { RUITools::SetLabelText(m_labelCount, nCount); }
