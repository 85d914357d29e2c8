// The content server's gift file, and the dates and conditions of each gift that it gives.

#include "data/server/ContentServer.h"
#include "engine/core/Text.h"
#include "foundation/helpers/TextParsing.h"
#include "player/gifts/GiftManager.h"
#include "support/FuzzInput.h"

std::vector<engine::Bytes> fuzz::MadeSeeds() {
    const fuzz::Input world(nullptr, 0);
    return {ContentServer::Answer("corvanegift.json").body};
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzz::Input input(data, size);
    GiftManager gifts;
    gifts.JsonDecode(input.Bytes());
    for (const stCouponData& gift : gifts.GetGiftList()) {
        fuzz::Expect(gift.dItemCount >= 0, "no gift takes items away");
        gift.IsWithinDates();
        // A league's prize names the league and the score that it asks for.
        std::vector<std::string> condition;
        VelmorFuntion::ParsingStringSpit(condition, gift.strParam, '_');
        if (condition.size() > 2 && condition[0] == "league") engine::ParseInt(condition[2]);
    }
    return 0;
}
