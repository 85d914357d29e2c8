#pragma once

#include "data/serializers/SerializerJson.h"
#include "player/gifts/CouponManager.h"

class PlayerGameInfo;

/// The gifts of the content server that wait for this player.
class GiftManager : public SerializerJson {
public:
    static std::string CORVANE_GIFT_URL();

    /// Takes the gift file, an array, leaving out malformed gifts. False, with the list unchanged, for any other text.
    bool JsonDecode(std::string_view strDecoder) override;
    /// Drops the gifts that are for someone else, out of date or already taken.
    void SetInfo(const PlayerGameInfo* gameInfo);
    const std::vector<stCouponData>& GetGiftList() const { return m_listGiftData; }
    void UseGiftItem(const std::string& strCouponNumber);

private:
    std::vector<stCouponData> m_listGiftData;
};
