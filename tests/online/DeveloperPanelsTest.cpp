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
        for (int i = 0; i < 2 * nRate; ++i) driver.GetWorld().Step(1.0f / static_cast<float>(nRate), false);
        EXPECT_EQ(label.Text(), text);
        EXPECT_EQ(RUITools::GetColor(&label), color);
    }
    TestDebug::SetDebugString("one");
    TestDebug::SetDebugString("two");
    driver.Wait(1);
    EXPECT_TRUE(driver.Shows("one") && driver.Shows("two"));
}

TEST_F(DeveloperPanels, TheButtonsReachTheirServices) {
    SpawnTemplate("Developer/ServicePanel");
    driver.Tap("Notice");
    driver.Tap("Skills");
    EXPECT_EQ(player.GetSlotSkillInfo(2)->m_nSelectRuneIndex, 11110);
    EXPECT_TRUE(player.GetLearnSkillInfo(10202));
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
    EXPECT_TRUE(driver.GetLog().Contains("m_inputFacebookId: , m_inputNickName: Ada, m_inputCurStageIndex: ,"));
}

}  // namespace
