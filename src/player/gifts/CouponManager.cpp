/*
 * Fetches a coupon file by name, checks it and gives its item to the player. RequestCouponData
 * turns the entered name into a coupon number through a link table, refuses a number already used
 * and downloads the file. Unless the request is for a gift, the outcome reaches OnCouponResult,
 * which tests it again, adds the item and records the number as used. The screen block opened at
 * the start is closed on each way out.
 */
#include "player/gifts/CouponManager.h"

#include <cmath>

#include "data/CorvaneDataManager.h"
#include "data/server/ContentServer.h"
#include "engine/core/Log.h"
#include "engine/platform/Json.h"
#include "player/economy/GoodsText.h"
#include "player/ports/PlayerMenus.h"
#include "player/state/PlayerGameInfo.h"

using CorvaneDataManager::ToLocalize;

namespace {

/// Both dates of a coupon take effect when the day that they name is over.
std::optional<engine::DateTime> EndOfDay(std::string_view date) {
    // Year, month and day are read from the first eight characters, and what follows is ignored.
    // The 8th of a month gives midnight at the start of the 9th. A part that is not a number is
    // read as 0.
    if (date.size() < 8) return std::nullopt;
    const auto field = [date](size_t from, size_t size) {
        return engine::ParseInt(date.substr(from, size)).value_or(0);
    };
    const auto day = engine::DateTime::FromFields(field(0, 4), field(4, 2), field(6, 2));
    return day ? std::optional(*day + engine::Duration::FromDays(1)) : std::nullopt;
}

void Tell(std::string_view titleKey, std::string_view textKey) {
    PlayerMenus::Get().OpenOKBox(ToLocalize(titleKey), ToLocalize(textKey), ToLocalize("$strKey_UI_OK"));
}

void TellUsed() { Tell("$strKey_UI_Information", "$strKey_UI_Coupon_Used_Description"); }

engine::HttpRequest Fetch(std::string_view name) {
    return engine::TheWorld().GetHttp().Get(CouponManager::CORVANE_COUPON_URL(name));
}

}  // namespace

std::optional<stCouponData> stCouponData::FromJson(const engine::Value& object) {
    if (!object.IsMap()) return std::nullopt;
    stCouponData coupon;
    JsonCoder json = JsonCoder::Reading(object);
    try {
        json.Field("unique", coupon.strUniqueID);
        json.Field("titlename", coupon.strTitleName);
        json.Field("description", coupon.strDescription);
        json.Field("google", coupon.nGoogle);
        json.Field("apple", coupon.nApple);
        json.Field("onestore", coupon.nOnestore);
        json.Field("test", coupon.nTest);
        json.Field("coupon", coupon.strCouponNumber);
        json.Field("item_index", coupon.nItemIndex);
        json.Field("item_count", coupon.dItemCount);
        json.Field("start_date", coupon.strStartDate);
        json.Field("limite_date", coupon.strLimiteDate);
        json.Field("strparam", coupon.strParam);
    } catch (const engine::DataError&) {
        return std::nullopt;
    }
    // A negative, endless or undefined count rejects the whole coupon here, since the count later
    // goes to AddItem as it stands.
    return std::isfinite(coupon.dItemCount) && coupon.dItemCount >= 0 ? std::optional(coupon) : std::nullopt;
}

bool stCouponData::IsWithinDates() const {
    const engine::DateTime now = engine::TheWorld().GetClock().LocalNow();
    // An empty date is replaced by the present moment and so passes its own comparison, while one
    // that cannot be read has no value and fails the coupon. With a start on the 8th and a limit
    // on the 10th, the coupon holds from the midnight that begins the 9th to the one that begins
    // the 11th, both included.
    const auto start = strStartDate.empty() ? now : EndOfDay(strStartDate);
    const auto limit = strLimiteDate.empty() ? now : EndOfDay(strLimiteDate);
    return start && limit && *start <= now && now <= *limit;
}

void CouponNameLink::CouponNameLinkInfo::JsonFields(JsonCoder& json) {
    json.Field("strCouponLinkName", strCouponLinkName);
    json.Field("strCouponName", strCouponName);
}

CouponNameLink CouponNameLink::FromJson(std::string_view text) {
    CouponNameLink table;
    try {
        SerializerJson::GetJsonObjectValue(engine::ParseJson(text).value_or(engine::Value()), "m_listCouponNameLink",
                                           table.m_listCouponNameLink);
    } catch (const engine::DataError&) {
        // An empty table is a usable result: names then pass through unchanged, and the next
        // request downloads the table again.
        return {};
    }
    return table;
}

// Names must match exactly, and the first link wins. A name without a link comes back as it is, so
// a coupon's own number can be entered too.
std::string CouponNameLink::GetCouponNameLink(const std::string& strCouponName) const {
    for (const CouponNameLinkInfo& link : m_listCouponNameLink)
        if (link.strCouponLinkName == strCouponName) return link.strCouponName;
    return strCouponName;
}

std::string CouponManager::CORVANE_COUPON_URL(std::string_view strCouponNumber) {
    return ContentServer::Get().AddressOf(engine::Format("{0}.json", strCouponNumber));
}

// The text is taken by value because the routine goes on after its waits, when the caller's string
// may be gone.
engine::Routine CouponManager::RequestCouponData(std::string strCouponNumber, bool bGift) {
    PlayerMenus::Get().OpenScreenBlock();
    // Downloaded until it holds at least one link, then kept. A failed download does not end the
    // request, which goes on with the name as entered.
    if (m_couponNameLink.m_listCouponNameLink.empty()) {
        const engine::HttpRequest names = Fetch("couponnamelink");
        co_await engine::Finished(names);
        if (!names.Failed()) m_couponNameLink = CouponNameLink::FromJson(names.Body());
    }
    const std::string number = m_couponNameLink.GetCouponNameLink(strCouponNumber);
    if (PlayerGameInfo::Instance()->IsUsedCouponNumber(number)) {
        TellUsed();
        PlayerMenus::Get().CloseScreenBlock();
        co_return;
    }

    m_couponStatus = REQ_COUPON;
    const engine::HttpRequest request = Fetch(number);
    co_await engine::Finished(request);
    stCouponData coupon;
    // The state is kept twice: the manager's copy follows the request, and the coupon's copy
    // travels with it to OnCouponResult, which tells a network failure by it.
    coupon.couponState = m_couponStatus = request.Failed() ? ERROR_COUPON : RES_COUPON;
    if (request.Failed()) {
        engine::LogWarning("Patch Fail ({0})", request.Error());
        OnCouponResult(coupon);
    } else {
        OnRecvCouponData(coupon, request.Body(), bGift);
    }
}

void CouponManager::OnRecvCouponData(const stCouponData& couponData, std::string_view strCouponData, bool bGift) {
    // A file that cannot be read is a coupon for no store.
    const engine::Value file = engine::ParseJson(strCouponData).value_or(engine::Value());
    stCouponData coupon = stCouponData::FromJson(file).value_or(stCouponData());
    // The coupon read from the file is a new object that knows nothing of the request, so the
    // state has to be carried over.
    coupon.couponState = couponData.couponState;
    if (bGift) {
        PlayerMenus::Get().CloseScreenBlock();
    } else {
        OnCouponResult(coupon);
    }
    m_couponStatus = COMPLETE_COUPON;
}

void CouponManager::OnCouponResult(const stCouponData& c) {
    // Closed ahead of the tests, so that none of the returns below can leave the screen blocked.
    PlayerMenus::Get().CloseScreenBlock();
    if (c.couponState == ERROR_COUPON) return Tell("$strKey_UI_Warning", "$strKey_UI_Coupon_Error_Network");
    const rtDataItem* item = CorvaneDataManager::Row<rtDataItem>(c.nItemIndex);
    // Of the store fields only nGoogle decides here, and it must be exactly 1. The item is tested
    // for null before it is used further down; an unknown index counts as unavailable.
    if (c.nGoogle != 1 || !item || !c.IsWithinDates())
        return Tell("$strKey_UI_Warning", "$strKey_UI_Coupon_Error_Unavailable");
    // Another spelling of the name, or a second request under way, gets past the test before the download.
    PlayerGameInfo& player = *PlayerGameInfo::Instance();
    if (player.IsUsedCouponNumber(c.strCouponNumber)) return TellUsed();

    ContentsManager::Instance()->AddItem(item, c.dItemCount);
    ContentsManager::Congratulate(*item, c.dItemCount, "$strKey_UI_Coupon_RewardResult_Description",
                                  UIFuntion::GetMeasureString(c.dItemCount));
    // Nothing waits between the test for a used number and this line, so another request on the
    // same thread cannot come between them and finds the number recorded. What is stored is the
    // number inside the file, so the test before the download recognises the coupon only if the
    // file is named by that number.
    player.SetUseCouponNumber(c.strCouponNumber);
}
