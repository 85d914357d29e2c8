// The content server's replies to a typed coupon: the table of coupon names, and the coupon's own file.

#include <cmath>

#include "data/server/ContentServer.h"
#include "engine/platform/Json.h"
#include "player/economy/GoodsText.h"
#include "player/gifts/CouponManager.h"
#include "support/FuzzInput.h"

// The empty input is held for its constructor, which opens the shared world before the server is
// asked. Only the table of names is seeded.
std::vector<engine::Bytes> fuzz::MadeSeeds() {
    const fuzz::Input world(nullptr, 0);
    return {ContentServer::Answer("couponnamelink.json").body};
}

// The same bytes are read as both kinds of reply, so an input needs no mark of its kind.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Input input(data, size);
    const CouponNameLink names = CouponNameLink::FromJson(input.Bytes());
    for (const auto& link : names.m_listCouponNameLink) names.GetCouponNameLink(link.strCouponLinkName);

    // Text that is not JSON becomes a default value, so the coupon reader still runs on it.
    const engine::Value file = engine::ParseJson(input.Bytes()).value_or(engine::Value());
    if (const auto coupon = stCouponData::FromJson(file)) {
        // Infinity would pass the second test alone.
        fuzz::Expect(std::isfinite(coupon->dItemCount) && coupon->dItemCount >= 0, "a coupon grants a real count");
        coupon->IsWithinDates();
        UIFuntion::GetMeasureString(coupon->dItemCount);
    }
    return 0;
}
