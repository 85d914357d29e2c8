#include "screens/campsite/shop/UIShop.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "data/CorvaneDataManager.h"
#include "data/records/rtDataShop.h"
#include "engine/scene/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "foundation/helpers/GlobalFuntion.h"
#include "player/economy/ShopManager.h"
#include "player/items/ItemInfo.h"
#include "player/state/PlayerGameInfo.h"
#include "screens/campsite/shop/UIShopItem.h"
#include "ui/RUITools.h"
#include "ui/hud/UIGetItem.h"
#include "ui/popups/PopUpManager.h"
#include "ui/root/UIManager.h"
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
    // The back is as tall as every tile the group ever made would need, sold-out ones too.
    m_spriteBG->SetHeight(nLineHeight + std::max(0, nCreated - 1) / nColumns * nLineHeight + 30);
    // The next group follows where the next tile would go: past the last tile shown when the group's last tile is
    // hidden, on its line when it is shown.
    const int nShown = static_cast<int>(offers.size());
    if (nShown == 0) return 0;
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
            return std::ranges::find(m_listShownOffer, offer->Index) - m_listShownOffer.begin();
        };
        for (const rtDataShop* offer : offers)
            if (shownAt(offer) == std::ssize(m_listShownOffer)) m_listShownOffer.push_back(offer->Index);
        std::ranges::stable_sort(offers, {}, shownAt);
        // The tiles the group ever made, in the order it made them; a group that never made one was never made.
        std::vector<int> created;
        for (const int index : m_listShownOffer)
            if (const rtDataShop* offer = CorvaneDataManager::Row<rtDataShop>(index);
                offer && offer->m_ShopCategoryType == kCategories[i])
                created.push_back(index);
        const bool bLastCreatedShown = !offers.empty() && !created.empty() && offers.back()->Index == created.back();
        const int nExtra = group.SetInfo(kCategories[i], offers, static_cast<int>(created.size()), bLastCreatedShown,
                                         gameInfo.GetPlayerLevel(), OnShopItemBuyEvent);
        SetActive(&group, !offers.empty());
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
    fields.Add("m_UIGetItemManager", m_UIGetItemManager);
}

void UIShop::Init(CorvaneEventListenerShopItemDataIntParam buyEvent) {
    OnShopItemBuyEvent = std::move(buyEvent);
    m_ShopList->OnShopItemBuyEvent = {this, &UIShop::OnBuyItem};
}

// The listener grants at once; what it brought is seen by the goods that rose. It also fills the list again, which
// may move the tile, so the icons set out from where the tile was seen.
void UIShop::OnBuyItem(const rtDataShop* shopItemData, int nCount) {
    constexpr GOODS_TYPE kCounted[] = {GT_GOLD, GT_GEM, GT_TOKEN, GT_MEDAL};
    const PlayerGameInfo* player = PlayerGameInfo::Instance();
    std::vector<double> before;
    for (const GOODS_TYPE eType : kCounted) before.push_back(player ? player->GetGoodsCount(eType) : 0);
    const engine::Node* tile =
        shopItemData ? m_ShopList->GetNode().FindDescendant(engine::ToText(shopItemData->Index)) : nullptr;
    const engine::Node* ware = tile ? tile->FindDescendant("Ware") : nullptr;
    const std::optional<engine::Vec3> vFrom = ware ? std::optional(ware->Position()) : std::nullopt;
    const engine::Handle<UIShop> self(this);
    OnShopItemBuyEvent(shopItemData, nCount);
    if (!self || !player || !vFrom) return;
    for (size_t i = 0; i < std::size(kCounted); ++i) {
        const double dGain = player->GetGoodsCount(kCounted[i]) - before[i];
        if (dGain > 0) FlyToCounter(*vFrom, kCounted[i], dGain);
    }
}

void UIShop::FlyToCounter(const engine::Vec3& vFrom, GOODS_TYPE eType, double dGain) {
    const UIManager* root = UIManager::Instance();
    const auto goods = PlayerGameInfo::Instance()->GetItemGoods(eType);
    if (!root || !m_UIGetItemManager || !goods) return;
    const engine::Vec3 vCounter = root->GetGoodsPosition(eType);
    // Goods without a counter on the bar have nowhere to go.
    if (vCounter == engine::Vec3(0)) return;
    stGetItemEffect effect;
    effect.itemData = goods->GetItemData();
    effect.vStart = vFrom;
    effect.vEnd = GlobalFuntion::CalcFollowPosition(root->m_UICamera, m_PopupCamera, vCounter);
    effect.nImageSizeW = 56;
    effect.fDelayTime = 0.3f;
    effect.bHard = true;
    effect.strEffectName = eType == GT_GOLD ? "FX_UI_gold" : "";
    effect.strArriveSoundName = eType == GT_GOLD ? "FX_getgold" : "FX_getitem";
    // More icons for more, as a battle's rewards fly: one for each power of ten, from one to five.
    const int nIcons = std::clamp(static_cast<int>(std::log10(std::max(dGain, 1.0))), 1, 5);
    StartRoutine(FlyWhenSeen(std::move(effect), nIcons));
}

// The purchase's notice lies over the shop first; the icons set out once the shop is on top again.
engine::Routine UIShop::FlyWhenSeen(stGetItemEffect effect, int nIcons) {
    co_await engine::Until([this] {
        const PopUpManager* popups = PopUpManager::Instance();
        return popups && !popups->GetOpenUIMessage() && popups->GetTopPopUpUI() == this;
    });
    m_UIGetItemManager->AddGetItem(std::move(effect), nIcons, true);
}

void UIShop::SetInfo(PlayerGameInfo* gameInfo) {
    m_getPlayerGameInfo = gameInfo;
    RefreshInfo();
}

void UIShop::RefreshInfo() {
    if (m_getPlayerGameInfo) m_ShopList->UpdateList(*m_getPlayerGameInfo);
}
