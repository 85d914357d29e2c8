/*
 * Builds the shop from the offer records, one group per category, each placed under the one
 * before. UpdateList picks the offers on sale, orders them by when they were first shown, and
 * passes them to the group, whose SetInfo fills the tiles and answers how much extra height it
 * takes. m_listShownOffer carries the order from one update to the next and only grows, so
 * sold-out offers still count for the layout. The purchase listener is copied into the tiles at
 * each update, so Init has to come first.
 */
#include "screens/campsite/shop/UIShop.h"

#include <algorithm>

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataShop.h"
#include "engine/collision/Collider.h"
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

// An offer has to pass every test. One above the player's level is dropped unless its record asks
// to be shown anyway, and one with a market product ID is not listed. A limit of 0 means no limit;
// with a limit of 3 the offer stays after two purchases and goes after the third.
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
    fields.Add("m_boxCollider", m_boxCollider);
    fields.Add("m_labelTitleName", m_labelTitleName);
    fields.Add("m_listShopItem", m_listShopItem);
}

int UIShopContents::SetInfo(SHOP_CATEGORY_TYPE eCategory, const std::vector<const rtDataShop*>& offers, int nCreated,
                            bool bLastCreatedShown, int nAccountLevel,
                            const CorvaneEventListenerShopItemDataIntParam& buyEvent) {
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
    const int nLineHeight = m_listShopItem->m_nItemHeight, nColumns = m_listShopItem->m_nHorizontalCount;
    // The back is as tall as every tile the group ever made would need, sold-out ones too, and the drag area stands
    // 22 beyond it at either end, around the middle of those lines.
    const int nMoreLines = std::max(0, nCreated - 1) / nColumns;
    // With lines of 100, three columns and 7 tiles made, nMoreLines is 6 / 3 = 2: the back is 330
    // tall, the collider 374, and its centre lies at -100. The max above matters for a group with
    // no tiles and a single column, which would otherwise count minus one line.
    const int nBackHeight = nLineHeight + nMoreLines * nLineHeight + 30;
    m_spriteBG->SetHeight(nBackHeight);
    if (m_boxCollider) {
        engine::Vec3 size = m_boxCollider->GetSize();
        size.y = static_cast<float>(nBackHeight + 44);
        m_boxCollider->SetSize(size);
        m_boxCollider->SetCenter({0, -0.5f * static_cast<float>(nLineHeight * nMoreLines), 0});
    }
    // The next group follows where the next tile would go: past the last tile shown when the group's last tile is
    // hidden, on its line when it is shown.
    const int nShown = static_cast<int>(offers.size());
    if (nShown == 0) return 0;
    // With three columns and three tiles shown, the answer is 2 / 3 = 0 lines if the last tile
    // made is among them, but 3 / 3 = 1 line if it is hidden.
    return (bLastCreatedShown ? nShown - 1 : nShown) / nColumns * nLineHeight;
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
            // An offer not yet listed gets the list's size as its place, which the loop below uses
            // as the sign to append it. By the time of the sort each offer has a real place.
            return std::ranges::find(m_listShownOffer, offer->Index) - m_listShownOffer.begin();
        };
        for (const rtDataShop* offer : offers)
            if (shownAt(offer) == std::ssize(m_listShownOffer)) m_listShownOffer.push_back(offer->Index);
        std::ranges::stable_sort(offers, {}, shownAt);
        // The tiles the group ever made, in the order it made them; a group that never made one was never made.
        std::vector<int> created;
        // The list mixes the indexes of all categories, so each group picks out its own.
        for (const int index : m_listShownOffer)
            if (const rtDataShop* offer = CorvaneDataManager::Row<rtDataShop>(index);
                offer && offer->m_ShopCategoryType == kCategories[i])
                created.push_back(index);
        // After the sort the last offer is the latest one made that is still on sale. With 7, 4
        // and 9 made and 9 sold out, 4 is compared with 9 and the answer is false.
        const bool bLastCreatedShown = !offers.empty() && !created.empty() && offers.back()->Index == created.back();
        const int nExtra = group.SetInfo(kCategories[i], offers, static_cast<int>(created.size()), bLastCreatedShown,
                                         gameInfo.GetPlayerLevel(), OnShopItemBuyEvent);
        SetActive(&group, !offers.empty());
        // y carries over from group to group, so they have to be filled from top to bottom. With
        // an item height of 300 and an extra of 100, the next group stands 400 lower.
        group.SetLocalPosition({0, y, 0});
        // A group that was made keeps its place even with nothing left in it.
        if (!created.empty()) y -= m_nItemHeight + nExtra;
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
    // A language change may arrive before SetInfo has given a player; there is nothing to draw
    // then.
    if (m_getPlayerGameInfo) m_ShopList->UpdateList(*m_getPlayerGameInfo);
}
