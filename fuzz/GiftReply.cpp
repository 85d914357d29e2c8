// The content server's gift file, and the dates and conditions of each gift that it gives.

#include "data/server/ContentServer.h"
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
        VelmorFuntion::ParsingStringSpit(gift.strParam, '_');
    }
    return 0;
}
