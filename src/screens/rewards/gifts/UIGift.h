#pragma once

#include "engine/widgets/Sprite.h"
#include "foundation/CorvaneEventListener.h"
#include "player/gifts/CouponManager.h"
#include "ui/lists/UIListBase.h"
#include "ui/lists/UIListItemBase.h"
#include "ui/popups/UIPopUp.h"

class PlayerGameInfo;
class rtDataItem;

class UIGiftItem : public UIListItemBase {
public:
    void Describe(engine::Fields& fields) override;
    void SetEvent(CorvaneEventListenerStringParam rewardEvent) { OnGiftRewardEvent = std::move(rewardEvent); }
    void SetInfo(const stCouponData& couponData, const rtDataItem* itemData);
    void OnClickReward();

private:
    stCouponData m_CouponData;
    engine::Handle<engine::Label> m_labelTitle, m_labelDescription, m_labelRewardCount;
    engine::Handle<engine::Sprite> m_spriteRewardIcon;
    CorvaneEventListenerStringParam OnGiftRewardEvent;
};

/// One row for each gift whose item is known.
class UIGiftList : public UIListBase {
public:
    void Describe(engine::Fields& fields) override;
    void UpdateList(std::vector<stCouponData> listGift, const CorvaneEventListenerStringParam& rewardEvent);

private:
    engine::Handle<engine::Node> m_objEmpty;
};

/// The gifts that wait for the player.
class UIGift : public UIPopUp {
public:
    void Describe(engine::Fields& fields) override;
    UI_ID GetPopUIID() const override { return UI_GIFT; }
    /// The listener gets the coupon number; it grants that gift and takes it off the player's list.
    void SetEvent(CorvaneEventListenerStringParam giftRewardEvent) { OnGiftRewardEvent = std::move(giftRewardEvent); }
    void SetInfo(PlayerGameInfo* gameInfo);

private:
    void SetUseGiftItem(const std::string& strCouponNumber);

    engine::Handle<PlayerGameInfo> m_getGameInfo;
    engine::Handle<UIGiftList> m_GiftList;
    CorvaneEventListenerStringParam OnGiftRewardEvent;
};
