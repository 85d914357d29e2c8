/*
 * Spawns the campsite's template and wires its hub by hand to the player, a hero, the UI manager
 * and the camera. The hero is built from the player's record at that moment, so the record has to
 * be arranged before `EnterCampsite`.
 */
#include "support/TestCampsite.h"

#include "data/records/rtDataUnit.h"
#include "engine/widgets/Label.h"
#include "player/stats/PlayerUnitInfo.h"
#include "presentation/animation/CharacterModelInfo.h"
#include "presentation/cameras/CampsiteCameraMove.h"
#include "support/TestPlayer.h"
#include "ui/root/UIManager.h"

void CampsiteTest::EnterCampsite() {
    const engine::Node& campsite = SpawnTemplate("Campsite/TestCampsite");
    hero = MakeHero();
    hero->SetModelInfo(
        engine::TheWorld().Get<CharacterModelInfoManager>().GetClientCharacter(hero->GetUnitModelName()));
    hub = campsite.GetBelow<UICampsiteMode>();
    hub->InitPlayerGameInfo(&player);
    hub->InitPlayerUnitInfo(hero, GMT_BAR);
    hub->InitUI(campsite.GetBelow<UIManager>());
    hub->SetCameraMove(campsite.GetBelow<CampsiteCameraMove>());
    hub->OpenCampsite();
    hub->SetEvent([this] { ++rumbleStarts; });
    driver.Wait(0.3f);
}

void CampsiteTest::SetGoods(GOODS_TYPE eType, double dCount) {
    // Adds the difference, which may be negative: from 300 to 100 it adds -200.
    player.AddGoods(eType, dCount - player.GetGoodsCount(eType));
}

std::string CampsiteTest::TextOf(std::string_view target) {
    return driver.WaitFor(target, 3).Get<engine::Label>()->PlainText();
}

void CampsiteTest::ExpectMessage(const std::string& text) {
    driver.Wait(0.6f);
    EXPECT_TRUE(driver.Shows(text)) << text << '\n' << driver.DescribeScreen();
    driver.Tap("UI_MessageString/OK");
    driver.Wait(0.6f);
}

void CampsiteTest::InEveryHubLanguage(const std::function<void()>& body) {
    InEveryLanguage([&] {
        // The hub is told before the body reads any text.
        hub->OnLanguageChange();
        body();
    });
    // Told once more after the last run, so that the hub follows the language then in force.
    hub->OnLanguageChange();
}
