/*
 * Runs gift lists and coupons against an embedded publisher that the fixture plays itself. A test
 * puts file bodies in files, starts a routine on the player and steps the driver until the reply
 * has been handled; asked keeps the names requested, in order. Results are read from the gift
 * list, the menus' messages or the saved state, often after ReloadPlayer to show what lasts.
 */
#include <map>

#include "PlayerFixture.h"
#include "data/server/ContentServer.h"

namespace {

class Gifts : public PlayerTest {
protected:
    Gifts() {
        ContentServer::Get().SetAddress("embedded://publisher");
        driver.GetWorld().GetHttp().Route("embedded://publisher/", [this](std::string_view name) {
            asked.emplace_back(name);
            // The lookup uses the stored copy because a map with std::string keys does not take a
            // string_view.
            const auto file = files.find(asked.back());
            return file == files.end() ? engine::HttpReply{404} : engine::HttpReply{200, file->second};
        });
    }

    /// A valid coupon "C" for 5 gems; a key among the extras takes the place of its own.
    static std::string Coupon(std::string_view extras = {}) {
        // Doubled braces stand for single ones in the format. The extras come last, so a repeated
        // key relies on the reader keeping the later value.
        return engine::Format(R"({{"coupon": "C", "google": 1, "item_index": 1003, "item_count": "5"{0}{1}}})",
                              extras.empty() ? "" : ", ", extras);
    }
    size_t GiftsIn(std::string file) {
        // The list is the player's own and outlives the call, so a file that is refused leaves the
        // count of the one before.
        files["corvanegift.json"] = std::move(file);
        player.StartRoutine(player.LoadGiftData());
        driver.Step(3);
        return player.GetGiftList().size();
    }
    std::string Redeem(const std::string& typed) {
        player.StartRoutine(coupons.RequestCouponData(typed));
        driver.Step(6);
        // However the request ends, the menus must not stay blocked.
        EXPECT_FALSE(menus.blocked);
        return engine::Join(menus.Take(), "|");
    }

    std::map<std::string, std::string> files;
    std::vector<std::string> asked;
    CouponManager coupons;
};

TEST_F(Gifts, OnlyThoseThatApplyAreKept) {
    // It is noon on 2 March 2026.
    const std::pair<const char*, bool> cases[] = {{"", true},
                                                  {R"("google": 0)", false},
                                                  {R"("unique": "guest")", true},
                                                  {R"("unique": "another")", false},
                                                  {R"("start_date": "20260301")", true},
                                                  {R"("start_date": "20260302")", false},
                                                  {R"("limite_date": "20260302")", true},
                                                  {R"("limite_date": "20260301")", false},
                                                  {R"("limite_date": "20261231")", true},
                                                  {R"("limite_date": "20270231")", false},
                                                  {R"("start_date": "2026")", false},
                                                  {R"("item_count": "lots")", false},
                                                  {R"("google": 0, "strparam": "league_L7_100")", true},
                                                  {R"("strparam": "league_L7_999")", false},
                                                  {R"("item_index": 424242)", false}};
    // The plain coupon after the gift under test is kept each time, and the 7 is skipped as no
    // gift. A count of 1 thus means that just the gift under test was dropped.
    for (const auto& [extras, kept] : cases)
        EXPECT_EQ(GiftsIn("[" + Coupon(extras) + ", 7, " + Coupon() + "]"), kept ? 2u : 1u) << extras;
}

TEST_F(Gifts, BadFileChangesNothingAndATakenGiftStaysAway) {
    const std::string file = "[" + Coupon() + "]";
    GiftsIn(file);
    EXPECT_EQ(GiftsIn("<html>"), 1u);
    EXPECT_EQ(GiftsIn("{}"), 1u);
    // The gift is marked as taken by its coupon number. The mark is saved, so the same file brings
    // nothing after the reload.
    player.SetRewardGiftItem(player.GetGiftList()[0].strCouponNumber);
    EXPECT_FALSE(player.IsNewGiftItem());
    ReloadPlayer();
    EXPECT_EQ(GiftsIn(file), 0u);
}

TEST_F(Gifts, BadFileStillLetsAGiftPastItsLastDayGo) {
    EXPECT_EQ(GiftsIn("[" + Coupon(R"("limite_date": "20260302")") + "]"), 1u);
    driver.GetWorld().GetClock().SetWallClock({2026, 3, 3, 0, 0, 1});
    EXPECT_EQ(GiftsIn("<html>"), 0u) << "the limit day ended at midnight";
}

TEST_F(Gifts, CouponIsGrantedOnceHoweverItIsAskedFor) {
    files["couponnamelink.json"] = R"({"m_listCouponNameLink": [{"strCouponLinkName": "HI", "strCouponName": "C"}]})";
    files["C.json"] = files["c.json"] = Coupon();
    const std::string used = "$strKey_UI_Coupon_Used_Description";
    // This request is started but not stepped, so it runs side by side with the one in Redeem.
    // Both lead to coupon C: one is granted and the other is told that it is used.
    player.StartRoutine(coupons.RequestCouponData("HI"));
    EXPECT_EQ(Redeem("C"), "reward 1003 x 5|" + used);
    ReloadPlayer();
    asked.clear();
    EXPECT_EQ(Redeem("HI"), used);
    EXPECT_EQ(Redeem("c"), used);
    // HI is answered without any request. For "c" the file is fetched first, and the coupon C
    // named in it is the one already used.
    EXPECT_THAT(asked, ElementsAre("c.json"));
    EXPECT_EQ(player.GetGem(), 5);
}

TEST_F(Gifts, GiftsBeyondTheLargestAmountStopThere) {
    const std::string huge = R"("item_index": 1002, "item_count": 1.7e308)";
    GiftsIn("[" + Coupon(huge) + ", " + Coupon(R"("coupon": "D", )" + huge) + "]");
    ASSERT_EQ(player.GetGiftList().size(), 2u);
    for (const char* number : {"C", "D"}) {
        // Two gifts of 1.7e308 add up to more than a double can hold, which would give infinity.
        // The gold must stop at the largest finite value and still be that after the reload.
        contents.OnRewardGiftItem(Row<rtDataItem>(kGold), 1.7e308);
        player.SetRewardGiftItem(number);
    }
    ReloadPlayer();
    EXPECT_EQ(player.GetGold(), std::numeric_limits<double>::max());
    EXPECT_THAT(Snapshot(), testing::Not(testing::HasSubstr("Infinity")));
}

TEST_F(Gifts, BadCouponIsExplainedAndChangesNothing) {
    // A link list of the wrong type does not stop the request, which goes on to C.json.
    files["couponnamelink.json"] = R"({"m_listCouponNameLink": 5})";
    const std::string before = Snapshot();
    for (const std::string& file :
         {std::string("<html>"), std::string("[]"), Coupon(R"("google": 0)"), Coupon(R"("item_index": 424242)"),
          Coupon(R"("item_index": "x")"), Coupon(R"("item_count": -5)"), Coupon(R"("item_count": "NaN")"),
          Coupon(R"("limite_date": "soon")"), Coupon(R"("limite_date": "20260301")")}) {
        files["C.json"] = file;
        EXPECT_EQ(Redeem("C"), "$strKey_UI_Coupon_Error_Unavailable") << file;
    }
    EXPECT_EQ(Redeem("../a?b#c"), "$strKey_UI_Coupon_Error_Network");
    // The slash, question mark and hash are percent-encoded, so typed text stays one file name and
    // cannot alter the path. No such file is served, hence the network message.
    EXPECT_EQ(asked.back(), "..%2Fa%3Fb%23c.json");
    EXPECT_EQ(Snapshot(), before);
}

}  // namespace
