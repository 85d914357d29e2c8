/*
 * Keeps the gifts read from the content server and narrows them to one player. JsonDecode replaces
 * the whole list without looking at the player, so SetInfo has to follow each decode. UseGiftItem
 * then takes out single gifts as they are claimed.
 */
#include "player/gifts/GiftManager.h"

#include <algorithm>

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataItem.h"
#include "data/server/ContentServer.h"
#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "foundation/helpers/TextParsing.h"
#include "player/ports/OnlineServices.h"
#include "player/state/PlayerGameInfo.h"

namespace {

bool IsFor(const stCouponData& gift, const PlayerGameInfo& player) {
    // A gift of an item that our tables do not hold can be neither shown nor taken, and would only raise the badge.
    if (!CorvaneDataManager::Row<rtDataItem>(gift.nItemIndex)) return false;
    if (!gift.strUniqueID.empty() && gift.strUniqueID != player.GetUniqueID()) return false;
    if (player.IsUsedCouponNumber(gift.strCouponNumber) || !gift.IsWithinDates()) return false;
    std::vector<std::string> condition;
    // "league_L7_100" becomes "league", "L7" and "100", and the league check gets all the parts.
    VelmorFuntion::ParsingStringSpit(condition, gift.strParam, '_');
    // A league's prize goes by the league alone, whatever the store flag says.
    if (!condition.empty() && condition[0] == "league") return OnlineServices::Get().IsAbleLeagueReward(condition);
    // A condition that does not start with "league" has no say here. The flag must be exactly 1.
    return gift.nGoogle == 1;
}

}  // namespace

std::string GiftManager::CORVANE_GIFT_URL() { return ContentServer::Get().AddressOf("corvanegift.json"); }

bool GiftManager::JsonDecode(std::string_view strDecoder) {
    const auto gifts = engine::ParseJson(strDecoder);
    if (!gifts || !gifts->IsList()) {
        engine::LogWarning("The gift file is not a JSON array.");
        return false;
    }
    // Cleared only once the text has proved to be a list. An empty array is valid and empties the
    // list.
    m_listGiftData.clear();
    for (const engine::Value& element : gifts->AsList())
        if (auto gift = stCouponData::FromJson(element)) m_listGiftData.push_back(std::move(*gift));
    return true;
}

void GiftManager::SetInfo(const PlayerGameInfo* gameInfo) {
    // A dropped gift comes back only with the next decode.
    std::erase_if(m_listGiftData, [gameInfo](const stCouponData& gift) { return !IsFor(gift, *gameInfo); });
}

void GiftManager::UseGiftItem(const std::string& strCouponNumber) {
    const auto found = std::ranges::find(m_listGiftData, strCouponNumber, &stCouponData::strCouponNumber);
    if (found != m_listGiftData.end()) m_listGiftData.erase(found);
}
