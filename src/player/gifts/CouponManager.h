#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"

namespace engine {
class Value;
}

class JsonCoder;
struct stCouponData;

/// The names that players may type in place of coupon numbers.
class CouponNameLink {
public:
    struct CouponNameLinkInfo {
        void JsonFields(JsonCoder& json);

        std::string strCouponLinkName;
        std::string strCouponName;
    };

    /// Empty when the text is not the server's table.
    static CouponNameLink FromJson(std::string_view text);
    /// The number that the name stands for; a text that is no name stands for itself.
    std::string GetCouponNameLink(const std::string& strCouponName) const;

    std::vector<CouponNameLinkInfo> m_listCouponNameLink;
};

/// Redeems a typed coupon: fetches its file from the content server, tests it and grants its item once.
class CouponManager {
public:
    enum COUPON_STATUS { UNKNOWN, REQ_COUPON, RES_COUPON, COMPLETE_COUPON, ERROR_COUPON, DONE_COUPO };

    /// The address of a coupon's file. The number is escaped, so that it cannot lead anywhere else.
    static std::string CORVANE_COUPON_URL(std::string_view strCouponNumber);

    /// Blocks the screen until the player is told the outcome. Start it on the component that owns this manager.
    engine::Routine RequestCouponData(std::string strCouponNumber, bool bGift = false);
    void OnRecvCouponData(const stCouponData& couponData, std::string_view strCouponData, bool bGift);
    void OnCouponResult(const stCouponData& c);

    void setCouponStatus(COUPON_STATUS status) { m_couponStatus = status; }
    COUPON_STATUS getCouponStatus() const { return m_couponStatus; }

private:
    CouponNameLink m_couponNameLink;
    COUPON_STATUS m_couponStatus = UNKNOWN;
};

/// One gift or coupon, as the content server describes it.
struct stCouponData {
    /// Nothing when the value is no object, holds a number that is none, or gives a negative count.
    static std::optional<stCouponData> FromJson(const engine::Value& object);
    /// From the day after the start date to the end of the limit date, by the device's clock. False for a bad date.
    bool IsWithinDates() const;

    /// When not empty, the only player that a gift is for.
    std::string strUniqueID;
    /// These two are shown as they are written.
    std::string strTitleName, strDescription;
    /// Only the first of the store flags is tested.
    int nGoogle = 0, nApple = 0, nOnestore = 0, nTest = 0;
    std::string strCouponNumber;
    int nItemIndex = 0;
    double dItemCount = 0;
    /// "yyyyMMdd", or empty.
    std::string strStartDate, strLimiteDate;
    /// A further condition of a gift, such as "league_L7_100".
    std::string strParam;
    CouponManager::COUPON_STATUS couponState = CouponManager::UNKNOWN;
};
