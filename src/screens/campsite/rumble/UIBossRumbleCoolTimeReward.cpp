/*
 * Works out how long a chest still waits and what skipping that wait costs, and fills two popups:
 * one offers the choices for a chest, the other lists what it gave. ChestWait::Of is computed
 * afresh from the chest record on each frame, so passing time and watched videos show without
 * another SetInfo. The choices popup reports its buttons through listeners and changes nothing in
 * the chest itself but the video count.
 */
#include "screens/campsite/rumble/UIBossRumbleCoolTimeReward.h"

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataItem.h"
#include "data/records/rtDataShop.h"
#include "data/time/TimeManager.h"
#include "engine/core/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "online/ads/AdsManager.h"
#include "player/economy/ContentsManager.h"
#include "player/formulas/Formulas.h"
#include "player/records/ItemRecords.h"
#include "screens/battle/VideoOffer.h"
#include "screens/battle/rumble/UIBossRumbleResultList.h"
#include "screens/campsite/CampsiteViews.h"
#include "ui/RUITools.h"
#include "ui/controls/UIButtonEffect.h"
#include "ui/text/UIFuntion.h"

using namespace RUITools;
using CorvaneDataManager::ToLocalize;

// If a box took 180 minutes and a video cut 30, one video would leave 150. Started 60 minutes ago,
// the chest would have 90 left, and with a price step of 60 minutes that makes trunc(1.5) + 1 = 2
// steps to pay.
ChestWait ChestWait::Of(const COpenCoolTimeItemInfo& chest, const rtDataRandomBox& box) {
    const double dShortened =
        static_cast<double>(chest.m_nADSViewCount) * CorvaneDataManager::TuningInt("BossRumblerADSCoolTime");
    engine::Duration remain = engine::Duration::FromMinutes(box.m_OpenCoolTime - dShortened);
    // Until the unlocking starts, the wait stands still at its full length less the videos;
    // afterwards it runs down against the UTC clock.
    if (chest.m_bOpenStart) remain = chest.m_OpenStartTime + remain - TimeManager::Instance()->GetCurUtcTimeZone();
    // The added 1 charges for a step already begun, so with steps of 60 minutes, 59 left cost one
    // step and 60 cost two. The lower bound of 0 keeps an overdue chest at one step instead of a
    // negative price.
    const double dSpans =
        std::trunc(std::max(0.0, remain.TotalMinutes()) / CorvaneDataManager::Tuning("BossRumblerGemPerTime")) + 1;
    // A chest that was never started is not openable, however far videos have cut its wait. At
    // exactly zero it still waits.
    return {remain, chest.m_bOpenStart && remain.ticks < 0,
            SaturatedInt(dSpans * CorvaneDataManager::Tuning("BossRumblerGemPerTimeCost"))};
}

QUORVI_COMPONENT(UIBossRumbleCoolTimeRewardCheck);

void UIBossRumbleCoolTimeRewardCheck::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_spriteIcon", m_spriteIcon);
    fields.Add("m_labelRemainTime", m_labelRemainTime);
    fields.Add("m_labelDescription", m_labelDescription);
    fields.Add("m_labelCostImmediately", m_labelCostImmediately);
    fields.Add("m_labelCostADS", m_labelCostADS);
    fields.Add("m_objUnlock", m_objUnlock);
    fields.Add("m_objOpen", m_objOpen);
    fields.Add("m_objOpenImmediately", m_objOpenImmediately);
    fields.Add("m_objADS", m_objADS);
    fields.Add("m_btnADSEffect", m_btnADSEffect);
    fields.Operation("OnClickUnLock", &UIBossRumbleCoolTimeRewardCheck::OnClickUnLock);
    fields.Operation("OnClickOpen", &UIBossRumbleCoolTimeRewardCheck::OnClickOpen);
    fields.Operation("OnClickImmediately", &UIBossRumbleCoolTimeRewardCheck::OnClickImmediately);
    fields.Operation("OnClickADS", &UIBossRumbleCoolTimeRewardCheck::OnClickADS);
}

// The four listeners share one type, so the compiler does not notice swapped arguments.
void UIBossRumbleCoolTimeRewardCheck::SetEvent(CorvaneEventListener unlockEvent,
                                               CorvaneEventListener openImmediatelyEvent,
                                               CorvaneEventListener adsFinishEvent, CorvaneEventListener openEvent) {
    OnCoolTimeRewardUnlockEvent = std::move(unlockEvent);
    OnCoolTimeRewardOpenImmedialtyEvent = std::move(openImmediatelyEvent);
    OnCoolTimeRewardADSFinishEvent = std::move(adsFinishEvent);
    OnCoolTimeRewardOpenEvent = std::move(openEvent);
}

// Needs both a chest and its box, as the chest is read at once and OnFrame reads the two together.
void UIBossRumbleCoolTimeRewardCheck::SetInfo(std::shared_ptr<COpenCoolTimeItemInfo> chest, const rtDataRandomBox* box,
                                              bool bAnotherOpened) {
    m_CoolTimeItemInfo = std::move(chest);
    m_dataRewardItem = box;
    m_bAnotherOpened = bAnotherOpened;
    const bool bStarted = m_CoolTimeItemInfo->m_bOpenStart;
    const double dVideoMinutes = CorvaneDataManager::Tuning("BossRumblerADSCoolTime");
    UIFuntion::ShowItemIcon(m_spriteIcon, box);
    SetLabelText(m_labelCostADS, engine::Format("-{0}{1}", dVideoMinutes, ToLocalize("$strKey_UI_Minute")));
    // The chest's own start is tested first, because bAnotherOpened is also true when this chest
    // is the one unlocking.
    SetLabelText(m_labelDescription, bStarted ? ToLocalize("$strKey_UI_BossRumble_OpenWaitDescription", dVideoMinutes)
                                     : bAnotherOpened ? ToLocalize("$strKey_UI_BossRumble_OpenAnotherDescription")
                                                      : ToLocalize("$strKey_UI_BossRumble_OpenCheckDescription"));
    // Only one chest unlocks at a time, so the choice is missing while any is under way.
    SetActive(m_objUnlock, !bAnotherOpened && !bStarted);
    // It moves aside only for a started chest, the one case in which OnFrame also shows the video
    // button.
    m_objOpenImmediately->SetLocalPosition({bStarted ? -100 : 0, 0, 0});
    // Greyed while the gems are short, as a tap then asks the player to the shop instead.
    if (auto* button = m_objOpenImmediately->Get<engine::Button>())
        button->SetRefusal([this] {
            // The price is worked out at each test, since it falls while the chest waits.
            return m_CoolTimeItemInfo && m_dataRewardItem &&
                   !ContentsManager::Instance()->OnCheckGoods(
                       GT_GEM, ChestWait::Of(*m_CoolTimeItemInfo, *m_dataRewardItem).m_nTimeCost, false);
        });
    AdsManager::Instance()->ForceCheckAds();
    OnFrame();
}

void UIBossRumbleCoolTimeRewardCheck::OnFrame() {
    // Frames may come before SetInfo has given the popup a chest.
    if (!m_CoolTimeItemInfo) return;
    const ChestWait wait = ChestWait::Of(*m_CoolTimeItemInfo, *m_dataRewardItem);
    const bool bStarted = m_CoolTimeItemInfo->m_bOpenStart;
    SetLabelText(m_labelRemainTime, wait.m_bOpenAble ? "OPEN" : ClockText(wait.m_remainTime));
    SetLabelText(m_labelCostImmediately, wait.m_nTimeCost);
    SetActive(m_objOpen, wait.m_bOpenAble);
    SetActive(m_labelDescription, !wait.m_bOpenAble);
    // A ready chest shows just the open button. A started one shows gems and video, and an
    // unstarted one shows gems if another chest is unlocking, or else only the unlock button from
    // SetInfo.
    SetActive(m_objOpenImmediately, !wait.m_bOpenAble && (bStarted || m_bAnotherOpened));
    SetActive(m_objADS, !wait.m_bOpenAble && bStarted);
    m_btnADSEffect->SetEnable(AdsManager::Instance()->IsShowableAds());
}

void UIBossRumbleCoolTimeRewardCheck::Answer(const CorvaneEventListener& listener) {
    // The listener runs while the popup is still open.
    listener();
    Close();
}

// Unlike the other choices this leaves the popup open, so the player sees the shortened wait and
// may watch again.
void UIBossRumbleCoolTimeRewardCheck::OnClickADS() {
    AdsManager& ads = *AdsManager::Instance();
    if (ads.IsShowADS() || !ads.IsShowableAds()) return;
    // The callback keeps its own chest and listener, so the video counts for the chest it was
    // started for even if the popup is filled with another meanwhile.
    ads.ShowAds(nullptr,
                {this, [chest = m_CoolTimeItemInfo, finished = OnCoolTimeRewardADSFinishEvent](const rtDataShop*, int) {
                     // The count goes up before finished() is called, because the slot's listener
                     // saves the player's data and the save must include this video.
                     ++chest->m_nADSViewCount;
                     VideoOffer::ReportWatched();
                     finished();
                 }});
}

QUORVI_COMPONENT(UIBossRumbleCoolTimeReward);

void UIBossRumbleCoolTimeReward::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_RewardResultList", m_RewardResultList);
    fields.Add("m_labelDescription", m_labelDescription);
}

void UIBossRumbleCoolTimeReward::SetInfo(const ItemRecordList& listReward, std::string_view strDescriptionKey) {
    // The description label is optional, the result list is not.
    if (m_labelDescription) m_labelDescription->SetKey(strDescriptionKey);
    m_RewardResultList->SetInfo(listReward);
}
