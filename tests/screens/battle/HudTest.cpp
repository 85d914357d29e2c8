/*
 * Drives the battle HUD through its own calls and through taps, then reads back what is drawn,
 * what the player owns and which events the mode received. Reward icons are followed from launch
 * to landing, because what they carry is credited on arrival. Floating names, bars and numbers are
 * compared with the units they belong to, in some tests frame by frame. Within a test everything
 * shares one player, one HUD and one events list, so whatever a step leaves in flight, open or
 * recorded is still there for the next.
 */
#include <map>
#include <set>

#include "app/GameMenus.h"
#include "battle/buffs/Buff.h"
#include "engine/render/Camera.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/Rects.h"
#include "player/economy/ShopManager.h"
#include "player/quests/QuestInfo.h"
#include "player/quests/QuestManager.h"
#include "player/stats/SkillInfo.h"
#include "presentation/cameras/CameraManager.h"
#include "presentation/hud/HUDCritical.h"
#include "presentation/hud/HUDPlacement.h"
#include "presentation/hud/HUDText.h"
#include "screens/battle/BattleScreens.h"
#include "support/FloatingTexts.h"
#include "ui/hud/UIGetItem.h"
#include "ui/messages/AlramData.h"
#include "ui/messages/UIAlram.h"
#include "ui/ports/FeatureScreens.h"

namespace {

// Landings are observed through the icons themselves and not by a fixed wait, so the tests do not
// depend on how long a flight lasts.
class Hud : public BattleScreens {
protected:
    static constexpr int kGem = 1002;

    /// The widths of the icons that are in flight or waiting to be.
    std::vector<int> FlyingWidths() const {
        std::vector<int> widths;
        // Hidden nodes are searched too, since an icon waiting for its turn need not be visible
        // yet; IsActive() then drops the icons that are done.
        for (const UIGetItem* icon : hud->GetNode().GetAllBelow<UIGetItem>(engine::Search::IncludeHidden))
            if (icon->IsActive()) widths.push_back(icon->GetNode().Get<engine::Sprite>()->Width());
        return widths;
    }
    // With no icon in flight there is nothing to wait for, so a test that depends on a flight has
    // to check for one separately.
    void Land() {
        Until([this] { return FlyingWidths().empty(); });
    }

    /// Earns a mission, and finishes it.
    std::shared_ptr<QuestInfo> FinishMission() {
        // With no points required, the one item added next is enough to bring the mission up.
        SetTuning("MissionOpenPoint", 0);
        hud->AddMissionItem({});
        driver.WaitFor("Mission/Task");
        const auto mission = QuestManager::Instance()->GetMission();
        EXPECT_THAT(Text("Mission/Task"), testing::HasSubstr(" : 0/"));
        // The count is written straight to its target instead of being played for, and
        // CheckConditionCount() then looks at it, so the two must stay in this order.
        player.GetGameData()->m_MissionInfo->m_dCurConditionCount = mission->GetQuestTargetConditonCount();
        mission->CheckConditionCount();
        // The shared pointer keeps the mission readable for the caller after the manager has let
        // go of it.
        return mission;
    }
};

// An amount of 350 has three digits, so two steps of 12 on top of 120 give 144, and its leading 3
// gives three icons. The ends of the table differ: a lone 9 gives three icons, and 1e30 stops at
// ten icons of 240.
TEST(RewardIcons, ShowTheLeadingDigitAndGrowWithTheDigits) {
    const struct {
        double amount;
        int icons, size;
    } cases[] = {{1, 1, 120}, {2, 2, 120}, {9, 3, 120}, {10, 1, 132}, {350, 3, 144}, {9999, 9, 156}, {1e30, 10, 240}};
    for (auto [amount, icons, size] : cases) {
        // The width goes in as the base size and comes back grown, so each case has to start again
        // from 120.
        int width = 120;
        EXPECT_EQ(UIAdventureMode::CalShowRewardItemCountAndSize(amount, width), icons) << amount;
        EXPECT_EQ(width, size) << amount;
    }
}

TEST_F(Hud, TwoKillsInOneFlightEachPayTheirOwnAmountOnArrival) {
    ShowHud();
    Have(GT_GOLD, 0);
    EditRow<rtDataEnemy>(kSlime).m_RewardGoldApplyRate = 2;
    Monster& slime = AddMonster(kSlime, {2, 0, 2});
    CItemBaseInfo reused = Record(kGold, 150);
    EXPECT_EQ(hud->AddRewardItemFromUnit(reused, &slime, slime.GetPosition())->Index, kGold);
    // Gold from a kill does not follow the digit rule of CalShowRewardItemCountAndSize, by which
    // 150 would be a single icon of 144.
    EXPECT_EQ(FlyingWidths(), std::vector<int>(8, 60));
    // The same record is overwritten after each launch, first with 5000 and then with 7. Were a
    // flight to read it again on arrival, the total of 150 + 5000 at the end would not come out.
    reused.m_dCount = 5000;
    hud->AddGoldRewardItem(reused, hud->ShowKillCount(4, 5000, "Effect_Kill_Text_02"));
    EXPECT_EQ(std::ranges::count(FlyingWidths(), 100), 5);
    reused.m_dCount = 7;

    Wait(0.3f);
    // The icons are still on their way, so nothing may be credited yet, although the streak and
    // its amount already show.
    EXPECT_EQ(player.GetGold(), 0);
    EXPECT_TRUE(driver.Shows("4 at once") && driver.Shows("+5K Gold"));
    Land();
    EXPECT_EQ(player.GetGold(), 5150);
    driver.WaitUntilGone("Streak/Word", 3);
}

// A battle item without a button of its own has nowhere to fly, and is not granted either.
TEST_F(Hud, EveryKindOfRewardThatFliesIsGrantedOnce) {
    ShowHud();
    const int equipment = CorvaneDataManager::Rows<rtDataEquip>().At(7)->Index, title = 30002, medal = 1004;
    const struct {
        int index;
        double count;
        std::vector<int> widths;
    } cases[] = {{RowOf(GAT_POTION)->Index, 350, {144, 144, 144}},
                 {RowOf(GAT_HOLYBULLET)->Index, 1, {120}},
                 {RowOf(GAT_GAMESPEED)->Index, 1, {}},
                 {medal, 20, {60, 60}},
                 {equipment, 1, {120}},
                 {title, 1, {120}}};
    // The count is read anew for each row, so a grant is measured against what the player held
    // just before it.
    for (const auto& [index, count, widths] : cases) {
        const double before = player.GetItemCount(index);
        // A null result and an empty flight have to go together: the game speed item returns null,
        // sends no icon and leaves the count as it was.
        EXPECT_EQ(hud->AddRewardItemFromUnit(Record(index, count), nullptr, {}) == nullptr, widths.empty()) << index;
        EXPECT_EQ(FlyingWidths(), widths) << index;
        Step(5);
        EXPECT_EQ(driver.Shows("You obtained"), index == title);
        // Landing inside the loop clears the screen; otherwise the next row would find these icons
        // among its own widths.
        Land();
        EXPECT_EQ(player.GetItemCount(index), before + (widths.empty() ? 0 : count)) << index;
    }
    // An index that is expected to match no item gives null and sends nothing.
    EXPECT_EQ(hud->AddRewardItemFromUnit(Record(987654, 1), nullptr, {}), nullptr);
    EXPECT_THAT(FlyingWidths(), IsEmpty());
}

TEST_F(Hud, ShowsWhatTheUnitsReport) {
    ShowHud();
    Monster& boss = AddMonster(1091, {0, 0, 3}, true);
    Step(2);
    // The fraction of a blow is dropped and not rounded, so 12.9 reads as -12, while the heal of
    // 7.5 keeps its decimal.
    hud->OnUnitDamaged(&Hero(), 12.9, false, DT_NORMAL);
    hud->OnUnitDamaged(&boss, 456, true, DT_NORMAL);
    // A report without a unit has to be survived; no number is expected for it below.
    hud->OnUnitDamaged(nullptr, 1, false, DT_NORMAL);
    hud->OnUnitHeal(&Hero(), 7.5);
    hud->OnUnitHeal(&Hero(), 0);
    // The gold is reported for the boss, yet its 88 is looked for among the allies' numbers, as it
    // is the player's gain.
    hud->OnGetGold(&boss, 88);
    // A heal of nothing is still shown, as a plain plus and nought. Numbers come one after another and the stack
    // pushes the older ones out at its top, so each is looked for in every frame, on the layer that it belongs to.
    const std::pair<const char*, const char*> expected[] = {
        {"Allies", "-12"}, {"Enemies", "456"}, {"Allies", "+7.5"}, {"Allies", "+0"}, {"Allies", "88"}};
    std::set<std::string> seen;
    // It looks before it steps, so a number that is already there is not missed, and it stops once
    // all five were seen or after 60 frames.
    for (int frame = 0; frame < 60 && seen.size() < std::size(expected); ++frame, Step())
        for (const auto& [side, text] : expected)
            if (const engine::Node* number = driver.Find(text); number && number->IsInside(*driver.Find(side)))
                seen.insert(text);
    for (const auto& [side, text] : expected) EXPECT_TRUE(seen.contains(text)) << text << " on " << side;

    hud->ShowBossHP(true);
    // Taking away three quarters of the full health leaves the boss the same share as the 500 of
    // 2000 reported next, so the fill and the text describe one state.
    boss.GetUnitInfo()->AddHp(-boss.GetMaxHp() * 0.75);
    hud->OnUnitHpGage(&boss, 500, 2000);
    EXPECT_EQ(Text("BossHealth/Text"), "500/2K");
    EXPECT_NEAR(Fill("BossHealth"), 0.25, 0.01);
}

/// Three critical blows on one slime in one frame: with the display's placement too, the numbers show one after another
/// about 0.1 seconds (three frames) apart, each on the same path up from the slime's head, while the three bursts go
/// off at once where the blows landed.
TEST_F(Hud, BlowsStruckTogetherShowInTurnOnOnePath) {
    ShowHud();
    Monster& slime = AddMonster(kSlime, {1, 0, 1});
    Step(2);
    const char* texts[] = {"6.40K", "7.50K", "8.60K"};
    for (const double damage : {6400.0, 7500.0, 8600.0}) hud->OnUnitDamaged(&slime, damage, true, DT_NORMAL);
    // Of each number, the frame that it first showed in, and where its bottom stood in each frame since.
    std::map<std::string, int> first;
    std::map<std::string, std::vector<float>> path;
    for (int frame = 0; frame < 24; ++frame) {
        // The step comes first, so frame 0 is the first one drawn after the blows.
        Step();
        // The bursts do not queue as the numbers do: all three must be there in the very first
        // frame.
        if (frame == 0) {
            EXPECT_EQ(hud->GetNode().GetAllBelow<HUDCritical>().size(), 3u);
        }
        EXPECT_THAT(FloatingFaults(hud->GetNode()), IsEmpty()) << "frame " << frame;
        for (const FloatingText& number : ShownFloatingTexts(hud->GetNode())) {
            // try_emplace leaves an existing entry alone, so the frame of the first sighting
            // survives the later ones.
            first.try_emplace(number.text, frame);
            path[number.text].push_back(number.rect.y);
        }
    }
    ASSERT_EQ(first.size(), 3u);
    for (int i = 1; i < 3; ++i) {
        // A number takes its first step as it is added; the first, which waits for nothing, is due then, and so is
        // first drawn a step along its path.
        EXPECT_NEAR(first[texts[i]] - first[texts[i - 1]], 2, 1) << texts[i];
        const std::vector<float>&earlier = path[texts[i - 1]], &later = path[texts[i]];
        // The second number is compared one frame on: its frame 1 with the first number's frame 0,
        // its frame 2 with frame 1. The second and third both waited their turn, so they line up
        // without a shift.
        const size_t shift = i == 1 ? 1 : 0;
        // Both paths are cut off by the end of the 24 frames or by the number's own end, so only
        // the stretch that both have is compared.
        for (size_t k = 0; k + shift < later.size() && k < earlier.size(); ++k)
            EXPECT_NEAR(later[k + shift], earlier[k], 1) << texts[i] << " in its frame " << k;
    }
}

TEST_F(Hud, ACrowdNamesEveryUnitOverItsOwnBarAndMarksTheHero) {
    ShowHud();
    // The hero gets a bar but no name, which is why the bars below outnumber the names by one.
    hud->OnUnitGage(&Hero());
    std::vector<Monster*> crowd;
    for (int i = 0; i < 16; ++i) {
        // A step of 0.785 is about an eighth of a full turn, and the integer division i / 8 gives
        // the first eight slimes a radius of 1.2 and the other eight 3.2, so the rings stand one
        // behind the other.
        const float turn = static_cast<float>(i) * 0.785f;
        const float reach = 1.2f + static_cast<float>(i / 8) * 2;
        crowd.push_back(&AddMonster(kSlime, {std::sin(turn) * reach, 0, std::cos(turn) * reach}));
    }
    // Past the side buttons, where their names and bars show as well.
    for (const float x : {-9.0f, 9.0f}) crowd.push_back(&AddMonster(kSlime, {x, 0, 4}));
    Step(2);
    for (Monster* monster : crowd) {
        hud->OnUnitViewName(monster, engine::kWhite);
        hud->OnUnitGage(monster);
    }
    Step(2);
    EXPECT_THAT(FloatingFaults(hud->GetNode()), IsEmpty());
    const std::vector<FloatingText> shown = ShownFloatingTexts(hud->GetNode());
    const std::string name = CorvaneDataManager::ToLocalize(crowd[0]->GetUnitViewName());
    // All 18 slimes stand in view, and the hero's bar is the nineteenth.
    EXPECT_EQ(std::ranges::count(shown, name, &FloatingText::text), 18);
    EXPECT_EQ(std::ranges::count(shown, true, &FloatingText::gauge), 19);
    EXPECT_TRUE(hud->GetNode().FindDescendant("HeroMark")->IsActiveInHierarchy());
}

/// Past the side buttons and walked towards the camera, a slime keeps its name and bar over its head for as long as
/// that head is in view, and the numbers of its blows rise where they start: nothing is hidden or moved to keep clear
/// of the buttons.
TEST_F(Hud, WhatFloatsPastTheSidesStaysOverItsUnit) {
    ShowHud();
    const engine::Camera& camera = *CameraManager::Instance()->m_InGameCamera;
    const engine::Rect safe = hud->GetNode().Get<HUDPlacement>()->GetSafeArea();
    Monster& slime = AddMonster(kSlime, {9, 0, 4});
    hud->OnUnitViewName(&slime, engine::kWhite);
    hud->OnUnitGage(&slime);
    Step(2);
    // Collected afresh on every call, because the blow below adds a number to the name and the
    // bar. The bursts of critical blows are left out.
    const auto elements = [this] {
        std::vector<const HUD*> found;
        for (const HUD* element : hud->GetNode().GetAllBelow<HUD>(engine::Search::IncludeHidden))
            if (dynamic_cast<const HUDCritical*>(element) == nullptr) found.push_back(element);
        return found;
    };
    ASSERT_EQ(elements().size(), 2u);
    for (const HUD* element : elements()) {
        EXPECT_TRUE(element->GetNode().IsActiveInHierarchy());
        // The left edge already lies beyond the safe area's right side, so the walk starts with
        // elements that a rule about the buttons would have hidden or moved.
        EXPECT_GT(CoveredRect(element->GetNode(), hud->GetNode()).x, safe.x + safe.width) << "past the right side";
    }
    hud->OnUnitDamaged(&slime, 2480, false, DT_NORMAL);
    int shownFrames = 0, goneFrames = 0;
    // Sixty-four steps of a quarter, from z = 4 down to -11.75, carry the slime out of the
    // camera's view.
    for (float z = 4; z > -12; z -= 0.25f) {
        slime.GetNode().SetPosition({9, 0, z});
        Step();
        const engine::Vec3 head = camera.WorldToViewport(slime.GetPosition() + engine::kUp * slime.GetColHeight());
        // Viewport coordinates run from 0 to 1 across the screen, and a positive depth means in
        // front of the camera; without the depth test a head behind it could pass as in view.
        const bool inView = head.x > 0 && head.x < 1 && head.y > 0 && head.y < 1 && head.z > 0;
        shownFrames += inView;
        goneFrames += !inView;
        for (const HUD* element : elements()) {
            // Elements no longer in use are still found by the search and have no unit to follow.
            if (!element->IsActive()) continue;
            // A number is exempt from the visibility rule, as it runs its own course, but its
            // place is checked like the others.
            const bool number = dynamic_cast<const HUDTextDamage*>(element) != nullptr;
            if (!number) {
                EXPECT_EQ(element->GetNode().IsActive(), inView) << z;
            }
            // The drawn position has to be the computed place itself, with no correction added on
            // top.
            EXPECT_EQ(element->GetNode().LocalPosition(), element->GetPlace()) << z;
        }
    }
    // Without both kinds of frame the loop would have proved only half of the rule.
    EXPECT_GT(shownFrames, 0);
    EXPECT_GT(goneFrames, 0);
}

TEST_F(Hud, TheFloatingTextsKeepClearOfTheButtonsAtTheSides) {
    ShowHud();
    // The buff's icon reaches the HUD through this event, so it has to be connected before the
    // buff is added.
    Hero().OnActiveBuffEvent = {hud, &UIAdventureMode::OnAddBuff};
    Hero().AddBuffItem(CorvaneDataManager::Row<rtDataBuffItem>(5000), 0);
    Step();
    const engine::Rect safe = hud->GetNode().Get<HUDPlacement>()->GetSafeArea();
    for (const char* side :
         {"Campsite", "Achievements", "Challenges", "RewardsPlace", "Options", "Store", "Video", "Roulette",
          "GoldDungeon/Progress", "Potion", "HolyBullet", "Buffs", "Mission", "Skill0", "CallBoss"}) {
        engine::Node* button = hud->GetNode().FindChild(side);
        ASSERT_TRUE(button) << side;
        // Buttons that are hidden at this point are switched on, so that the area they would take
        // is measured as well.
        button->SetActive(true);
        EXPECT_TRUE(engine::IsEmpty(engine::Intersection(CoveredRect(*button, hud->GetNode()), safe))) << side;
    }
}

TEST_F(Hud, TheLevelUpNoticeLeavesTheTitleOfAnOpenWindowInView) {
    ShowHud();
    PopUpManager& popups = *PopUpManager::Instance();
    for (const auto& [menu, window] :
         {std::pair{"Hero", "HeroWindow"}, {"Item", "ItemWindow"}, {"Rebirth", "RebirthWindow"}}) {
        TapMenu(menu);
        popups.OpenAlramUI(AlramData::CreateAlramLevelUpData(2, 0, {}));
        // Gives the notice time to come to rest before its parts are measured.
        Wait(0.4f);
        // Each screen's camera looks at its middle, so their spaces are those of the screen.
        const engine::Node& notice = popups.GetAlramUI(UI_LEVEL_UP)->GetNode();
        const engine::Rect title =
            CoveredRect(*hud->GetNode().FindDescendant(window)->FindDescendant("Ribbon"), hud->GetNode());
        for (const char* part : {"Crest", "Value", "Heading"})
            EXPECT_TRUE(engine::IsEmpty(engine::Intersection(CoveredRect(*notice.FindDescendant(part), notice), title)))
                << part << " over the title of " << window;
        // The notice has to be gone before the next menu opens, or the next round could measure
        // the old one.
        Wait(2.5f);
        EXPECT_FALSE(popups.GetOpenAlramUI());
    }
}

TEST_F(Hud, GoldSlipsIntoItsCounterUnderTheAmount) {
    ShowHud();
    Monster& slime = AddMonster(kSlime, {2, 0, 2});
    hud->AddRewardItemFromUnit(Record(kGold, 150), &slime, slime.GetPosition());
    // The icons stay as children of their layer after landing, so the places where they ended can
    // still be read.
    Land();
    const engine::Node& flyIns = *hud->GetNode().FindDescendant("FlyIns");
    // The gold counter stands at its slot's place.
    const engine::Node& counter = *root.GetObjMenuGoods()->FindChild("Gold");
    ASSERT_FALSE(flyIns.Children().empty());
    for (const engine::Node* coin : flyIns.Children())
        EXPECT_TRUE(engine::NearlyEqual(coin->Position(), counter.Position()));
    // The lower depth draws the coins beneath the counter's panel, so they vanish under the amount
    // instead of covering it.
    EXPECT_LT(flyIns.Get<engine::Panel>()->Depth(), root.GetObjMenuGoods()->GetAbove<engine::Panel>()->Depth());
}

TEST_F(Hud, CoinsFlyUnderTheNumbersAndTheHerosRing) {
    ShowHud();
    hud->OnUnitGage(&Hero());
    Monster& slime = AddMonster(kSlime, {1, 0, 1});
    Step(2);
    hud->OnUnitDamaged(&slime, 6400, false, DT_NORMAL);
    Step();
    const engine::Node& number =
        hud->GetNode().GetBelow<HUDTextDamage>()->GetNode().GetBelow<engine::Label>()->GetNode();
    const engine::Node& ring = *hud->GetNode().FindDescendant("HeroMark")->FindChild("Ring");
    // A shower of gold thrown from right on the number and from the hero's feet, as in the thick of a gold dungeon.
    for (const engine::Node* under : {&number, &ring})
        hud->AddRewardItem(Record(kGold, 150), &slime, under->Position());
    Step();
    // Guards the two shares below, which would be 1 without any coin in the air.
    ASSERT_FALSE(FlyingWidths().empty());
    EXPECT_EQ(UncoveredShare(number), 1.0f);
    EXPECT_EQ(UncoveredShare(ring), 1.0f);
    // The ring marks the hero's feet, and a number that crosses it is still read.
    EXPECT_LT(ring.GetAbove<engine::Panel>()->Depth(), number.GetAbove<engine::Panel>()->Depth());
}

TEST_F(Hud, ABuffIsAnnouncedOnlyWhenItsIconIsNew) {
    ShowHud();
    Hero().OnActiveBuffEvent = {hud, &UIAdventureMode::OnAddBuff};
    Hero().AddBuffItem(CorvaneDataManager::Row<rtDataBuffItem>(5000), 0);
    driver.WaitUntil([this] { return driver.Shows("takes effect"); }, "the line");
    EXPECT_TRUE(driver.Find("Buffs/BuffIcon"));
    // The first line has to be gone before the second buff is added; otherwise it could not be
    // told from a new announcement.
    driver.WaitUntil([this] { return !driver.Shows("takes effect"); }, "the line to fade");
    Hero().AddBuffItem(CorvaneDataManager::Row<rtDataBuffItem>(5000), 0);
    Wait(0.5f);
    EXPECT_FALSE(driver.Shows("takes effect"));
}

TEST_F(Hud, ButtonsReachTheModeAndTheMenus) {
    // Counts the requests and opens nothing, so no window comes to lie over the button that is
    // tapped next.
    struct Screens : FeatureScreens {
        void OpenShop(PlayerGameInfo*, CorvaneEventListenerShopItemDataIntParam) override { ++shops; }
        void OpenAchievement(PlayerGameInfo*, CorvaneEventListenertQuestInfoParam) override { ++achievements; }
        void OpenChallenge(PlayerGameInfo*, CorvaneEventListenertQuestInfoParam) override { ++challenges; }
        int shops = 0, achievements = 0, challenges = 0;
    };
    const Screens& screens = engine::TheWorld().Provide<FeatureScreens>(std::make_unique<Screens>());
    ShowHud();
    EXPECT_FALSE(driver.Find("CallBoss") || driver.Find("GoldDungeon") || driver.Find("LowHealth"));
    hud->ShowBossBtn(true, 5);
    EXPECT_EQ(driver.Find("CallBoss/Danger")->Get<engine::Sprite>()->GetSpriteName(), "Icon_Boss_Img_5");
    // Options comes last because it opens a real popup, which is then looked for at the top.
    for (const char* button : {"CallBoss", "AdventureModeUI/Campsite", "Store", "AdventureModeUI/Achievements",
                               "AdventureModeUI/Challenges", "AdventureModeUI/Options"})
        driver.Tap(button);
    EXPECT_THAT(events, ElementsAre("boss", "campsite"));
    EXPECT_EQ(screens.shops, 1);
    EXPECT_EQ(screens.achievements, 1);
    EXPECT_EQ(screens.challenges, 1);
    EXPECT_EQ(PopUpManager::Instance()->GetTopPopUpUI()->GetPopUIID(), UI_OPTION);
}

TEST_F(Hud, ATouchHeldOffWhileTheStageChangesIsAnsweredAtOnce) {
    ShowHud();
    root.BlockScreen();
    Step();
    const engine::Node* mark = root.GetNode().FindDescendant("Fader")->FindChild("Wait");
    ASSERT_TRUE(mark);
    const engine::Node& wait = *mark;
    EXPECT_FALSE(wait.IsActiveInHierarchy());
    // The second touch shows that the mark comes back after it has faded once.
    for (int touch = 0; touch < 2; ++touch) {
        driver.Press(Place("AdventureModeUI/Campsite"));
        Step();
        EXPECT_TRUE(wait.IsActiveInHierarchy()) << touch;
        EXPECT_GT(wait.Get<engine::Widget>()->Alpha(), 0.9f) << touch;
        driver.Release();
        Wait(1);
        EXPECT_EQ(wait.Get<engine::Widget>()->Alpha(), 0.0f) << touch;
    }
    // The touches held off are lost and not kept for later: after the block ends, one tap gives
    // exactly one event.
    EXPECT_THAT(events, IsEmpty());
    root.BlockScreenEnd();
    driver.Tap("AdventureModeUI/Campsite");
    EXPECT_THAT(events, ElementsAre("campsite"));
}

TEST_F(Hud, ASkillButtonShowsItsCooldown) {
    const rtDataPlayerSkill* skill = CorvaneDataManager::Rows<rtDataPlayerSkill>().At(1);
    const int rune = skill->m_linkSkillRune[0]->Index;
    EquipRune(skill->Index, rune, 1);
    ShowHud();
    EXPECT_EQ(Text("Skill1/Time"), "");
    driver.Tap("Skill1/SkillButton");
    hud->OnSkillEnable(false);
    // Tapped by its place, since the skill is now disabled; the list still holds just the one use
    // from before.
    driver.TapAt(Place("Skill1"));
    EXPECT_THAT(events, ElementsAre("skill 1"));

    const auto info = Hero().GetUnitInfo()->GetActiveSkill(rune);
    info->UsedSkill(0);
    // Winds the cooldown down until 2 seconds are left, whatever its full length in the table.
    info->SetCurCoolTimeDown(info->GetMaxCoolTime() - 2);
    // With the units paused, the following step redraws the button without using up any of the 2
    // seconds.
    units.OnPause(true);
    Step();
    EXPECT_EQ(Text("Skill1/Time"), "2.0");
    // The fill is the share that has passed: with a full cooldown of 10 seconds it would be 1 - 2
    // / 10 = 0.8.
    EXPECT_NEAR(Fill("Skill1/SkillButton"), 1 - 2 / info->GetMaxCoolTime(), 0.01);

    hud->SetSkillInfo(nullptr, 1);
    EXPECT_FALSE(driver.Find("Skill1"));
    hud->RefreshSkillInfo();
    // A single child shows that the refresh put one button back and did not add to an old one.
    EXPECT_EQ(driver.Find("Skill1")->Children().size(), 1u);
}

TEST_F(Hud, ASkillWithoutACooldownIsReady) {
    const rtDataPlayerSkill* skill = CorvaneDataManager::Rows<rtDataPlayerSkill>().At(1);
    // With no cooldown the share that has passed has nothing to be divided by, so the full button
    // must come from a case of its own.
    EditRow<rtDataSkill>(skill->m_linkSkillRune[0]->Index).m_coolTime = 0;
    EquipRune(skill->Index, skill->m_linkSkillRune[0]->Index);
    ShowHud();
    EXPECT_EQ(Fill("Skill0/SkillButton"), 1);
    EXPECT_EQ(Text("Skill0/Time"), "");
}

TEST_F(Hud, TheSwitchesAppearWithTheirItems) {
    ShowHud();
    EXPECT_FALSE(driver.Find("AutoSkill") || driver.Find("GameSpeed"));
    for (GAMEITEM_TYPE type : {GAT_AUTOSKILL, GAT_GAMESPEED}) {
        Have(type, 1);
        root.UpdateItemInfo(RowOf(type));
    }
    driver.Tap("AutoSkill");
    driver.Tap("GameSpeed");
    EXPECT_TRUE(player.GetUseAutoSkillItem() && player.GetUseGameSpeedItem());

    // Losing the item switches the skill off by the next step, and the tap that follows adds no
    // event.
    Have(GAT_AUTOSKILL, 0);
    Step();
    EXPECT_FALSE(player.GetUseAutoSkillItem());
    driver.Tap("AutoSkill");
    EXPECT_THAT(events, ElementsAre("auto 1", "speed 1"));
}

TEST_F(Hud, TheGoldDungeonOpensWithItsLastPoint) {
    ShowHud();
    const CorvaneEventListenerCItemBaseInfoParam count{&player, &PlayerGameInfo::AddGoldDungeonOpenPoint};
    hud->ShowGetGoldForGoldDungeon(Record(kGold, 1), {}, count);
    EXPECT_THAT(FlyingWidths(), IsEmpty());

    // One point short: the tap on the dungeon below does nothing until the next icon has landed
    // and delivered the last point.
    player.GetGameData()->m_GoldDungeonInfo.m_nOpenPoint = player.m_nGoldDungeonOpenPoint - 1;
    const double gold = player.GetGold();
    driver.Tap("GoldDungeon");
    EXPECT_THAT(events, IsEmpty());
    hud->ShowGetGoldForGoldDungeon(Record(kGold, 1), {}, count);
    Land();
    // The double tap has to enter once and spend the points once.
    DoubleTap("GoldDungeon");
    EXPECT_THAT(events, ElementsAre("dungeon"));
    EXPECT_EQ(player.GetGoldDungeonOpenPoint(), 0);
    // The gold record only lends the icon its look here. Its arrival goes to the listener that
    // counts points, so the wallet stays as it was.
    EXPECT_EQ(player.GetGold(), gold);
}

TEST_F(Hud, AFinishedMissionIsStampedAndPaidOnce) {
    ShowHud();
    hud->AddMissionItem({});
    Land();
    EXPECT_FALSE(driver.Find("Mission")) << "without the points";

    const auto mission = FinishMission();
    const int reward = mission->GetQuestRewardItem()->Index;
    const double before = player.GetItemCount(reward);
    driver.WaitFor("Mission/Stamp", 0.1f);
    driver.WaitUntilGone("Mission", 4);
    // Waits well past the end of the mission, so that a second payment would show in the count.
    Wait(5);
    EXPECT_EQ(player.GetItemCount(reward), before + mission->GetQuestRewardCount());
    EXPECT_EQ(QuestManager::Instance()->GetMission(), nullptr);
}

TEST_F(Hud, AMissionWithoutARewardJustEnds) {
    // The rewards are taken from all missions, so it does not matter which one comes up, and
    // before the HUD is shown.
    for (const rtDataMission* row : CorvaneDataManager::Rows<rtDataMission>())
        LinkRows(EditRow<rtDataMission>(row->Index).linkRewardItem, {});
    ShowHud();
    FinishMission();
    driver.WaitUntilGone("Mission", 4);
    EXPECT_THAT(FlyingWidths(), IsEmpty());
    EXPECT_EQ(QuestManager::Instance()->GetMission(), nullptr);
}

TEST_F(Hud, TheVideoButtonPaysItsOfferAfterTheVideoAndThenWaits) {
    engine::TheWorld().Provide<FeatureScreens>(std::make_unique<GameFeatureScreens>());
    videos.ready = false;
    ShowHud();
    EXPECT_FALSE(driver.CanTap("Video"));
    videos.ready = true;
    Step(3);
    const std::string invitation = Text("Video/Text");
    // The offer's own row is edited, so the 37 gems can be told from any other payment.
    auto& offer = EditRow<rtDataShop>(ShopManager::Instance()->GetADSRewardItem()->Index);
    LinkRows(offer.linkBuyItem, {kGem});
    offer.m_BuyItemCount = 37;
    const double gems = player.GetGem();

    driver.Tap("Video");
    // Two quick taps on the offer may start one video only.
    DoubleTap("Play");
    ASSERT_EQ(videos.shown, 1);
    // Nothing is paid while the video runs; the gems follow its end.
    EXPECT_EQ(player.GetGem(), gems);
    videos.Finish();
    Wait(0.6f);
    EXPECT_TRUE(driver.Shows("37"));
    driver.Tap("UI_BaseReward/OK");
    driver.WaitUntilGone("UI_BaseReward");
    EXPECT_EQ(player.GetGem(), gems + 37);

    EXPECT_THAT(Text("Video/Text"), testing::ContainsRegex("[0-9]:[0-9][0-9]"));
    // While the time runs down the button answers no tap. Moving the wall clock on by an hour ends
    // the wait without playing through it.
    DoubleTap("Video");
    EXPECT_FALSE(IsAnyPopupOpen());
    driver.ShiftWallClock(engine::Duration::FromHours(1));
    Step(3);
    EXPECT_EQ(Text("Video/Text"), invitation);
    driver.Tap("Video");
    driver.WaitFor("Play");
}

TEST_F(Hud, TheWaitingRewardsButtonOpensTheChestAndLeavesWithTheLastReward) {
    ShowHud();
    EXPECT_FALSE(driver.CanTap("Rewards"));
    player.SetUnconfirmedRewardInfo(
        {std::make_shared<CItemBaseInfo>(Record(kGem, 5)), std::make_shared<CItemBaseInfo>(Record(kGem, 70))});
    hud->UpdateUnconfirmedReward();
    double gems = player.GetGem();

    // The reward added last is opened first: 70 while two are waiting, then 5 for the last one.
    for (const auto& [waiting, amount] : {std::pair{2u, 70}, {1u, 5}}) {
        Step(3);
        EXPECT_EQ(Text("Rewards/Badge/Mark"), std::to_string(waiting));
        driver.Tap("Rewards");
        driver.Tap("Chest");
        driver.WaitUntilGone("UI_RewardBox", 10);
        // The expected total grows inside the check, so the second round builds on the first.
        EXPECT_EQ(player.GetGem(), gems += amount);
        EXPECT_EQ(player.GetUnconfirmedRewardInfo().size(), waiting - 1);
    }
    EXPECT_FALSE(driver.Find("Rewards"));
}

}  // namespace
