#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "engine/widgets/Inspection.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localizer.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/text/FontLibrary.h"
#include "engine/widgets/text/TextLayout.h"
#include "support/TestScreen.h"

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Labels : testing::Test {
    static Label& Make(std::string_view fields, std::string_view text) {
        // The doubled braces come out as literal ones, so the fields become a YAML map. The text
        // is set separately and never read as YAML, so brackets and quotes in it need no escaping.
        auto& label = *Instantiate(TemplateFromYaml(Format("Label: {{{0}}}", fields))).Get<Label>();
        label.SetText(text);
        return label;
    }

    /// The lines, joined by '|'.
    static std::string Lines(const Label& label) {
        // Goes from each line's glyphs back to the characters they stand for, so it shows the text
        // after markup is taken out. Trim drops the spaces left at a break.
        const TextLayout& layout = label.Layout();
        std::vector<std::string> lines;
        for (const TextLayout::Line& line : layout.Lines()) {
            std::u32string characters;
            for (size_t i = line.first; i < line.end; ++i)
                characters += layout.Text().characters[layout.Glyphs()[i].character];
            lines.emplace_back(Trim(EncodeUtf8(characters)));
        }
        return Join(lines, "|");
    }

    Driver driver{TestSettings()};
};

TEST_F(Labels, MarkupIsTakenOutAndOtherBracketsStay) {
    const std::pair<const char*, const char*> cases[] = {
        {"[FF0000]a[-]b", "ab"}, {"[ff00aa]open", "open"}, {"[00FF00][-][-]x", "x"},     {"[c]a[/c]", "a"},
        {"[3/40]", "[3/40]"},    {"[FF00", "[FF00"},       {"[GG0000]a[", "[GG0000]a["}, {"a\xFF[-]", "a\xEF\xBF\xBD"},
        {"a\\nb", "a\\nb"}};
    // A surplus [-] is swallowed, while a tag that is unfinished or not hexadecimal stays as text.
    // A byte that is not UTF-8 becomes the replacement character, and a backslash followed by n is
    // not a line break.
    for (const auto& [text, plain] : cases) EXPECT_EQ(Make("", text).PlainText(), plain);
    EXPECT_EQ(Make("markup: false", "[FF0000]a").PlainText(), "[FF0000]a");

    // The characters a, b, c and d each have a style. The first [-] goes back from blue to red,
    // [c] takes the tint off c alone, and the second [-] returns to white.
    const auto& styles = Make("", "[FF0000]a[0000FF]b[-][c]c[/c][-]d").Layout().Text().styles;
    EXPECT_EQ(styles[1].color, Color::FromRgb(0x0000FF));
    EXPECT_EQ(styles[2].color, Color::FromRgb(0xFF0000));
    EXPECT_FALSE(styles[2].tinted);
    EXPECT_EQ(styles[3].color, kWhite);
}

TEST_F(Labels, WrapAsEachScriptDoes) {
    // A Chinese character is one em wide, so four fit.
    const std::pair<const char*, const char*> cases[] = {
        {"one two three", "one two|three"}, {"a\n\nb", "a||b"},
        {"强化你的武器", "强化你的|武器"},  {"强化武器。好", "强化武|器。好"},
        {"무기 강화하기", "무기|강화하기"}, {"00000000000", "0000000|0000"}};
    // Five characters need 100 of the 84 units. A full stop may not begin a line, so it takes the
    // character before it along. Korean breaks at its space, and a word too long for any line is
    // broken where it is full.
    for (const auto& [text, lines] : cases) EXPECT_EQ(Lines(Make("size: [84, 0], fontSize: 20", text)), lines);
}

TEST_F(Labels, BreakNeitherInsideBracketsNorBeforeALoneCharacter) {
    // Each box holds the text up to inside its brackets but not all of it, and holds the bracketed part. A Chinese
    // character is one em wide, so four fit in 84.
    const std::tuple<int, const char*, const char*> cases[] = {
        {130, "Skip (no reward)", "Skip|(no reward)"},
        {200, "Пропустить (без награды)", "Пропустить|(без награды)"},
        {160, "Lewati (tanpa hadiah)", "Lewati|(tanpa hadiah)"},
        {200, "Bỏ qua (không có thưởng)", "Bỏ qua|(không có thưởng)"},
        {140, "건너뛰기 (보상 없음)", "건너뛰기|(보상 없음)"},
        {84, "领取（双倍）奖励", "领取|（双倍）|奖励"},
        {84, "強化（十次）武器", "強化|（十次）|武器"},
        // The last line takes the character before it along, and a full stop rides with its character.
        {84, "强化你的剑", "强化你|的剑"},
        {84, "强化你的剑。", "强化你|的剑。"},
        {84, "強化你的劍", "強化你|的劍"},
        {120, "무기를 강화할 수", "무기를|강화할 수"},
        {84, "强化你的\n剑", "强化你的|剑"},
    };
    // A greedy break would split （双倍） after 双, as four characters fit; the brackets move down
    // whole instead. 强化你的剑 would leave 剑 alone, so 的 goes with it, but a line break written in the
    // text may leave one character by itself.
    for (const auto& [width, text, lines] : cases)
        EXPECT_EQ(Lines(Make(engine::Format("size: [{0}, 0], fontSize: 20", width), text)), lines) << text;
    // Brackets wider than the box are parted before a word is.
    EXPECT_EQ(Lines(Make("size: [120, 0], fontSize: 20", "(no reward at all)")), "(no reward|at all)");
}

TEST_F(Labels, ChineseShowsItsQuestionMarksFullWidth) {
    auto& localizer = TheWorld().Get<Localizer>();
    const std::pair<const char*, std::u32string_view> cases[] = {{"English", U"??? Why?"},
                                                                 {"Korean", U"왜?"},
                                                                 {"ChineseSimplified", U"？？？ 为什么？"},
                                                                 {"ChineseTraditional", U"為什麼？"}};
    const char* texts[] = {"??? Why?", "왜?", "??? 为什么?", "為什麼?"};
    for (size_t i = 0; i < std::size(cases); ++i) {
        localizer.SetLanguage(cases[i].first);
        // Only the two Chinese languages widen the mark. The comparison is with the characters
        // laid out, since the texts are given with the narrow mark.
        EXPECT_EQ(Make("", texts[i]).Layout().Text().characters, cases[i].second) << cases[i].first;
    }
    localizer.SetLanguage("English");
}

TEST_F(Labels, ShrinkToTheLargestSizeThatFitsAndKeepWordsWhole) {
    // One line of four characters at 25 fills the width of 100. Two lines would need 2.4 em of the
    // height of 40, which allows only 16.
    EXPECT_EQ(Make("size: [100, 40], fontSize: 40", "强化武器").Layout().FontSize(), 25);
    // Here two lines of two characters fit at full size, 80 wide and 96 high, so nothing shrinks.
    // Held to one line in the next case, the text goes down to 25 again.
    EXPECT_EQ(Make("size: [100, 100], fontSize: 40", "强化武器").Layout().FontSize(), 40);
    EXPECT_EQ(Make("size: [100, 100], fontSize: 40, lines: 1", "强化武器").Layout().FontSize(), 25);
    // Shrinking comes before breaking: the word would fit on two lines at 40 but is kept whole at
    // a smaller size.
    EXPECT_EQ(Lines(Make("size: [140, 100], fontSize: 40", "Снаряжение")), "Снаряжение");
    // Smaller than 20 reads badly: a text that would need it is cut instead, for the layout check to find.
    const Label& tight = Make("size: [90, 30], fontSize: 40, lines: 1", "Extraordinarily");
    EXPECT_EQ(tight.Layout().FontSize(), 20);
    EXPECT_TRUE(tight.Layout().IsCut());
    // The least size of 20 limits shrinking only and does not raise a label that was set smaller.
    EXPECT_EQ(Make("size: [30, 30], fontSize: 16", "强化武器").Layout().FontSize(), 16) << "a small box keeps its size";
}

TEST_F(Labels, BreakAWordOnlyWhereItCannotFitAloneEvenAtTheSmallestSize) {
    // Each word is some 11 to 12 units wide to a character at size 20, 16 at 28.
    const std::tuple<const char*, const char*, const char*> cases[] = {
        // A box that grows downwards shrinks until the word fits, and breaks only at a space.
        {"size: [180, 0], fontSize: 28", "Восстановление", "Восстановление"},
        {"size: [150, 0], fontSize: 28", "Быстрые удары", "Быстрые|удары"},
        // One that shrinks to fit breaks a word only at the smallest size, where two lines of it fit.
        {"size: [120, 62], fontSize: 28", "Восстановление", "Восстановл|ение"},
    };
    for (const auto& [fields, text, lines] : cases) {
        const Label& label = Make(fields, text);
        EXPECT_EQ(Lines(label), lines) << fields;
    }
    EXPECT_LT(Make("size: [180, 0], fontSize: 28", "Восстановление").Layout().FontSize(), 28);
    // Each word fits on a line of its own at full size, so a break at the space is enough and
    // nothing shrinks.
    EXPECT_EQ(Make("size: [150, 0], fontSize: 28", "Быстрые удары").Layout().FontSize(), 28);
    // Two lines need 67 units of height at 28 but only 48 at 20, which fits into 62. The word
    // still does not fit whole into 120 there, so it is broken.
    EXPECT_EQ(Make("size: [120, 62], fontSize: 28", "Восстановление").Layout().FontSize(), 20);
}

TEST_F(Labels, HaveTheirSizeAsSoonAsTheyHaveTheirText) {
    Label& label = Make("fontSize: 20", "强化\n武");
    // Two characters across make 40, and two lines of 24 make 48. The size is right at once, with
    // no step of the world.
    EXPECT_EQ(label.GetSize(), Size(40, 48));
    label.SetFontSize(50);
    EXPECT_EQ(label.GetSize(), Size(100, 120));
    label.SetFontSize(0);
    EXPECT_EQ(label.GetSize(), Size(0, 0));
    // A tab goes on to the next stop, two ems apart.
    EXPECT_EQ(Make("fontSize: 20", "强\t武").GetSize(), Size(60, 24));
}

TEST_F(Labels, AWideningBoxGrowsAboutItsPivotToATextThatIsWider) {
    // A Chinese character is one em wide: one leaves the box as it is, four need 80 of it, evenly past both its ends.
    const std::tuple<const char*, int, float, float> cases[] = {{"强", 50, -25, -5}, {"强化武器", 80, -40, 40}};
    for (const auto& [text, width, left, right] : cases) {
        const Label& label = Make("size: [50, 30], fontSize: 20, pivot: Bottom, align: Left, overflow: Widen", text);
        // Only the width follows the text; the height stays as given.
        EXPECT_EQ(label.GetSize(), Size(width, 30)) << text;
        // The rectangle is measured from the pivot in the middle of the bottom edge. The box of 50
        // starts at -25, where left-aligned text begins, and one character ends at -5.
        EXPECT_FLOAT_EQ(label.TextRect().x, left) << text;
        EXPECT_FLOAT_EQ(label.TextRect().x + label.TextRect().width, right) << text;
        EXPECT_FALSE(label.Layout().IsCut()) << text;
    }
    // Another face sets the same text to another width, and the box follows it.
    auto& localizer = TheWorld().Get<Localizer>();
    auto& label = PartOf<Label>(
        SpawnScreen("- {name: L, Label: {text: Lv.2147483647, size: [60, 30], fontSize: 20, overflow: Widen}}"), "L");
    std::map<std::string, int> widths;
    for (const char* language : {"Vietnamese", "English"}) {
        localizer.SetLanguage(language);
        widths[language] = label.Width();
        // The width is rounded up to whole units. The small allowance keeps a float error just
        // above a whole number from adding a unit.
        EXPECT_EQ(label.Width(), static_cast<int>(std::ceil(label.TextSize().x - 0.001f))) << language;
        EXPECT_THAT(CheckLayout(), ElementsAre()) << language;
    }
    // Makes sure that the face really changed, as the loop would also pass with one width for both
    // languages.
    EXPECT_NE(widths["Vietnamese"], widths["English"]);
}

TEST_F(Labels, ALineupKeepsAnIconBesideItsText) {
    Node& screen = SpawnScreen(R"(
- Lineup: {gap: 10}
  children: [{name: Icon, Widget: {size: 30}}, {name: Amount, Label: {size: [200, 40], fontSize: 20, pivot: Right}}])");
    PartOf<Label>(screen, "Amount").SetText("强化武");
    // A lineup places its children during a step, unlike a label, which has its size at once.
    driver.Step();
    // The label counts with its text of 60, not its box of 200. Icon, gap and text make 30 + 10 +
    // 60 = 100, from -50 to 50, so the icon's middle is at -35 and the text's right end at 50.
    EXPECT_NEAR(screen.FindDescendant("Icon")->LocalPosition().x, -35, 0.01);
    EXPECT_NEAR(screen.FindDescendant("Amount")->LocalPosition().x, 50, 0.01);
}

TEST_F(Labels, SurviveEndlessText) {
    // Each bracket might open a tag, so searching the whole rest for its end every time would take
    // quadratic time. The last byte begins a UTF-8 sequence that never ends.
    const Label& label = Make("size: [200, 40]", std::string(2'000'000, '[') + "\xC3");
    EXPECT_TRUE(label.Layout().IsCut());
    EXPECT_LE(label.TextSize().x, 200.1f);
}

TEST_F(Labels, FollowTheLanguageUntilCodeGivesThemAText) {
    auto& localizer = TheWorld().Get<Localizer>();
    // Answers the same for any key, which is enough to tell a translated text from the raw key.
    localizer.SetTranslator([&](const std::string&) { return localizer.Language() == "English" ? "Yes" : "Ya"; });
    auto& label = PartOf<Label>(SpawnScreen("- {name: L, Label: {text: $strKey_UI_YES}}"), "L");
    const auto face = [&] { return label.Layout().Glyphs().front().face->File(); };
    EXPECT_TRUE(driver.Shows("Yes"));
    EXPECT_THAT(face(), HasSubstr("Slab"));

    localizer.SetLanguage("Vietnamese");
    EXPECT_EQ(label.Text(), "Ya");
    EXPECT_THAT(face(), testing::Not(HasSubstr("Slab")));

    // A text from code is no key, so a change of language no longer replaces it.
    label.SetText("Lv3일 ★");
    localizer.SetLanguage("English");
    EXPECT_EQ(label.Text(), "Lv3일 ★");
    // The first glyph is a plain L, which the English face could draw, but it shares a word with a
    // Korean character and so takes the same face.
    EXPECT_THAT(face(), testing::Not(HasSubstr("Slab"))) << "one word, one face";
    EXPECT_THAT(CheckLayout(), ElementsAre());
}

TEST_F(Labels, TheLayoutCheckNamesEachFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"- Label: {text: one two three, size: [90, 30], overflow: Clamp}", "is cut off"},
        {"- Label: {text: Extraordinarily, size: [90, 30]}", "is cut off"},
        {"- {at: [340, 0], Label: {text: Extraordinarily}}", "leaves the screen"},
        {"- {Widget: {size: 80}, Button: {}, children: [{Label: {text: Extraordinarily}}]}", "leaves its button"},
        {"- Label: {text: \"\U0001F409\"}", "has a missing glyph"},
        {"- Label: {text: $strKey_Nothing}", "is a raw text key"},
        {"[{Widget: {size: 80}, Button: {}}, {name: Lid, TouchArea: {size: 100}}]", "goes to Screen0/Content/Lid"},
        {"- {name: Icon, Sprite: {size: 50}}", "\"Nothing\" is an unknown sprite"}};
    for (const auto& [yaml, fault] : cases) {
        Node& screen = SpawnScreen(yaml);
        // The unknown name has to be set from code, since a template naming one is refused, as the
        // last line of this test shows.
        if (auto* sprite = screen.GetBelow<Sprite>()) sprite->SetSpriteName("Nothing");
        // ElementsAre with one matcher also demands that no second fault is reported for the same
        // mistake.
        EXPECT_THAT(CheckLayout(), ElementsAre(HasSubstr(fault))) << yaml;
        // The check covers whatever is on screen, so a screen left standing would carry its fault
        // into the next case.
        screen.DestroyNow();
    }
    SpawnScreen("- {Widget: {size: 80}, Button: {}}");
    SpawnScreen("- {at: [0, 200], Label: {text: \"\u25B23 \u25BC2 \u2605\"}}");
    SpawnScreen("- TouchArea: {size: [720, 1280]}", 200);
    EXPECT_THAT(CheckLayout(), ElementsAre()) << "a popup may cover a button";
    EXPECT_THROW(SpawnScreen("- Sprite: {sprite: Nothing}"), DataError);
}

}  // namespace
