#pragma once

#include <gmock/gmock.h>

#include "battle/units/Monster.h"
#include "battle/units/Player.h"
#include "data/CorvaneDataManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"
#include "engine/widgets/Sprite.h"
#include "player/economy/ContentsManager.h"
#include "player/items/GameItemInfo.h"
#include "player/state/PlayerGameInfo.h"
#include "screens/battle/hud/UIAdventureMode.h"
#include "support/TestBattle.h"
#include "support/TestPlayer.h"
#include "support/TestTables.h"
#include "ui/popups/PopUpManager.h"
#include "ui/ports/UIOnline.h"
#include "ui/root/UIManager.h"
#include "ui/text/UIFuntion.h"

using testing::ElementsAre;
using testing::IsEmpty;

/// Videos that end when the test says so.
class HeldVideos : public UIOnline {
public:
    bool IsShowableAds() override { return ready; }
    bool ForceCheckAds() override {
        ++polled;
        return ready;
    }
    void ShowAds(const rtDataShop*, CorvaneEventListenerShopItemDataIntParam onFinished, CorvaneEventListener onSkipped,
                 CorvaneEventListener) override;
    void Finish() { finished(offered, 0); }

    bool ready = true;
    int shown = 0, polled = 0;
    const rtDataShop* offered = nullptr;
    CorvaneEventListenerShopItemDataIntParam finished;
    CorvaneEventListener skipped;
};

/// The battle's screens over a hero that stands still, with a mode that only notes what they tell it.
class BattleScreens : public testing::Test, public TestBattle {
protected:
    static constexpr int kGold = 1001, kSlime = 1011;

    explicit BattleScreens(bool draw = false);
    void TearDown() override;

    /// Links the display as a mode does.
    void ShowHud(GAME_MODE_TYPE mode = GMT_SURVIVAL);
    template <class Screen>
    Screen& Stack(std::string_view name) {
        Screen& screen = *UIFuntion::CreateUIObject(name, nullptr)->Get<Screen>();
        screen.InitPlayerGameInfo(&player);
        root.SetUIMode(&screen);
        return screen;
    }
    template <class Popup>
    Popup& Open(UI_ID id) {
        return *PopUpManager::Instance()->OpenPopUpUI<Popup>(id);
    }
    /// Taps a button of the bottom bar, and waits for the windows to come to rest.
    void TapMenu(std::string_view menu);
    /// Two taps, the second while whatever the first one closed is still on its way out.
    void DoubleTap(std::string_view target);
    /// Expects the box that says that the gems are short, and answers no.
    void DeclineShop();

    std::string Text(std::string_view target) { return driver.WaitFor(target, 0).Get<engine::Label>()->PlainText(); }
    float Fill(std::string_view target) { return driver.WaitFor(target, 0).Get<engine::ProgressBar>()->GetValue(); }
    engine::Vec2 Place(std::string_view target) { return driver.PositionOf(driver.WaitFor(target, 0)); }
    engine::Node& RowAt(std::string_view list, int index) {
        return *driver.WaitFor(std::string(list) + "/Rows", 0).Children().at(index);
    }
    static bool IsAnyPopupOpen() { return PopUpManager::Instance()->GetTopPopUpUI() != nullptr; }
    void Have(GOODS_TYPE goods, double count) { player.AddGoods(goods, count - player.GetGoodsCount(goods)); }
    /// Also of an item that the player never owned.
    void Have(GAMEITEM_TYPE type, double count);
    static const rtDataItem* RowOf(GAMEITEM_TYPE type);
    static CItemBaseInfo Record(int index, double count);

    /// A listener that notes its name, and its argument if that is a number or a flag.
    auto Note(std::string name) {
        return [this, name](const auto&... arguments) {
            std::string& event = events.emplace_back(name);
            (
                [&event]<class T>(const T& argument) {
                    if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
                        event += " " + std::to_string(int{argument});
                }(arguments),
                ...);
        };
    }

    PlayerGameInfo& player = *PlayerGameInfo::Instance();
    HeldVideos& videos;
    UIManager& root;
    UIAdventureMode* hud = nullptr;
    std::vector<std::string> events;
};
