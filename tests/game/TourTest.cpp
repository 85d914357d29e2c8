#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>

#include "PlayedGame.h"
#include "engine/core/Random.h"
#include "engine/widgets/Inspection.h"
#include "player/records/ItemRecords.h"
#include "support/GameLayout.h"
#include "ui/messages/UIAlram.h"
#include "ui/messages/UIMessage.h"
#include "ui/popups/UIGameResource.h"

using testing::IsSupersetOf;

namespace {

/// Controls that the walk leaves alone: closing ones, which the back key stands for, and those that leave the screen.
constexpr std::string_view kLeftAlone[] = {"/Shade",
                                           "/Close",
                                           "/Battle",
                                           "/Rumble",
                                           "AdventureModeUI/Campsite",
                                           "RumblePage/Start",
                                           "RumblePage/Leave",
                                           "LanguageChoice/Choice",
                                           "MenuBottom/TimeMachine"};

/// The popups that each walk reaches. Together with those out of reach, they are every popup that has a template.
const std::map<std::string_view, std::vector<UI_ID>> kWalks = {
    {"FromAnEmptyFolder", {UI_INTRO, UI_REWARD_BOX}},
    {"Campsite",
     {UI_ACHIEVEMENT,
      UI_ADS_REWARD_ITEM_INFO,
      UI_ARTIFACT_LEVEL_UP,
      UI_ATTENDANCE,
      UI_BASE_REWARD,
      UI_CHALLENGE,
      UI_CLOUDDATA,
      UI_CREDIT,
      UI_DETAIL_ABILITY_INFO,
      UI_EQUIP_COMPOSE,
      UI_GACHA,
      UI_GAME_SERVICE,
      UI_GIFT,
      UI_GOOGLE_PLAY,
      UI_INVENTORY_DETAIL_INFO,
      UI_LEAGUE,
      UI_MESSAGEBOX_YSE,
      UI_MESSAGEBOX_YSENO,
      UI_MESSAGE_STRING,
      UI_MINIGAME,
      UI_MORE_GAME,
      UI_OPTION,
      UI_OPTION_SELECT_LANGUAGE,
      UI_RANKING,
      UI_SCREEN_BLOCK,
      UI_SHOP,
      UI_SHOP_DETAIL_ITEM_INFO,
      UI_TITLENAME,
      UI_TITLENAME_DETAIL_INFO,
      UI_VIDEO_CARD}},
    {"Battle", {UI_ALRAM_LINE_MESSAGE, UI_BUFF_ROULETTE, UI_LEVEL_UP, UI_LEVELUP_REWARD_INFO, UI_REBIRTH}},
    {"BossDaysAndABonusStage", {UI_REWARD_BOX, UI_REVIVAL}},
    {"GoldDungeon", {}},
    {"RebirthAndTheTimeMachine",
     {UI_REBIRTH, UI_BASE_REWARD, UI_TIME_MACHINE, UI_TIME_MACHINEINFOBOX, UI_TIME_MACHINE_STARTEFFECT}},
    {"BossRumble",
     {UI_BOSSRUMBLEBESTSCORE, UI_BOSSRUMBLEBUYKEY, UI_BOSSRUMBLECOOLTIMEREWARD, UI_BOSSRUMBLECOOLTIMEREWARDCHECK,
      UI_BOSSRUMBLEPAUSE, UI_BOSSRUMBLERANK, UI_BOSSRUMBLERESULT}},
    {"MiniGameHall", {UI_MINIGAME, UI_MINIGAME_REWARD}},
    {"ComingBackHoursLater", {UI_REST_BONUS_REWARD, UI_ATTENDANCE}},
};

/// Popups with a template that no player reaches.
constexpr UI_ID kOutOfReach[] = {
    UI_DEBUG_STRING,            // the developers' panel, opened by a cheat
    UI_CHALLENGE_COUNT_REWARD,  // the challenges' chests, which no quest of this game fills
};

/// A walk through the game by touch. Each popup is pictured as it first opens, when QUORVI_SCREENSHOTS names a folder,
/// in the language that QUORVI_LANGUAGE names (English by default).
class Tour : public PlayedGame {
protected:
    Tour() {
        if (const char* language = std::getenv("QUORVI_LANGUAGE")) m_settings.world.device.language = language;
    }

    static UI_ID TopId() {
        const PopUpManager* popups = PopUpManager::Instance();
        if (!popups) return UI_NONE;
        if (const UIPopUp* message = popups->GetOpenUIMessage()) return message->GetPopUIID();
        const UIPopUp* top = popups->GetTopPopUpUI();
        return top ? top->GetPopUIID() : UI_NONE;
    }

    std::string Scene() const { return std::string(game->GetWorld().GetScenes().Current()); }

    /// The popup, message or notice of that id, if it is open.
    static const UIPopUp* OpenPopUp(UI_ID id) {
        const PopUpManager* popups = PopUpManager::Instance();
        if (!popups) return nullptr;
        const UIPopUp* popup = popups->GetPopUpUI(id);
        if (!popup) popup = popups->GetUIMessage(id);
        if (!popup) popup = popups->GetAlramUI(id);
        return popup && popup->IsOpened() ? popup : nullptr;
    }

    /// Notes each popup that is open now, and lets a new one settle before anything else is touched. Each is
    /// pictured once it has settled and is on top, or at once if it is a notice, which lies over everything; one
    /// that another covers until it closes is not.
    void Note() {
        constexpr int kSettlingFrames = 36;
        for (const auto& entry : engine::EnumTableOf<UI_ID>().Entries()) {
            const auto id = static_cast<UI_ID>(entry.value);
            if (m_seen.contains(id) || !OpenPopUp(id)) continue;
            m_seen.insert(id);
            for (int frames = 0; frames < kSettlingFrames && OpenPopUp(id); ++frames) game->Step();
            if (OpenPopUp(id)) PlayOut(id);
            if (OpenPopUp(id)) {
                m_pictures.push_back(id);
            } else {
                m_gone.insert(id);
            }
        }
        std::erase_if(m_pictures, [&](UI_ID id) {
            if (!OpenPopUp(id)) return true;
            const bool notice = PopUpManager::Instance()->GetAlramUI(id) != nullptr;
            if (!notice && TopId() != id) return false;
            Look(engine::EnumName(id));
            m_looked.insert(id);
            return true;
        });
    }

    /// Brings a popup that shows what it is for only once it has played out that far, before it is pictured: the
    /// draw with its cards turned.
    void PlayOut(UI_ID id) {
        constexpr int kMostFrames = 600;
        if (id != UI_GACHA) return;
        for (int frames = 0; frames < kMostFrames && !game->CanTap("UI_Gacha/OpenAll"); ++frames) game->Step();
        if (game->CanTap("UI_Gacha/OpenAll")) game->Tap("UI_Gacha/OpenAll");
        const auto turned = [this] { return game->CanTap("UI_Gacha/OK") || game->CanTap("UI_Gacha/Leave"); };
        for (int frames = 0; frames < kMostFrames && !turned(); ++frames) game->Step();
    }

    void SeeLead(std::string_view name) override { Look(name); }

    /// Expects the screen's layout to be clean, and pictures it.
    void Look(std::string_view name) {
        EXPECT_THAT(CheckGameLayout(), testing::IsEmpty()) << name << " in " << m_settings.world.device.language;
        Picture(name);
    }

    /// Runs that long, and on while the screen is blocked for a reply.
    void Settle(float seconds) {
        constexpr int kMostBlockedFrames = 600;
        for (int frames = static_cast<int>(seconds * game->GetWorld().FrameRate()); frames > 0; --frames) {
            game->Step();
            Note();
        }
        for (int frames = 0; frames < kMostBlockedFrames && TopId() == UI_SCREEN_BLOCK; ++frames) {
            game->Step();
            Note();
        }
    }

    /// Plays on, and also takes what is given once it has been seen.
    void Play(const std::function<bool()>& condition, std::string_view what, float timeout = 120) {
        constexpr int kFramesBetweenTaps = 40;
        int frame = 0;
        PlayUntil(
            [&] {
                Note();
                if (condition()) return true;
                if (++frame % kFramesBetweenTaps == 0) {
                    for (const char* target : {"UI_BaseReward/OK", "UI_BossRumbleBestScore/Shade"})
                        if (game->CanTap(target)) game->Tap(target);
                }
                return condition();
            },
            what, timeout);
    }

    void TapAndSettle(std::string_view target) {
        game->Tap(target);
        Settle(0.8f);
    }

    /// Closes popups by the back key, each in its own time, until one that was open before the walk's last tap is on
    /// top, or none is open.
    void CloseTo(const std::string& scene) {
        const auto isOlder = [this] { return TopId() == UI_NONE || std::ranges::count(m_open, TopId()) > 0; };
        for (int tries = 0; tries < 6 && !isOlder() && Scene() == scene; ++tries) {
            const UI_ID top = TopId();
            game->PressBack();
            for (int frames = 0; frames < 120 && TopId() == top; ++frames) Settle(1.0f / 60);
            Settle(0.3f);
        }
    }

    /// Taps each control on screen once for each way of reaching it; each popup that opens is walked in the same way,
    /// then closed.
    void Explore(int depth = 0, const std::string& way = {}) {
        constexpr int kDeepest = 3;
        const std::string scene = Scene();
        const UI_ID here = TopId();
        m_open.push_back(here);
        // Each tap may show controls that were not there before, so the screen is looked at anew after each.
        constexpr int kMostTaps = 200;
        for (int taps = 0; taps < kMostTaps && Scene() == scene; ++taps) {
            // What opened by itself meanwhile is closed; if this popup went with it, its walk is over.
            if (TopId() != here) CloseTo(scene);
            if (TopId() != here) break;
            Note();
            const auto control = NextControl(way);
            if (!control) break;
            const auto& [name, node] = *control;
            game->Tap(*node);
            Settle(0.8f);
            const UI_ID opened = TopId();
            if (opened == UI_NONE || std::ranges::count(m_open, opened)) continue;
            if (depth < kDeepest) Explore(depth + 1, name);
            CloseTo(scene);
        }
        m_open.pop_back();
    }

    /// The first control on screen that has not been tapped on this way. Paths repeat in lists, so each control is
    /// told by its path and its place among those of that path. A question's "No" closes it, so the rest comes first.
    std::optional<std::pair<std::string, engine::Handle<engine::Node>>> NextControl(const std::string& way) {
        std::map<std::string, int> repeats;
        std::optional<std::pair<std::string, engine::Handle<engine::Node>>> no;
        for (engine::Node* node : engine::ReachableNodes()) {
            const std::string path = node->Path();
            const std::string name = engine::Format("{0}#{1}", path, repeats[path]++);
            if (IsLeftAlone(path) || m_tapped.contains(way + " " + name)) continue;
            if (path.ends_with("/No")) {
                no.emplace(name, node);
                continue;
            }
            m_tapped.insert(way + " " + name);
            return std::pair{name, engine::Handle<engine::Node>(node)};
        }
        if (no) m_tapped.insert(way + " " + no->first);
        return no;
    }

    bool IsLeftAlone(std::string_view path) const {
        const auto matches = [&](std::string_view part) { return path.ends_with(part); };
        return std::ranges::any_of(kLeftAlone, matches) ||
               std::ranges::any_of(m_alsoLeftAlone,
                                   [&](const std::string& part) { return engine::Contains(path, part); });
    }

    /// Opens each page of a menu bar and walks it.
    void ExplorePages(std::string_view bar, std::initializer_list<std::string_view> pages) {
        for (const std::string_view page : pages) {
            CloseTo(Scene());
            if (!game->Find(bar)) return;
            game->Tap(engine::Format("{0}/{1}", bar, page), 30);
            Settle(0.8f);
            Look(page);
            Explore();
            CloseTo(Scene());
        }
    }

    /// A player far on, with riches to spend in every screen.
    static void Rich(PlayerGameInfo& record) {
        Strengthen(record);
        record.AddGold(1e7);
        record.AddGem(50000);
        record.AddToken(50000);
        record.AddSoulStone(4001, 5);
    }

    bool Seen(UI_ID id) const { return m_seen.contains(id); }
    /// Each walk must have seen the popups that the table gives it, and looked at each that stayed to settle.
    void ExpectEveryPopupOfThisWalk() const {
        const std::string_view walk = testing::UnitTest::GetInstance()->current_test_info()->name();
        EXPECT_THAT(std::vector<UI_ID>(m_seen.begin(), m_seen.end()), IsSupersetOf(kWalks.at(walk)));
        std::set<UI_ID> settled = m_looked;
        settled.insert(m_gone.begin(), m_gone.end());
        EXPECT_THAT(std::vector<UI_ID>(settled.begin(), settled.end()), IsSupersetOf(kWalks.at(walk)));
    }

    /// The popups that opened, those looked at once settled, and those that closed by themselves before that.
    std::set<UI_ID> m_seen, m_looked, m_gone;
    /// Those seen that wait to come to the top for their picture.
    std::vector<UI_ID> m_pictures;
    std::set<std::string> m_tapped;
    std::vector<std::string> m_alsoLeftAlone;
    /// The popups under the one being walked, and that one.
    std::vector<UI_ID> m_open;
};

rtDataSurvivalStageMode& FirstDays() {
    return EditRow<rtDataSurvivalStageMode>((*CorvaneDataManager::Rows<rtDataSurvivalStageMode>().begin())->Index);
}

TEST_F(Tour, EveryPopupWithATemplateIsReachedOrOutOfReach) {
    Launch();
    game->WaitFor("GameStart");
    std::set<UI_ID> walked;
    for (const auto& [walk, popups] : kWalks) walked.insert(popups.begin(), popups.end());
    for (const auto& entry : engine::EnumTableOf<UI_ID>().Entries()) {
        const auto id = static_cast<UI_ID>(entry.value);
        const bool claimed = walked.contains(id) || std::ranges::count(kOutOfReach, id);
        EXPECT_EQ(UIGameResource::Get().GetPopUpUI(id) != nullptr, claimed) << entry.name;
    }
}

TEST_F(Tour, FromAnEmptyFolder) {
    Launch();
    game->WaitFor("GameStart");
    Settle(1);
    Look("Title");
    TouchTitle();
    Play([this] { return game->Find("TrainingModeUI"); }, "the training");
    EXPECT_EQ(Scene(), "Map_Training");
    Settle(2);
    Look("Training");
    Play([this] { return Scene() == "Map_Campsite"; }, "the campsite", 300);
    Play([] { return IsIn(GMP_Play) && Record().GetSurvivalModeLiveDay() == 2; }, "the second day", 300);
    Look("Day2");
    Play([] { return Record().GetTutorialCompleted(FTP_HolyAndPotion); }, "the potion's lead", 300);
    for (const FirstTutorialPhase lead : {FTP_Training, FTP_CampsiteIntroduction, FTP_UnitEnchant, FTP_HolyAndPotion})
        EXPECT_TRUE(Record().GetTutorialCompleted(lead)) << engine::EnumName(lead);
    ExpectEveryPopupOfThisWalk();
}

TEST_F(Tour, Campsite) {
    WriteSave([](PlayerGameInfo& record) {
        Rich(record);
        record.AddMedal(500);
        record.GetGameData()->m_nRebirthCount = 1;
        for (const int piece : {16103, 11101}) record.AddItem(CorvaneDataManager::Row<rtDataItem>(piece), 1);
    });
    ReachCampsite();
    Settle(3);
    Look("Campsite");
    // The league leads into a battle: it comes last.
    m_alsoLeftAlone = {"CampsiteMenuBar/", "MenuLeft/League"};
    Explore();
    m_alsoLeftAlone = {"MenuLeft/League"};
    ExplorePages("CampsiteMenuBar", {"GuardianMenu", "InventoryMenu", "SkillMenu", "ArtifactMenu", "CampsiteMenu"});

    // What needs a chosen piece, the same touch again, or a text typed.
    TapAndSettle("CampsiteMenuBar/InventoryMenu");
    TapAndSettle("EquipTabs/WeaponTab");
    TapAndSettle("Bag/16103");
    TapAndSettle("Actions/Details");
    Explore();
    CloseTo(Scene());
    TapAndSettle("CampsiteMenuBar/ArtifactMenu");
    // Which artifacts are offered, and where a bought one's next level stands, is drawn: each offer is bought in turn.
    for (int buys = 0; buys < 9 && !Seen(UI_ARTIFACT_LEVEL_UP); ++buys)
        TapAndSettle(engine::Format("Offer{0}/Buy", buys % 3));
    CloseTo(Scene());
    TapAndSettle("CampsiteMenuBar/CampsiteMenu");
    TapAndSettle("MenuRight/Options");
    for (int tries = 0; tries < 3 && !Seen(UI_CLOUDDATA); ++tries) {
        TapAndSettle("OT_CloudData/Button");
        if (game->CanTap("UI_MessageBox/Yes")) TapAndSettle("UI_MessageBox/Yes");
        Settle(2);
    }
    CloseTo(Scene());
    TapAndSettle("MenuRight/Options");
    TapAndSettle("OT_Coupon/Button");
    game->Type("GIFT_0");
    game->PressKey(engine::Key::Enter);
    Settle(1);
    CloseTo(Scene());
    for (int tries = 0; tries < 4 && !Seen(UI_LEAGUE); ++tries) {
        TapAndSettle("MenuLeft/League");
        if (game->CanTap("UI_MessageBox/Yes")) TapAndSettle("UI_MessageBox/Yes");
        Settle(2);
        CloseTo(Scene());
    }
    ExpectEveryPopupOfThisWalk();
}

TEST_F(Tour, Battle) {
    StartDay(44, Rich);
    Settle(1);
    Look("Day44");
    // A wheel of buffs, for watching a video to its end.
    TapAndSettle("AdventureModeUI/Roulette");
    TapAndSettle("UI_MessageBox/Yes");
    Play([] { return IsOpen(UI_BUFF_ROULETTE); }, "the wheel of buffs");
    Settle(1);
    Explore();
    CloseTo(Scene());
    m_alsoLeftAlone = {"AdventureModeUI/MenuBar/"};
    Explore();
    // The rebirth has a walk of its own, and each page is opened by the walk of the pages, so that none is shut by a
    // second touch of its button before it is pictured.
    m_alsoLeftAlone = {"AdventureModeUI/MenuBar/", "UI_Rebirth/"};
    ExplorePages("AdventureModeUI/MenuBar", {"HeroMenu", "ItemMenu", "RebirthMenu"});
    ExpectEveryPopupOfThisWalk();
}

TEST_F(Tour, BossDaysAndABonusStage) {
    StartDay(5, Strengthen, [] { FirstDays().m_ClearPoint = 2; });
    Play([this] { return game->CanTap("CallBoss"); }, "the boss's button");
    game->Tap("CallBoss");
    Play([] { return IsIn(GMP_Play) && Mode()->IsBossBattle(); }, "the boss");
    Settle(2);
    Look("BossDay");
    Play([] { return IsIn(GMP_Play) && Record().GetSurvivalModeLiveDay() == 6; }, "the next day", 180);

    // The boss's blow is struck for it, so that the day is surely lost.
    Play([this] { return game->CanTap("CallBoss"); }, "the boss's button");
    game->Tap("CallBoss");
    Play([] { return IsIn(GMP_Play) && Mode()->IsBossBattle(); }, "the boss");
    const int day = Record().GetSurvivalModeLiveDay();
    Kill(&Hero());
    Play([] { return IsOpen(UI_REVIVAL); }, "the offer to revive");
    Settle(1);
    TapAndSettle("UI_Revival/Decline");
    Play([] { return IsIn(GMP_Play) && !Mode()->IsBossBattle(); }, "the day again");
    EXPECT_EQ(Record().GetSurvivalModeLiveDay(), day);

    StartDay(1, Strengthen, [] {
        FirstDays().m_BonusStageProb = 100;
        FirstDays().m_ClearPoint = 2;
    });
    Play([] { return Record().GetCurStageIndex() == 10010 && IsIn(GMP_Play); }, "the bonus stage");
    Settle(2);
    Look("BonusStage");
    ExpectEveryPopupOfThisWalk();
}

TEST_F(Tour, GoldDungeon) {
    StartDay(3, Strengthen, [] { Record().GetGameData()->m_GoldDungeonInfo.m_nOpenPoint = 1000; });
    game->Tap("AdventureModeUI/GoldDungeon", 60);
    Play([this] { return Scene() == "Map_GoldDungeon" && IsIn(GMP_Play); }, "the gold dungeon");
    Settle(3);
    Look("GoldDungeon");
    Play([this] { return Scene() != "Map_GoldDungeon" && IsIn(GMP_Play); }, "the way back", 180);
    EXPECT_EQ(Record().GetSurvivalModeLiveDay(), 3);
    ExpectEveryPopupOfThisWalk();
}

TEST_F(Tour, RebirthAndTheTimeMachine) {
    StartDay(41, [](PlayerGameInfo& record) {
        for (const FirstTutorialPhase lead : {FTP_Rebirth, FTP_TokenPassive})
            record.GetGameData()->m_listFirstTutorialInfo[lead].m_bDone = false;
        Strengthen(record);
        record.AddGold(5000);
        record.AddGem(5000);
        record.GetGameData()->m_nSurvivalStageBestLiveDay = 41;
    });
    Play([] { return Record().GetTutorialCompleted(FTP_Rebirth); }, "the rebirth's lead");
    game->Tap("Windows/Rebirth", 10);
    Settle(1);
    TapAndSettle("UI_Rebirth/Watch");
    Play([] { return Record().GetTutorialCompleted(FTP_TokenPassive); }, "the tokens' lead", 180);
    EXPECT_EQ(Record().GetRebirthCount(), 1);
    Play([this] { return Scene() == "Map_Campsite"; }, "the campsite");
    Settle(2);
    // The tokens' lead ends on the inventory's page.
    TapAndSettle("CampsiteMenuBar/CampsiteMenu");
    TapAndSettle("MenuBottom/TimeMachine");
    Explore();
    ExpectEveryPopupOfThisWalk();
}

TEST_F(Tour, BossRumble) {
    WriteSave([this](PlayerGameInfo& record) {
        Rich(record);
        const auto chest = std::make_shared<COpenCoolTimeItemInfo>();
        chest->m_nDataIndex = 41001;
        chest->m_OpenStartTime = m_settings.wallClock;
        record.AddBossRumblemOpenCoolTimeRewardItem(chest);
    });
    ReachCampsite();
    TapAndSettle("MenuBottom/Rumble");
    Look("RumblePage");
    // A level-up's window would stop the clock.
    for (const int boss : {1091, 2091, 3091}) EditRow<rtDataEnemy>(boss).m_fExpRate = 0;
    TapAndSettle("RumblePage/Start");
    Play([this] { return Scene() == "Map_Arena" && IsIn(GMP_Play); }, "the rumble");
    Settle(20);
    Look("Rumble");
    TapAndSettle("Pause");
    TapAndSettle("UI_BossRumblePause/Stop");
    TapAndSettle("Yes");
    Play([this] { return game->CanTap("UI_BossRumbleResult/OK"); }, "the result");
    Settle(2);
    TapAndSettle("UI_BossRumbleResult/OK");
    game->WaitForScene("Map_Campsite");
    Settle(2);
    TapAndSettle("MenuBottom/Rumble");
    m_alsoLeftAlone = {"CampsiteMenuBar/"};
    Explore();
    // The chest that was unlocked above is opened at once, for gems.
    TapAndSettle("Chests/Chest1");
    Explore();
    ExpectEveryPopupOfThisWalk();
}

TEST_F(Tour, MiniGameHall) {
    WriteSave([](PlayerGameInfo& record) { record.AddMedal(5000); });
    ReachCampsite();
    TapAndSettle("MenuRight/MiniGames");
    engine::Random dice(1);
    const std::array games{"Roulette", "SlotMachine", "CardTable", "Darts"};
    for (size_t tile = 0; tile < games.size(); ++tile) {
        const std::string_view panel = games[tile];
        std::vector<engine::Node*> tiles;
        for (engine::Node* node : engine::ReachableNodes())
            if (node->Path().ends_with("MiniGameTile/Play")) tiles.push_back(node);
        ASSERT_EQ(tiles.size(), games.size());
        game->Tap(*tiles[tile]);
        Settle(1);
        Look(panel);
        TapAndSettle(engine::Format("{0}/Start", panel));
        // Then whatever the game offers to touch, the stake aside, until it pays or the darts are thrown.
        for (int taps = 0; taps < 120 && !IsOpen(UI_MINIGAME_REWARD); ++taps) {
            std::vector<engine::Node*> controls;
            for (engine::Node* node : engine::ReachableNodes()) {
                const std::string path = node->Path();
                const bool stake = path.ends_with("/Back") || path.ends_with("/Min") || path.ends_with("/Max") ||
                                   engine::Contains(path, "/Bet/") || engine::Contains(path, "/Lines/");
                if (engine::Contains(path, panel) && !stake) controls.push_back(node);
            }
            if (!controls.empty()) game->Tap(*controls[dice.Int(0, static_cast<int>(controls.size()))], 0);
            Settle(0.5f);
        }
        Settle(1);
        if (IsOpen(UI_MINIGAME_REWARD)) TapAndSettle("UI_MiniGameReward/OK");
        Settle(3);
        CloseTo(Scene());
        if (IsOpen(UI_MINIGAME)) {
            TapAndSettle(engine::Format("{0}/Back", panel));
        } else {
            TapAndSettle("MenuRight/MiniGames");
        }
    }
    ExpectEveryPopupOfThisWalk();
}

TEST_F(Tour, ComingBackHoursLater) {
    StartDay(3);
    m_settings.wallClock = m_settings.wallClock + engine::Duration::FromHours(30);
    ReachCampsite();
    Play([] { return IsOpen(UI_REST_BONUS_REWARD); }, "the rest bonus");
    Settle(1);
    // The attendance may have opened meanwhile, over the bonus; only the bonus is closed.
    for (int tries = 0; tries < 3 && TopId() == UI_REST_BONUS_REWARD; ++tries) {
        game->PressBack();
        Settle(0.5f);
    }
    Play([] { return IsOpen(UI_ATTENDANCE); }, "the attendance");
    Settle(1);
    Explore();
    ExpectEveryPopupOfThisWalk();
}

}  // namespace
