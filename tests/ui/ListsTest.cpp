/*
 * Tests scrolling lists, paged views and item slots through taps, drags and the places of what is
 * shown. NumberList is a small list whose rows show their own index, so a test can find a row by
 * its text. Lists::Make builds one on a fresh screen, after which a test sets nCount and calls
 * ShowRows to fill it.
 */
#include <gtest/gtest.h>

#include "support/TestScreen.h"
#include "support/TestTables.h"
#include "ui/lists/PageScrollView.h"
#include "ui/lists/UIItem.h"
#include "ui/lists/UIListBase.h"

using engine::Vec3;

namespace {

/// Shows the numbers from 0 on.
struct NumberList : UIListBase {
    // Fills the rows in view from nStartIndex on. It reads nCount, which therefore has to be set
    // before rows are shown or refreshed. The dot after the number keeps #1. from being the
    // beginning of #10. as well.
    void UpdateDragList(int nStartIndex) override {
        FillWindow<UIListItemBase>(nStartIndex, nCount, [](UIListItemBase& row, int i) {
            row.m_NameLabel->SetText(engine::Format("#{0}.", i));
        });
    }
    // Counts confirmations, which come from a double tap and not from a single one.
    void SelectItem() override { ++nConfirmed; }

    int nCount = 0, nConfirmed = 0;
};

QUORVI_COMPONENT(NumberList);

struct Lists : testing::Test {
    // Puts the movement and further fields into the screen's text and answers the list after Init.
    // It has no rows yet, and the row it copies is inactive, so the template itself is not seen.
    static NumberList& Make(std::string_view movement, std::string_view fields) {
        constexpr std::string_view kList = R"(
- {name: Chosen, at: [0, 400], Label: {}}
- {name: Row, active: false, Label: {size: [40, 40], fontSize: 10}, Button: {}, UIListItemBase: {m_NameLabel: .}}
- name: List
  Panel: {clip: [200, 300]}
  UIScrollViewOptimize: {movement: MOVEMENT}
  NumberList: {m_ScrollView: ., m_ScrollViewItems: Rows, m_ItemTemplate: Row, m_SelectItemLabel: Chosen, FIELDS}
  children: [{name: Rows, at: [-80, 130]}])";
        const std::string yaml = engine::ReplaceAll(engine::ReplaceAll(kList, "MOVEMENT", movement), "FIELDS", fields);
        auto& list = PartOf<NumberList>(SpawnScreen(yaml), "List");
        list.Init();
        return list;
    }

    engine::Driver driver{TestSettings()};
};

TEST_F(Lists, LayRowsOutInAGrid) {
    // Rows are 40 by 40. With three across, the fourth starts a new line at (0, -40); with two
    // down, the third starts a new column at (40, 0). A width given in the fields replaces the
    // row's own, so the steps become 50.
    const std::tuple<const char*, const char*, std::vector<engine::Vec2>> cases[] = {
        {"Vertical", "m_nHorizontalCount: 3", {{0, 0}, {40, 0}, {80, 0}, {0, -40}, {40, -40}}},
        {"Horizontal", "m_nVerticalCount: 2", {{0, 0}, {0, -40}, {40, 0}, {40, -40}}},
        {"Horizontal", "m_nItemWidth: 50", {{0, 0}, {50, 0}, {100, 0}}}};
    for (const auto& [movement, fields, places] : cases) {
        NumberList& list = Make(movement, fields);
        // Carried over from call to call: CreateItem moves them on to the next place.
        int nIndex = 0, x = 0, y = 0;
        for (const engine::Vec2& place : places)
            EXPECT_EQ(list.CreateItem("", nIndex, x, y)->GetLocalPosition(), Vec3(place, 0)) << fields;
    }
}

TEST_F(Lists, TenThousandRowsNeedOnlyAWindowAndLeaveNoGapWhileGliding) {
    NumberList& list = Make("Vertical", "m_nItemHeight: 40");
    // The assignment is made before the call, so the count is already right when the rows are
    // filled.
    list.ShowRows(list.nCount = 10000);
    const engine::Panel& panel = *list.m_ScrollView->GetPanel();
    // One long drag forward and a shorter one back, so the window is followed in both directions
    // while it glides.
    for (const float fWay : {600.0f, -200.0f}) {
        driver.Drag({-80, 0}, {-80, fWay}, 0.1f);
        for (int nFrame = 0; nFrame < 90; ++nFrame, driver.Step()) {
            // The window is 300 high, so the rows 1 below its top and 1 above its bottom must both
            // be there. Scrolled by 500, those are 501 / 40 = 12 and 799 / 40 = 19.
            const float fTop = -panel.ClipOffset().y;
            ASSERT_TRUE(driver.Shows(engine::Format("#{0}.", static_cast<int>((fTop + 1) / 40))));
            ASSERT_TRUE(driver.Shows(engine::Format("#{0}.", static_cast<int>((fTop + 299) / 40))));
        }
        EXPECT_LT(panel.ClipOffset().y, -500);
    }
    // Goes far past the end, as the rows take up just 400,000. The refresh must bring the last row
    // back to the bottom edge at -150, with its middle 20 above that.
    list.m_ScrollView->MoveBy({0, 500000});
    list.RefreshRows(10000);
    EXPECT_NEAR(driver.PositionOf(*driver.Find("#9999.")).y, -130, 0.5);
    // Ten rows serve all ten thousand, since the window has room for only seven and a half.
    EXPECT_EQ(list.GetItemCount(), 10);

    // With the list cut to two rows the window has to return to the top: the edge is at 150, so
    // the middle of the second row is at 150 - 40 - 20 = 90.
    list.ShowRows(list.nCount = 2);
    EXPECT_NEAR(driver.PositionOf(*driver.Find("#1.")).y, 90, 0.5);
    EXPECT_FALSE(driver.Shows("#2."));
}

TEST_F(Lists, ATapSelectsAndADoubleTapConfirms) {
    NumberList& list = Make("Vertical", "m_nItemHeight: 40");
    list.ShowRows(list.nCount = 3);
    // Two quick taps on different rows are two selections, not a double tap.
    driver.Tap("#0.");
    driver.Tap("#2.");
    EXPECT_FALSE(list.GetItem(0)->IsSelectItem());
    EXPECT_EQ(list.m_SelectItemLabel->Text(), "#2.");
    EXPECT_EQ(list.nConfirmed, 0);
    // This is where #2. stands: the first row's middle is at 130, and two rows further down is 50.
    // Coming right after the tap on it, this one confirms.
    driver.TapAt({-80, 50});
    EXPECT_EQ(list.nConfirmed, 1);

    // An index past the last row also clears the selection that was there.
    EXPECT_EQ(list.SelectItemByIndex(7), nullptr);
    EXPECT_FALSE(list.GetItem(2)->IsSelectItem());
    EXPECT_EQ(list.m_nSelectItemIndex, -1);
    EXPECT_EQ(list.m_SelectItemLabel->Text(), "");
}

TEST_F(Lists, PagesStopAtTheLastElementAndNeverRunBackwards) {
    // The view is 520 wide, so a page is five whole cells of 100. Twelve cells end at 1200 - 500 =
    // 700, where a further page stays. Three cells would give 300 - 500, which must be held at 0.
    const std::pair<int, std::vector<float>> cases[] = {{12, {500, 700, 700}}, {3, {0}}};
    for (const auto& [nChildren, offsets] : cases) {
        engine::Node& screen = SpawnScreen(R"(
- name: View
  Panel: {clip: [520, 100]}
  ScrollView: {movement: Horizontal}
  children: [{name: Cells, Grid: {cell: 100}, PageScrollView: {}}])");
        auto& pages = PartOf<PageScrollView>(screen, "Cells");
        for (int i = 0; i < nChildren; ++i) engine::CreateNode("Cell", &pages.GetNode());
        driver.Step();
        for (const float fOffset : offsets) {
            pages.NextPage();
            driver.Wait(2);
            EXPECT_NEAR(PartOf<engine::Panel>(screen, "View").ClipOffset().x, fOffset, 0.01);
        }
    }
}

TEST_F(Lists, AnItemSlotShowsGradeStarsAndCount) {
    LoadGameTables();
    engine::Node& screen = SpawnScreen(R"(
- name: Slot
  UIItem: {m_Icon: Icon, m_IconBG: Back, m_spriteEquipGrade: Frame, m_labelItemCount: Count, m_tranStar: Stars}
  children: [{name: Back, Sprite: {}}, {name: Icon, Sprite: {}}, {name: Frame, Sprite: {}}, {name: Count, Label: {}}, {name: Stars}])");
    auto& slot = PartOf<UIItem>(screen, "Slot");
    auto& sword = AddRow<rtDataEquip>(900000);
    sword.m_itemType = IT_EQUIP;
    // The same slot is filled twice, so the second grade has to replace the look of the first.
    // Five children remain under the stars' node, but only three stars are found.
    for (const EQUIP_GRADE eGrade : {EG_LEGEND, EG_UNIQUE}) {
        sword.m_Grade = eGrade;
        slot.SetData(&sword);
    }
    EXPECT_EQ(slot.m_spriteEquipGrade->GetSpriteName(), "Grade_03");
    EXPECT_EQ(slot.m_IconBG->GetSpriteName(), "Equip_Back_Blue");
    EXPECT_EQ(slot.m_stars.m_tranStar->Children().size(), 5u);
    const auto stars = slot.m_stars.m_tranStar->GetAllBelow<engine::Sprite>();
    ASSERT_EQ(stars.size(), 3u);
    // The first of three stars at -20 fits a row 20 apart around the middle.
    EXPECT_EQ(stars[0]->GetNode().LocalPosition().x, -20);

    slot.ShowExist(false);
    EXPECT_TRUE(slot.m_Icon->IsGray());
    EXPECT_EQ(stars[2]->GetSpriteName(), "Icon_Star_Back");
    slot.SetItemCount(1234567, false, true);
    EXPECT_TRUE(driver.Shows("+1,234,567"));
    // A slot given no item must leave no widget to be found under it.
    slot.SetInfo(nullptr);
    EXPECT_EQ(slot.GetNode().GetBelow<engine::Widget>(), nullptr);
}

}  // namespace
