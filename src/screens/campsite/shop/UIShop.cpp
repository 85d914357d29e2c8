#include "screens/campsite/shop/UIShop.h"

#include <algorithm>

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataShop.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "player/economy/ShopManager.h"
#include "player/state/PlayerGameInfo.h"
#include "screens/campsite/shop/UIShopItem.h"
#include "ui/RUITools.h"
#include "ui/text/UIFuntion.h"

using namespace RUITools;

namespace {

bool IsOnSale(const rtDataShop& offer, const PlayerGameInfo& gameInfo) {
    if (offer.m_ShopMarketID != SMI_All && offer.m_ShopMarketID != gameInfo.GetShopMarketID()) return false;
    if (gameInfo.GetPlayerLevel() < offer.m_NeedAcountLevel && !offer.m_ShowShopItemByNeedAcountLevel) return false;
    if (!offer.m_ShopMarketProductID.empty()) return false;
    return offer.m_BuyLimitedCount == 0 ||
           ShopManager::Instance()->GetShopBuyItemTotalCount(offer.Index) < offer.m_BuyLimitedCount;
}

}  // namespace

QUORVI_COMPONENT(UIShopItemList);

QUORVI_COMPONENT(UIShopContents);

void UIShopContents::Describe(engine::Fields& fields) {
    UIListItemBase::Describe(fields);
    fields.Add("m_spriteTitleL", m_spriteTitleL);
    fields.Add("m_spriteTitleR", m_spriteTitleR);
    fields.Add("m_spriteBG", m_spriteBG);
    fields.Add("m_labelTitleName", m_labelTitleName);
    fields.Add("m_listShopItem", m_listShopItem);
}

int UIShopContents::SetInfo(SHOP_CATEGORY_TYPE eCategory, const std::vector<const rtDataShop*>& offers,
                            int nAccountLevel, const CorvaneEventListenerShopItemDataIntParam& buyEvent) {
    GetNode().SetName(engine::ToText(eCategory));
    for (engine::Sprite* half : {m_spriteTitleL, m_spriteTitleR})
        SetSprite(half, eCategory == SCT_EquipGacha ? "Title_Back_Purple"
                        : eCategory == SCT_Gem      ? "Title_Back_Blue"
                                                    : "Title_Back_Red");
    SetLabelText(m_labelTitleName, UIFuntion::GetShopCategoryType(eCategory));
    m_listShopItem->FillAll<UIShopItem>(offers.size(), [&](UIShopItem& tile, int i) {
        tile.OnBuyItemEvent = buyEvent;
        tile.SetInfo(offers[i], nAccountLevel);
    });
    const int nLineHeight = m_listShopItem->m_nItemHeight;
    const int nExtra =
        std::max(0, static_cast<int>(offers.size()) - 1) / m_listShopItem->m_nHorizontalCount * nLineHeight;
    m_spriteBG->SetHeight(nLineHeight + nExtra + 30);
    return nExtra;
}

QUORVI_COMPONENT(UIShopList);

void UIShopList::UpdateList(const PlayerGameInfo& gameInfo) {
    constexpr SHOP_CATEGORY_TYPE kCategories[] = {SCT_SpecialPriceGoods, SCT_EquipGacha, SCT_Gem};
    int y = 0;
    FillAll<UIShopContents>(std::size(kCategories), [&](UIShopContents& group, int i) {
        std::vector<const rtDataShop*> offers;
        for (const rtDataShop* offer : CorvaneDataManager::Rows<rtDataShop>())
            if (offer->m_ShopCategoryType == kCategories[i] && IsOnSale(*offer, gameInfo)) offers.push_back(offer);
        const auto shownAt = [this](const rtDataShop* offer) {
            return std::ranges::find(m_listShownOffer, offer->Index) - m_listShownOffer.begin();
        };
        for (const rtDataShop* offer : offers)
            if (shownAt(offer) == std::ssize(m_listShownOffer)) m_listShownOffer.push_back(offer->Index);
        std::ranges::stable_sort(offers, {}, shownAt);
        const int nExtra = group.SetInfo(kCategories[i], offers, gameInfo.GetPlayerLevel(), OnShopItemBuyEvent);
        SetActive(&group, !offers.empty());
        group.SetLocalPosition({0, y, 0});
        if (!offers.empty()) y -= m_nItemHeight + nExtra;
    });
    InitScrollView();
}

QUORVI_COMPONENT(UIShop);

void UIShop::Describe(engine::Fields& fields) {
    UIPopUp::Describe(fields);
    fields.Add("m_ShopList", m_ShopList);
}

void UIShop::SetInfo(PlayerGameInfo* gameInfo) {
    m_getPlayerGameInfo = gameInfo;
    RefreshInfo();
}

void UIShop::RefreshInfo() {
    if (m_getPlayerGameInfo) m_ShopList->UpdateList(*m_getPlayerGameInfo);
}
