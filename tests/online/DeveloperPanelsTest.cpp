/*
 * Checks the developers' panels: the service panel, the player form, the settings of a test start
 * and the text of a notice. The screen tests spawn a template or a few lines of YAML, work it by
 * steps, taps or typing, and read back labels, the player's state or the log. The notice test
 * needs no screen and compares text alone.
 */
#include "online/panels/DLCManager.h"
#include "online/panels/TestDebug.h"
#include "online/panels/TestLoadingManager.h"
#include "support/TestScreen.h"
#include "support/TestScreens.h"

namespace {

using DeveloperPanels = ScreenTest;

TEST_F(DeveloperPanels, TheFrameCounterChangesColourWithTheRate) {
    const auto& label = PartOf<engine::Label>(SpawnTemplate("Developer/ServicePanel"), "FrameRate");
    const std::tuple<int, const char*, engine::Color> cases[] = {
        {5, "5.00 FPS", {1, 0, 0, 1}}, {20, "20.00 FPS", {1, 1, 0, 1}}, {32, "32.00 FPS", {0, 1, 0, 1}}};
    for (const auto& [nRate, text, color] : cases) {
        // Runs two full seconds at each rate, such as 10 steps of 0.2 seconds for 5 FPS, so that
        // the label has left the previous case's rate behind.
        for (int i = 0; i < 2 * nRate; ++i) driver.GetWorld().Step(1.0f / static_cast<float>(nRate), false);
        EXPECT_EQ(label.Text(), text);
        EXPECT_EQ(RUITools::GetColor(&label), color);
    }
    TestDebug::SetDebugString("one");
    TestDebug::SetDebugString("two");
    driver.Wait(1);
    // The second string joins the first and does not replace it.
    EXPECT_TRUE(driver.Shows("one") && driver.Shows("two"));
}

TEST_F(DeveloperPanels, TheButtonsReachTheirServices) {
    SpawnTemplate("Developer/ServicePanel");
    driver.Tap("Notice");
    driver.Tap("Skills");
    EXPECT_EQ(player.GetSlotSkillInfo(2)->m_nSelectRuneIndex, 11110);
    EXPECT_TRUE(player.GetLearnSkillInfo(10202));
    // Test_None empties the slot's skill, but the rune given with it is stored all the same.
    TestLoadingManager::SetTestSkill(2, Test_None, 11111);
    EXPECT_EQ(player.GetSlotSkillInfo(2)->m_nSkillIndex, 0);
    EXPECT_EQ(player.GetSlotSkillInfo(2)->m_nSelectRuneIndex, 11111);

    driver.Tap("Video");
    driver.Wait(6);
    driver.Tap("Video");
    driver.Wait(1);
    EXPECT_FALSE(IsOpen(UI_VIDEO_CARD));
    EXPECT_TRUE(driver.GetLog().Contains(">>> WWW Error: "));
}

TEST_F(DeveloperPanels, TheFormLogsWhatWasTyped) {
    SpawnTemplate("Developer/PlayerForm");
    driver.Tap("NickName");
    driver.Type("Ada");
    driver.Tap("Submit");
    // Fields in which nothing was typed are still logged, each with its name and an empty value.
    EXPECT_TRUE(driver.GetLog().Contains("m_inputFacebookId: , m_inputNickName: Ada, m_inputCurStageIndex: ,"));
}

TEST(DeveloperPanelRecords, TheNoticeTellsItsFieldsWithoutASeparatorBeforeTheService) {
    const DLCManager::CorvanePatch patch{
        .noticeId = 7, .notice = "Maintenance", .isAvailableService = true, .verIos = 12, .verAos = 34};
    EXPECT_EQ(patch.toString(), "noticeId: 7, notice: MaintenanceisAvailableService: True, verIos: 12, verAos: 34");
}

TEST_F(DeveloperPanels, TheTestStartKeepsWhatItsTemplateSays) {
    // Plain sets nothing and so shows the defaults, while Rumble shows that written values replace
    // them. Its gold lies above 2,147,483,647, the most that a 32-bit int holds, so the number
    // must not pass through one on its way from the template.
    engine::Node& screen = SpawnScreen(R"(
- {name: Plain, TestLoadingManager: {}}
- name: Rumble
  TestLoadingManager:
    m_eTestType: Test_BossRumble
    m_nLiveDay: 40
    m_bBossTest: true
    m_GoldCount: 2500000000
    m_AddItem: [{itemIndex: 30001, abilityType: AT_HP_UP, abilityValue: 2.5}]
)");
    const auto& plain = PartOf<TestLoadingManager>(screen, "Plain");
    EXPECT_EQ(
        std::tuple(plain.m_PlayerLevel, plain.m_eTestType, plain.m_nLiveDay, plain.m_nClearDay, plain.m_StageIndex),
        std::tuple(1, Test_Survival, 1, 1, 0));
    // The three skills differ by default, and the token level starts at 0 where the attack and HP
    // levels start at 1.
    EXPECT_EQ(std::tuple(plain.m_eTestSkill1, plain.m_eTestSkill2, plain.m_eTestSkill3, plain.m_AttackLevel,
                         plain.m_HPLevel, plain.m_TokenHPLevel),
              std::tuple(Test_회전배기, Test_고속이동공격, Test_도약, 1, 1, 0));
    EXPECT_FALSE(plain.m_bBossTest || plain.m_bBonusTest || plain.m_bCampsite);
    EXPECT_TRUE(plain.m_AddItem.empty());

    const auto& rumble = PartOf<TestLoadingManager>(screen, "Rumble");
    EXPECT_EQ(std::tuple(rumble.m_eTestType, rumble.m_nLiveDay, rumble.m_bBossTest, rumble.m_GoldCount),
              std::tuple(Test_BossRumble, 40, true, 2500000000.0));
    // Stops the test on a wrong size, because the lines below read element 0.
    ASSERT_EQ(rumble.m_AddItem.size(), 1u);
    EXPECT_EQ(
        std::tuple(rumble.m_AddItem[0].itemIndex, rumble.m_AddItem[0].abilityType, rumble.m_AddItem[0].abilityValue),
        std::tuple(30001, AT_HP_UP, 2.5f));
}

}  // namespace
