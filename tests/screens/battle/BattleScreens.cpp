/*
 * Sets up the battle screens for tests and gives them short ways to tap, to stock items and to
 * watch what the screens report. The constructor puts in the held videos and the menus and then
 * starts a new game; ShowHud adds the hero, points the camera at it and links the display to
 * listeners that mostly just note their calls.
 */
#include "screens/battle/BattleScreens.h"

#include "app/GameMenus.h"
#include "engine/scene/World.h"
#include "player/stats/PlayerUnitInfo.h"
#include "presentation/cameras/CameraManager.h"

void HeldVideos::ShowAds(const rtDataShop* reward, CorvaneEventListenerShopItemDataIntParam onFinished,
                         CorvaneEventListener onSkipped, CorvaneEventListener) {
    ++shown;
    // The reward is kept as a bare pointer and handed back by Finish, so the row must still exist
    // then.
    offered = reward;
    finished = std::move(onFinished);
    skipped = std::move(onSkipped);
}

BattleScreens::BattleScreens(bool draw)
    : TestBattle(1, draw),
      videos(engine::TheWorld().Provide<UIOnline>(std::make_unique<HeldVideos>())),
      root(*UIFuntion::CreateUIObject("BattleStage", nullptr)->GetBelow<UIManager>()) {
    phase = GMP_Ready;
    engine::TheWorld().Provide<PlayerMenus>(std::make_unique<GameMenus>());
    StartNewGame();
    PopUpManager::Instance()->SetUsableAlram(true);
}

// An error logged at any time in a test fails it, even if its own checks pass.
void BattleScreens::TearDown() { EXPECT_THAT(driver.GetLog().Errors(), IsEmpty()); }

void BattleScreens::ShowHud(GAME_MODE_TYPE mode) {
    player.SetCurGameModeType(mode);
    // The hero must exist before the camera and the display are given it below.
    AddHero();
    CameraManager::Instance()->Init(&Hero(), {45, 0, 0}, 40, 0);
    hud = &Stack<UIAdventureMode>("AdventureModeUI");
    hud->InitHUD(CameraManager::Instance());
    const auto drink = [this](const std::shared_ptr<GameItemInfo>& potion) { player.SubItem(potion, -1); };
    const auto spawn = [this](const rtDataGuardian* row) -> Guardian* {
        Note("spawn")(row->Index);
        // The request is noted with the row's index, but no guardian is made.
        return nullptr;
    };
    hud->SetEvent(Note("boss"), Note("skill"), Note("guardian skill"), Note("auto"), Note("speed"), Note("holy"), drink,
                  Note("campsite"), spawn, Note("despawn"), Note("rebirth"), Note("dungeon"));
    hud->ShowBossHP(false);
    hud->InitPlayerUnit(&Hero());
    hud->InitPlayerUnitInfo(Hero().GetUnitInfoAs<PlayerUnitInfo>(), mode);
    Step(3);
}

void BattleScreens::TapMenu(std::string_view menu) {
    driver.Tap(std::string(menu) + "Menu");
    Wait(0.5f);
}

void BattleScreens::DoubleTap(std::string_view target) {
    Wait(0.5f);
    // The place is worked out once, before the first tap, because that tap may already be closing
    // the target.
    const engine::Vec2 place = Place(target);
    driver.TapAt(place);
    driver.TapAt(place);
    Wait(0.5f);
}

void BattleScreens::DeclineShop() {
    EXPECT_THAT(Text("UI_MessageBox/Description"), testing::ContainsRegex("[Gg]em"));
    DoubleTap("UI_MessageBox/No");
}

const rtDataItem* BattleScreens::RowOf(GAMEITEM_TYPE type) {
    for (const rtDataGameItem* row : CorvaneDataManager::Rows<rtDataGameItem>())
        if (row->m_GameItemType == type) return row;
    // Throws instead of returning null, so callers may use the row unchecked.
    throw std::runtime_error("There is no such item");
}

void BattleScreens::Have(GAMEITEM_TYPE type, double count) {
    // Adds the difference: with 3 owned and 10 wanted it adds 7, and with 10 owned and 3 wanted it
    // adds -7.
    player.AddItem(RowOf(type), count - player.GetItemCount(RowOf(type)->Index));
}

CItemBaseInfo BattleScreens::Record(int index, double count) {
    CItemBaseInfo record;
    record.m_nDataIndex = index;
    record.m_dCount = count;
    return record;
}
