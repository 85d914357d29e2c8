/*
 * Buys from the shop as a player would and compares tiles, messages and balances with the shop's
 * table rows. A test edits those rows and sets the goods, opens the shop from the hub, scrolls to
 * an offer by its index and buys it in the detail popup. Crates lead on to a screen of cards that
 * are dealt and then turned. Other tests measure where groups, tiles, cards and labels stand, and
 * the last ones inspect the screens in each hub language.
 */
#include "SpendingTest.h"
#include "engine/collision/Collider.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Inspection.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Rects.h"
#include "player/economy/ShopManager.h"
#include "player/items/EquipItemInfo.h"
#include "screens/campsite/shop/UIGacha.h"
#include "screens/campsite/shop/UIShop.h"
#include "screens/campsite/shop/UIShopItem.h"
#include "ui/hud/UIGetItem.h"

namespace {

using CorvaneDataManager::ToLocalize;
using testing::ElementsAre;

// Indices of rtDataShop rows, which also name the tiles: offer 9104 is "Tiles/9104". The sums
// below rest on their prices: kAutoSkill costs 300 gold, kMedals 100 gems, kCrate 30 gems, and
// kGemsForGold gives 25 gems for 20,000 gold.
constexpr int kAutoSkill = 9100, kGameSpeed = 9101, kMedals = 9104, kCrate = 9200, kCart = 9201, kGemsForGold = 9301;

class Shop : public SpendingTest {
protected:
    void OpenShop() {
        EnterCampsite();
        driver.Tap("Hub/Store");
        driver.Wait(0.5f);
    }
    // Drags the list up by 300 at most eight times until the tile can be tapped. CanTap is asked
    // instead of Find because a tile may exist outside the visible part of the list. The wait
    // after a drag lets the list come to rest, so the tap does not miss a moving tile.
    void Choose(int offer) {
        const std::string tile = engine::Format("Tiles/{0}", offer);
        driver.Wait(0.5f);
        for (int i = 0; i < 8 && !driver.CanTap(tile); ++i) {
            driver.Drag({0, 0}, {0, 300}, 1);
            driver.Wait(1.5f);
        }
        driver.Tap(tile);
    }
    // The buy button is tapped twice, so each balance checked after it also shows that the second
    // tap charged nothing.
    void Buy(int offer) {
        Choose(offer);
        DoubleTap("UI_ShopDetailItemInfo/Buy");
    }
    void ExpectGemsShort() {
        ExpectMessage(ToLocalize("$strKey_UI_Shop_Buy_Error_Description", ToLocalize("$strKey_jewel_1")));
    }
    /// Leaves whatever announces the purchase.
    void BackToShop() {
        for (int i = 0; i < 4 && PopUpManager::Instance()->GetTopPopUpUI()->GetPopUIID() != UI_SHOP; ++i) {
            driver.Wait(2);
            // Asked again after the two seconds, because an announcement may have closed by itself
            // meanwhile; Back would then close the shop.
            if (PopUpManager::Instance()->GetTopPopUpUI()->GetPopUIID() != UI_SHOP) PressBack();
            driver.Wait(0.5f);
        }
    }
    static bool IsOpened(const engine::Node& card) { return card.Get<UIGachaListItem>()->IsOpen(); }
    engine::Node& Card(int index) { return driver.WaitFor(engine::Format("Card{0}", index), 5); }
    // Adds up the pieces over the whole equipment table, because a crate's prize is not known
    // beforehand.
    double Pieces() const {
        double count = 0;
        for (const rtDataEquip* piece : CorvaneDataManager::Rows<rtDataEquip>())
            count += player.GetItemCount(piece->Index);
        return count;
    }
    static int Bought(int offer) { return ShopManager::Instance()->GetShopBuyItemTotalCount(offer); }
    // Inspects the shop, four detail popups and the cards before and after turning. The box has to
    // cost no more than 5000 gems, and those are set while the shop is closed, so the first
    // inspections show the player's own balance.
    void InspectShopAndCards(const std::string& record, int box) {
        const auto inspect = [&](const std::string& name) { InEveryHubLanguage([&] { Inspect(name + record); }); };
        OpenShop();
        inspect("shop-");
        for (const int offer : {9102, 9103, kCart, 9303}) {
            Choose(offer);
            inspect(engine::Format("offer-{0}-", offer));
            PressBack();
            driver.Wait(0.5f);
        }
        driver.Tap("UI_Shop/Close");
        driver.WaitUntilGone("UI_Shop", 1);
        SetGoods(GT_GEM, 5000);
        driver.Tap("Hub/Store");
        Buy(box);
        driver.WaitFor("OpenAll");
        inspect("gacha-dealt-");
        driver.Tap("OpenAll");
        driver.WaitFor("Again");
        inspect("gacha-open-");
    }
};

TEST_F(Shop, ListsOnlyWhatIsOnSaleHere) {
    // Each of the three edited rows gets its own reason to stay out: a market product, a market
    // other than the player's, and a level that is too low with showing it early turned off. The
    // edits come before OpenShop, which builds the list.
    EditRow<rtDataShop>(kAutoSkill).m_ShopMarketProductID = "for.money";
    EditRow<rtDataShop>(kMedals).m_ShopMarketID = static_cast<SHOP_MARKET_ID>(player.GetShopMarketID() + 1);
    EditRow<rtDataShop>(9102).m_ShowShopItemByNeedAcountLevel = false;
    OpenShop();
    for (const int offer : {kAutoSkill, kMedals, 9102, 9000, 9010, 9030})
        EXPECT_FALSE(driver.Find(engine::Format("Tiles/{0}", offer))) << offer;
    EXPECT_THAT((std::array{TextOf("9101/Level"), TextOf("9201/WareCount"), TextOf("9303/Amount")}),
                ElementsAre("Lv. 8", ToLocalize("$strKey_UI_Shop_Count", 10), "2,000,000,000"));
    EXPECT_TRUE(driver.Find("9101/Tag"));
    EXPECT_FALSE(driver.Find("9200/Tag") || driver.Find("9200/Locked"));
    driver.Tap("UI_Shop/Close");
    driver.WaitUntilGone("UI_Shop", 1);
}

TEST_F(Shop, AnOfferThatComesOnSaleLaterJoinsTheEndOfItsGroup) {
    constexpr int kCharm = 9102;
    EditRow<rtDataShop>(kCharm).m_ShowShopItemByNeedAcountLevel = false;
    // One level above the player's, so the single level gained below is just enough to bring the
    // offer in.
    EditRow<rtDataShop>(kCharm).m_NeedAcountLevel = player.GetPlayerLevel() + 1;
    OpenShop();
    EXPECT_FALSE(driver.Find(engine::Format("Tiles/{0}", kCharm)));
    player.GetGameData()->m_PlayerInfo.m_nPlayerLevel += 1;
    PopUpManager::Instance()->GetPopUpUI<UIShop>(UI_SHOP)->RefreshInfo();
    driver.Wait(0.1f);
    // In reading order the group is 9100, 9101, 9103, 9104, 9105 and then the newcomer, not in table order.
    const auto place = [&](int offer) {
        const engine::Vec3 at = driver.Find(engine::Format("Tiles/{0}", offer))->LocalPosition();
        return std::pair(-at.y, at.x);
    };
    for (const int offer : {9100, 9101, 9103, 9104, 9105}) EXPECT_LT(place(offer), place(kCharm)) << offer;
}

// 10,000 - 100 = 9,900 after a double tap, and 50 medals more. Both are read after the reload, so
// the purchase has to be in the save as well.
TEST_F(Shop, ChargesThePriceShownOnceAndSavesIt) {
    SetGoods(GT_GEM, 10000);
    const double medals = player.GetMedal();
    OpenShop();
    Choose(kMedals);
    EXPECT_EQ(TextOf("UI_ShopDetailItemInfo/Amount"), "100");
    DoubleTap("UI_ShopDetailItemInfo/Buy");
    ReloadPlayer();
    EXPECT_EQ(player.GetGem(), 9900);
    EXPECT_EQ(player.GetMedal(), medals + 50);
}

TEST_F(Shop, RefusalsAndSecondThoughtsChangeNothing) {
    // One gem short of the price, the nearest case that must be refused.
    SetGoods(GT_GEM, 99);
    OpenShop();
    Buy(kMedals);
    ExpectGemsShort();
    EXPECT_EQ(player.GetGem(), 99);

    SetGoods(GT_GEM, 300);
    // With 300 gems the player can pay, so the message has to be about level 8. After that the
    // popup is left once by its button and once by the back key; the second Back closes the shop
    // itself.
    Buy(kGameSpeed);
    ExpectMessage(ToLocalize("$strKey_UI_Shop_LevelLimite_Description", ToLocalize("$strKey_gamespeed_1"), 8));
    Choose(kMedals);
    driver.Tap("UI_ShopDetailItemInfo/Close");
    Choose(kMedals);
    PressBack();
    driver.Wait(0.5f);
    PressBack();
    driver.WaitUntilGone("UI_Shop", 1);
    EXPECT_EQ(player.GetGem(), 300);
    EXPECT_EQ(Bought(kGameSpeed) + Bought(kMedals), 0);
}

TEST_F(Shop, WhatWouldBeRefusedIsGreyBeforeTheTapAndTheTapSaysWhy) {
    const auto isGrey = [&](std::string_view control) {
        return driver.Find(control)->Get<engine::Button>()->Target()->emphasis.unavailable;
    };
    SetGoods(GT_GOLD, 300);
    SetGoods(GT_GEM, 6);
    OpenShop();
    driver.Wait(0.1f);
    // Gold pays the first; 6 gems pay neither the medals (100) nor the crate (30); the second needs level 8.
    const std::pair<int, bool> tiles[] = {{kAutoSkill, false}, {kMedals, true}, {kCrate, true}, {kGameSpeed, true}};
    for (const auto& [offer, grey] : tiles) EXPECT_EQ(isGrey(engine::Format("Tiles/{0}", offer)), grey) << offer;
    Inspect("shop-6-gems");

    Choose(kMedals);
    driver.Wait(0.5f);
    EXPECT_TRUE(isGrey("UI_ShopDetailItemInfo/Buy"));
    Inspect("medals-6-gems");
    driver.Tap("UI_ShopDetailItemInfo/Buy");
    ExpectGemsShort();
    EXPECT_EQ(player.GetGem(), 6);

    // The goods change while the shop is open. The tile has to lose its grey without a call to
    // RefreshInfo.
    SetGoods(GT_GEM, 100);
    driver.Wait(0.1f);
    EXPECT_FALSE(isGrey(engine::Format("Tiles/{0}", kMedals)));
}

TEST_F(Shop, ASoldOutOfferGoesAndItsGroupWithTheLast) {
    // The rest of the group moves to another category, so that kAutoSkill stands alone and its
    // sale empties the group.
    for (const int offer : {9101, 9102, 9103, kMedals, 9105}) EditRow<rtDataShop>(offer).m_ShopCategoryType = SCT_Etc;
    SetGoods(GT_GOLD, 1000);
    OpenShop();
    Buy(kAutoSkill);
    EXPECT_EQ(player.GetGoodsCount(GT_GOLD), 700);
    EXPECT_FALSE(driver.Find("SCT_SpecialPriceGoods"));
    // The emptied group still keeps its line of the list (364 high), so the next one stays below it.
    EXPECT_NEAR(driver.WaitFor("SCT_EquipGacha").LocalPosition().y, -364, 1);
}

TEST_F(Shop, AGroupKeepsTheBackOfEveryTileItMadeAndTheNextGroupFollowsWhereItsNextTileWouldGo) {
    for (const int offer : {9103, kMedals}) EditRow<rtDataShop>(offer).m_ShopCategoryType = SCT_Etc;
    // With a limit of one and no level needed, a single purchase takes the last tile of the group
    // away. The two rows moved above leave 9100, 9101, 9102 and 9105.
    EditRow<rtDataShop>(9105).m_BuyLimitedCount = 1;
    EditRow<rtDataShop>(9105).m_NeedAcountLevel = 0;
    SetGoods(GT_GOLD, 1000);
    SetGoods(GT_GEM, 100);
    OpenShop();
    // Four offers in three columns: two lines of 264 under a back of 264 + 264 + 30, and the list's 364 for the
    // group's first line. Once the last one made is sold out, the next group stays where a fifth tile would start a
    // line; with two of the four left, it goes where a third would stand, on the first line. The back stays.
    const std::pair<int, float> steps[] = {{0, -364 - 264}, {9105, -364 - 264}, {kAutoSkill, -364}};
    for (const auto& [sold, nextY] : steps) {
        if (sold != 0) {
            Buy(sold);
            BackToShop();
            EXPECT_FALSE(driver.Find(engine::Format("Tiles/{0}", sold))) << sold;
        }
        EXPECT_EQ(driver.WaitFor("SCT_SpecialPriceGoods/Back").Get<engine::Sprite>()->Height(), 558) << sold;
        EXPECT_NEAR(driver.WaitFor("SCT_EquipGacha").LocalPosition().y, nextY, 1) << sold;
        Inspect(engine::Format("shop-sold-{0}", sold));
    }
}

TEST_F(Shop, AGroupIsAHandleThatDragsTheListAndReachesPastItsBack) {
    for (const int offer : {9101, 9103, kMedals}) EditRow<rtDataShop>(offer).m_ShopCategoryType = SCT_Etc;
    OpenShop();
    const engine::Node& group = driver.WaitFor("SCT_SpecialPriceGoods", 0);
    // Gives the height of the touch area and its middle. Without a collider the pair is (0, 1),
    // which equals neither expected value, so the comparison fails instead of using a null
    // pointer.
    const auto area = [&] {
        const engine::BoxCollider* box = group.Get<engine::BoxCollider>();
        return box ? std::pair(box->GetSize().y, box->Center().y) : std::pair(0.0f, 1.0f);
    };
    // Three offers in three columns: one line of 264, a back of 264 + 30, and 22 more at either end. A fourth offer
    // starts a second line: one line taller, and the area's middle moves down by half a line.
    EXPECT_EQ(area(), std::pair(338.0f, 0.0f));
    EditRow<rtDataShop>(9101).m_ShopCategoryType = SCT_SpecialPriceGoods;
    PopUpManager::Instance()->GetPopUpUI<UIShop>(UI_SHOP)->RefreshInfo();
    driver.Wait(0.5f);
    EXPECT_EQ(area(), std::pair(602.0f, -132.0f));

    // Above the tiles, under the top of the back, a touch takes hold of the group, and dragging it moves the list.
    EXPECT_TRUE(driver.CanTap("SCT_SpecialPriceGoods"));
    // The group's origin is the middle of its first line. Tiles end 264 / 2 = 132 above it and the
    // back at 132 + 15 = 147, so 145 falls in the strip between them.
    const engine::Vec2 hold = driver.PositionOf(group) + engine::Vec2(0, 145);
    const float before = driver.PositionOf(group).y;
    driver.Press(hold);
    // Ten moves of 20 drag the list by 200. They go in small steps so that the list can follow the
    // finger; 30 either way is allowed.
    for (int i = 1; i <= 10; ++i) driver.MoveTo(hold + engine::Vec2(0, 20.0f * static_cast<float>(i)));
    EXPECT_NEAR(driver.PositionOf(group).y - before, 200, 30);
    driver.Release();
}

TEST_F(Shop, AnOfferAtTheEndCanBeBoughtUpToItsLimit) {
    SetGoods(GT_GOLD, 100000);
    SetGoods(GT_GEM, 0);
    OpenShop();
    // Three purchases take 3 * 20,000 of the 100,000 gold and give 3 * 25 = 75 gems. The tile is
    // then gone although gold is left, so it is the limit that ends the sale.
    for (int i = 0; i < 3; ++i) {
        Buy(kGemsForGold);
        BackToShop();
    }
    EXPECT_EQ(player.GetGoodsCount(GT_GOLD), 40000);
    EXPECT_EQ(player.GetGem(), 75);
    EXPECT_FALSE(driver.Find("Tiles/9301"));
}

// The shop only shows and reports: the purchase is granted by its listener, and nothing sets out from the tile.
TEST_F(Shop, APurchaseIsGrantedAndNothingFliesFromTheShop) {
    SetGoods(GT_GOLD, 100000);
    SetGoods(GT_GEM, 0);
    OpenShop();
    // Counts icons that are both in an active part of the scene and active themselves, so idle
    // ones kept for later use do not count.
    const auto flying = [&] {
        int icons = 0;
        for (const UIGetItem* icon : engine::TheWorld().FindAllInScene<UIGetItem>())
            if (icon->GetNode().IsActiveInHierarchy() && icon->IsActive()) ++icons;
        return icons;
    };
    int seen = 0;
    // Looks after each single frame and keeps the highest count, because an icon might be gone
    // again by the end. It runs before and after the return to the shop, as icons could set out at
    // either time.
    const auto watch = [&] {
        for (int frames = 0; frames < 60; ++frames) {
            driver.Step();
            seen = std::max(seen, flying());
        }
    };
    Buy(kGemsForGold);
    watch();
    BackToShop();
    watch();
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(player.GetGem(), 25);
}

TEST_F(Shop, CardsAreDealtInCentredLinesAndTurnedOnlyThen) {
    // Five cards make two lines, one of two and one of three, which shows that each is centred by
    // itself. The 30 gems pay for exactly one crate.
    EditRow<rtDataRandomBox>(40001).m_GachaCount = {5};
    SetGoods(GT_GEM, 30);
    OpenShop();
    Buy(kCrate);
    // This tap comes while the cards are still being dealt and must not turn one; "OpenAll"
    // appears when the deal is done.
    driver.TapAt(driver.PositionOf(Card(0)));
    driver.WaitFor("UI_Gacha/OpenAll");
    const engine::Vec2 places[] = {{-100, 242}, {100, 242}, {200, 482}, {0, 482}, {-200, 482}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(Card(i).LocalPosition().x, places[i].x, 1) << i;
        EXPECT_NEAR(Card(i).LocalPosition().y, places[i].y, 1) << i;
        EXPECT_FALSE(IsOpened(Card(i)));
    }
    driver.Tap(Card(3));
    EXPECT_TRUE(IsOpened(Card(3)) && !IsOpened(Card(2)));
    driver.Tap("OpenAll");
    driver.WaitFor("Again/OneMore");
    EXPECT_TRUE(IsOpened(Card(0)) && IsOpened(Card(4)));

    EXPECT_TRUE(driver.Find("Again/OneMore")->Get<engine::Button>()->Target()->emphasis.unavailable);
    driver.Tap("Again/OneMore");
    ExpectGemsShort();
    driver.Tap("Again/Leave");
    driver.WaitUntilGone("UI_Gacha", 1);
    EXPECT_EQ(player.GetGem(), 0);
}

TEST_F(Shop, OneMoreCostsThePriceShownAndTheBackKeyLosesNothing) {
    SetGoods(GT_GEM, 200);
    const double pieces = Pieces();
    OpenShop();
    Buy(kCrate);
    driver.WaitFor("OpenAll");
    // The crate holds one card, so turning it is enough to bring up "Again".
    driver.Tap(Card(0));
    driver.WaitFor("Again");
    EXPECT_EQ(TextOf("OneMore/Amount"), "30");
    // Two crates at 30 gems each: 200 - 60 = 140, although the button is tapped twice. The new
    // card lies face down again.
    DoubleTap("Again/OneMore");
    EXPECT_EQ(player.GetGem(), 140);
    EXPECT_FALSE(IsOpened(Card(0)));

    // Back leaves with the second card unturned. Its piece is still granted, as the count at the
    // end shows.
    PressBack();
    driver.WaitUntilGone("UI_Gacha", 1);
    // Two crates are bought already, so a limit of 3 makes the next one the last. The screen then
    // ends with "OK" and offers no further crate.
    EditRow<rtDataShop>(kCrate).m_BuyLimitedCount = 3;
    Buy(kCrate);
    driver.Tap("OpenAll", 5);
    driver.WaitFor("UI_Gacha/OK");
    EXPECT_FALSE(driver.Find("Again"));
    driver.Tap("UI_Gacha/OK");
    driver.WaitUntilGone("UI_Gacha", 1);
    ReloadPlayer();
    // Three crates in all: 200 - 3 * 30 = 110 gems and three pieces more.
    EXPECT_EQ(player.GetGem(), 110);
    EXPECT_EQ(Pieces(), pieces + 3);
}

/// The words that a node's label covers, in the space of another node.
engine::Rect WordsOf(const engine::Node& node, const engine::Node& space) {
    const engine::Label& label = *node.Get<engine::Label>();
    // The text's corners go through world space into the other node's space, so labels under
    // different parents can be compared.
    return engine::Around(label.TextRect(),
                          [&](const engine::Vec3& point) { return engine::Vec2(space.ToLocal(node.ToWorld(point))); });
}

// A locked ware shows the level that opens it and how many it holds: their lines stand apart, never touching.
TEST_F(Shop, ALockedWaresLevelStandsClearOfItsCount) {
    OpenShop();
    InEveryHubLanguage([&] {
        int locked = 0;
        for (const UIShopItem* tile : driver.Find("UI_Shop")->GetAllBelow<UIShopItem>()) {
            const engine::Node& node = tile->GetNode();
            const engine::Node* shade = node.FindChild("Locked");
            const engine::Node* level = shade ? shade->FindChild("Level") : nullptr;
            // Tiles without a lock, or with a hidden one, have no level line to compare.
            if (!level || !level->IsActiveInHierarchy()) continue;
            ++locked;
            const engine::Rect lock = WordsOf(*level, node), count = WordsOf(*node.FindChild("WareCount"), node);
            // The level's box is widened by 4 on each side, so lines that merely come close to
            // touching fail too.
            const engine::Rect near =
                engine::Between(engine::Lowest(lock) - engine::Vec2(4), engine::Highest(lock) + engine::Vec2(4));
            EXPECT_TRUE(engine::IsEmpty(engine::Intersection(near, count)))
                << node.Name() << ": " << level->Get<engine::Label>()->PlainText() << " by "
                << node.FindChild("WareCount")->Get<engine::Label>()->PlainText();
        }
        // Without a locked tile the loop would check nothing and still pass.
        EXPECT_GT(locked, 0);
    });
}

// The new player opens the crate with its single card, the late one below opens kCart, whose tile
// shows a count of 10.
TEST_F(Shop, ANewPlayersShopAndCardsFitEveryLanguage) { InspectShopAndCards("new", kCrate); }

TEST_F(Shop, ALatePlayersShopAndCardsFitEveryLanguage) {
    StartLateGame();
    InspectShopAndCards("late", kCart);
}

}  // namespace
