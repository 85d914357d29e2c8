/*
 * Sends custom events for gem use and the best survival day to AnalyticsService, and adds up play
 * time. StartPlayTime has to come first, since UpdatePlayTime does nothing until then; each update
 * adds the time since the last one.
 */
#include "online/analytics/AnalyticsManager.h"

#include "engine/core/Format.h"
#include "online/analytics/AnalyticsService.h"
#include "online/social/SocialManager.h"
#include "player/state/PlayerGameInfo.h"

QUORVI_COMPONENT(AnalyticsManager);

using engine::TheWorld;
using engine::Value;

namespace {

const std::string& Platform() { return TheWorld().GetDevice().operatingSystem; }

std::string UserText() {
    const std::string& strDevice = TheWorld().GetDevice().id;
    // Existing makes no manager, so logging does not bring one into being; without a signed-in
    // profile the device id alone is the user.
    const SocialManager* social = SocialManager::Existing();
    if (!social || !social->IsSocialAuthenticated()) return strDevice;
    const ServiceProfile& profile = *social->GetMyProfile();
    return engine::Format("Google_{0}[{1}]({2})", profile.id, profile.userName, strDevice);
}

}  // namespace

void AnalyticsManager::GemUseLog(GEM_USE_TYPE useType, int nCount, int nShopIndex) {
    Value values(Value::Map{{"Platform", Platform()}, {"UseCount", nCount}});
    // Only shop purchases carry the index, so the 0 from the overload below is never sent.
    if (useType == GUT_Shop) values.Set("ShopIndex", nShopIndex);
    TheWorld().Get<AnalyticsService>().CustomEvent(engine::EnumName(useType), values);
}

void AnalyticsManager::GemUseLog(GAMEITEM_TYPE eType, int nCount) {
    // Every type but GAT_POTION is logged as GUT_BuyHollyBullet.
    GemUseLog(eType == GAT_POTION ? GUT_BuyPotion : GUT_BuyHollyBullet, nCount, 0);
}

void AnalyticsManager::BestSurvivalDayLog(const GameData& gameData) {
    const Value values(Value::Map{{"User", UserText()},
                                  {"UniqueID", PlayerGameInfo::Instance()->GetUniqueID()},
                                  {"Platform", Platform()},
                                  {"Best Sruvvival Day", gameData.m_nSurvivalStageBestLiveDay},
                                  {"Rebirth Count", gameData.m_nRebirthCount},
                                  {"Full Play Time(Minute)", gameData.m_GamePlayTime.TotalMinutes()}});
    TheWorld().Get<AnalyticsService>().CustomEvent("BestSurvivalDay", values);
}

void AnalyticsManager::StartPlayTime() {
    // A second call leaves the first start mark alone.
    if (!std::exchange(m_bStartCheckPlayTime, true)) m_CheckPlayTime = TheWorld().GetClock().UtcNow();
}

void AnalyticsManager::UpdatePlayTime() {
    if (!m_bStartCheckPlayTime) return;
    // In UTC and never backwards, so that a change of the clocks takes no played time away.
    const engine::DateTime now = TheWorld().GetClock().UtcNow();
    // The mark moves to now even when the clock went back: from 100 to 90 adds 0, and the next
    // update at 95 adds 5.
    m_PlayTime = m_PlayTime + std::max(now - std::exchange(m_CheckPlayTime, now), engine::Duration());
}
