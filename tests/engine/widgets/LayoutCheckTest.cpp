/*
 * Spawns screens from fixture templates or inline text, steps the driver once and compares the
 * list that CheckLayout returns with the faults expected of them. CheckLayout takes no argument,
 * so it judges whatever stands in the world at that moment. The table test therefore clears each
 * screen away before it spawns the next. Messages begin with the path of the node at fault, which
 * is why the screens whose messages are checked are renamed first. The other tests hold the
 * opposite side: near misses and covered or clipped content must give an empty list.
 */
#include <gmock/gmock.h>

#include "engine/widgets/Button.h"
#include "engine/widgets/Inspection.h"
#include "support/TestScreen.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace {

struct LayoutCheck : testing::Test {
    // GoogleTest builds a new fixture object for each test, so no screen outlives the test that
    // spawned it.
    Driver driver{TestSettings()};
};

TEST_F(LayoutCheck, NamesTheNodeAndTheFaultOfEachPlantedScreen) {
    const std::pair<const char*, const char*> cases[] = {
        {"MergedNumbers", "MergedNumbers/Second: \"60\" lies over the text \"64\" of MergedNumbers/First"},
        {"NumberOverCoin", "NumberOverCoin/Damage: \"220K\" lies over NumberOverCoin/Gold/Coin"},
        {"ArrowOverPrice", "ArrowOverPrice/Buy/Text: \"Spare copies\" is covered by ArrowOverPrice/Arrow"},
        {"NameAtTheEdge", "NameAtTheEdge/Name: \"Soot Bat\" leaves the screen"},
        {"CardOffTheEdge", "CardOffTheEdge/Card: is cut by the screen's right edge, 40 beyond it"},
        {"ClippedCard", "ClippedCard/View/Card: is a card cut by the screen's right edge, 276 beyond it"},
        {"ThinSwitch", "ThinSwitch/AutoBoss: is a touch target of 120 x 38, under 64 x 64"},
        {"TinyName", "TinyName/ItemName: \"Perisai Penjaga Senja\" is cut off"},
        {"BrokenBrackets", "BrokenBrackets/Skip: \"(Пропустить видео)\" breaks a line inside a pair of brackets"},
        {"SplitWord", "SplitWord/Legend: \"Восстановление\" breaks a word inside, before line 2"},
        {"TextAtTheEdge", "TextAtTheEdge/Caption: \"Achievements\" lies 3 from the screen's left edge, under 8"},
        {"ConfettiOverText",
         "ConfettiOverText/Prompt: \"Tap or hold the chest to open it\" is covered by ConfettiOverText/Fanfare, an "
         "effect drawn over it"},
        {"LoneCharacter",
         "LoneCharacter/Tip: \"强化你的武器就能打败更强的敌\n人\" leaves one character alone on its last line"},
    };
    for (const auto& [fixture, fault] : cases) {
        Node& screen = SpawnTemplate(Format("UI/Fixtures/Layout/{0}", fixture));
        // The expected texts start with this name, as in "ThinSwitch/AutoBoss".
        screen.SetName(fixture);
        driver.Step();
        // ElementsAre with one matcher also fails on a second entry, so a fixture has to give its
        // own fault and no other.
        EXPECT_THAT(CheckLayout(), ElementsAre(HasSubstr(fault))) << fixture;
        screen.DestroyNow();
    }
}

TEST_F(LayoutCheck, PassesWhatOnlyComesCloseToEachFault) {
    SpawnTemplate("UI/Fixtures/Layout/Clean");
    driver.Step();
    EXPECT_THAT(CheckLayout(), ElementsAre());
}

TEST_F(LayoutCheck, FindsAControlThatWouldRefuseButLooksReady) {
    Node& screen = SpawnTemplate("UI/Fixtures/Layout/RefusedOffers");
    screen.SetName("RefusedOffers");
    bool canPay = true;
    // Both refusals read canPay by reference, so changing the variable is enough to turn them.
    for (const char* offer : {"Buy", "Card"})
        PartOf<TouchArea>(screen, offer).SetRefusal([&canPay] { return !canPay; });
    driver.Step();
    EXPECT_THAT(CheckLayout(), ElementsAre());

    canPay = false;
    driver.Step();
    // Buy refuses now as well, yet only Card may be listed: the fault is refusing without looking
    // so, not refusing.
    EXPECT_THAT(CheckLayout(),
                ElementsAre(HasSubstr("RefusedOffers/Card: would refuse a touch but is drawn like a control that")));
}

TEST_F(LayoutCheck, FindsAFigureOverTextThroughAShadeOrSpanningItWhole) {
    Node& screen = SpawnTemplate("UI/Fixtures/Layout/FiguresOverText");
    screen.SetName("FiguresOverText");
    driver.Step();
    EXPECT_THAT(
        CheckLayout(),
        UnorderedElementsAre(
            HasSubstr("FiguresOverText/Tip: \"Makes the hero stronger\" is covered by FiguresOverText/Lead/Arrow"),
            HasSubstr("FiguresOverText/Quest: \"Monsters\" is covered by FiguresOverText/LevelUp/Medal")));
}

TEST_F(LayoutCheck, LeavesWhatASheetCoversAndWhatAListScrollsAway) {
    // Under and Over share one place, and only the shade between them keeps their texts from
    // counting as merged. The clip of 60 reaches 30 above and below the list's centre, so the
    // labels at 40 and 50, which overlap each other, have their centres outside it.
    SpawnScreen(R"(
- {name: Under, Label: {text: Gold, fontSize: 30}}
- {name: Shade, ColorBlock: {size: [720, 1280], color: 00000099}}
- {name: Over, Label: {text: Level up, fontSize: 30}}
- name: List
  at: [0, 400]
  Panel: {clip: [200, 60]}
  children: [{at: [0, 40], Label: {text: Passing by, fontSize: 30}}, {at: [10, 50], Label: {text: Below, fontSize: 30}}]
)");
    driver.Step();
    EXPECT_THAT(CheckLayout(), ElementsAre());
}

}  // namespace
