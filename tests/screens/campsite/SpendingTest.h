#pragma once

#include "engine/widgets/Label.h"
#include "online/ads/AdsManager.h"
#include "online/social/SocialManager.h"
#include "player/economy/ContentsManager.h"
#include "presentation/cameras/CampsiteCameraMove.h"
#include "screens/campsite/hub/UICampsiteMode.h"
#include "support/TestPlayer.h"
#include "support/TestScreens.h"
#include "support/TestTables.h"
#include "ui/root/UIManager.h"
#include "ui/text/UIFuntion.h"

/// The campsite, for the tests of the screens where gems are spent.
class SpendingTest : public ScreenTest {
protected:
    void EnterCampsite() {
        const engine::Node& site = SpawnTemplate("Campsite/TestCampsite");
        auto* hub = site.FindDescendant("Hub")->Get<UICampsiteMode>();
        hub->InitPlayerGameInfo(&player);
        hub->InitPlayerUnitInfo(MakeHero(), GMT_BAR);
        hub->InitUI(site.FindDescendant("UIRoot")->Get<UIManager>());
        hub->SetCameraMove(site.FindDescendant("CameraHolder")->Get<CampsiteCameraMove>());
        hub->SetEvent([this] { ++rumblesStarted; });
        driver.Wait(0.5f);
    }

    void Have(GOODS_TYPE goods, double count) { player.AddGoods(goods, count - player.GetGoodsCount(goods)); }
    std::string Text(std::string_view target) { return driver.WaitFor(target, 1).Get<engine::Label>()->PlainText(); }
    /// Two taps, the second while whatever the first one closed is still on its way out.
    void DoubleTap(std::string_view target) {
        driver.WaitUntil([&] { return driver.CanTap(target); }, target, 10);
        driver.Wait(0.5f);
        const engine::Vec2 place = driver.PositionOf(*driver.Find(target));
        driver.TapAt(place);
        driver.TapAt(place);
        driver.Wait(0.5f);
    }
    /// Touches a control that may be switched off.
    void Poke(std::string_view target) {
        driver.TapAt(driver.PositionOf(driver.WaitFor(target, 1)));
        driver.Wait(0.5f);
    }

    int rumblesStarted = 0;
};
