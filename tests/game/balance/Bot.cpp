/*
 * Plays a whole game by taps and waits, and keeps a diary of its progress in minutes. PlayUntil
 * repeats one cycle: wait half a second, Observe, Act. Observe has to come first, because it sets
 * m_now, which the timing checks in Act read, and because it notices a death and asks for the camp
 * visit that Fight then makes. Act picks one kind of move per cycle, in a fixed order: guide,
 * popup, campsite, fight.
 */
#include "Bot.h"

#include <algorithm>

#include "CampChores.h"
#include "app/Game.h"
#include "battle/units/Player.h"
#include "data/CorvaneDataManager.h"
#include "engine/scene/Scenes.h"
#include "flow/modes/AdventureMode.h"
#include "flow/modes/GamePlayManager.h"
#include "player/formulas/Formulas.h"
#include "player/state/PlayerGameInfo.h"
#include "support/TestWorld.h"
#include "ui/popups/PopUpManager.h"

namespace {

constexpr float kSecondsBetweenActs = 0.5f;
/// These are minutes.
constexpr double kPatience = 5, kLongestSilence = 3, kBetweenShopping = 0.25, kBetweenCamps = 3;

PlayerGameInfo& Record() { return *PlayerGameInfo::Instance(); }

AdventureMode* Mode() {
    const auto* controller = engine::TheWorld().FindInScene<GamePlayManager>();
    return controller ? dynamic_cast<AdventureMode*>(controller->GetGameMode()) : nullptr;
}

UIPopUp* TopPopUp() { return PopUpManager::Instance() ? PopUpManager::Instance()->GetTopPopUpUI() : nullptr; }

double GoldCost(MainAbilityType type) {
    return GlobalFuntion::GetUnitUpGradeGoldCost(type, Record().GetUnitEnchantLevel(type));
}

MainAbilityType CheapestEnchant() { return std::ranges::min(kMainAbilities, {}, GoldCost); }

bool CanEnchant() { return GoldCost(CheapestEnchant()) <= Record().GetGold(); }

// The count has to pass the tuned value, not just reach it: with a value of 10, ten cleared days
// still answer false.
bool IsRebirthOpen() { return Record().GetClearDayCount() > CorvaneDataManager::Tuning("SurvivalModeRebirthDay"); }

}  // namespace

engine::DriverSettings Bot::Settings(uint64_t seed, const std::string& dataFolder) {
    engine::DriverSettings settings = TestSettings();
    settings.world.seed = seed;
    settings.world.dataFolder = dataFolder;
    return settings;
}

Bot::Bot(uint64_t seed, Policy policy, bool record, const std::string& dataFolder)
    : m_game(Settings(seed, dataFolder)), m_policy(policy) {
    // Has to come before the tap below, which the recording would otherwise lack.
    if (record) m_game.StartRecording();
    StartGame(m_game.GetWorld());
    m_game.Tap("GameStart", 60);
}

double Bot::Minutes() { return m_game.GetWorld().GetClock().RealTime() / 60; }

// Reads m_now as the last Observe left it. A day gained at minute 12 makes this true once minute
// 17 has passed; the end of training and a rebirth restart the count too.
bool Bot::IsStuck() const { return m_now - m_lastNewDay > kPatience; }

void Bot::PlayUntil(const std::function<bool()>& done) {
    while (!done()) {
        m_game.Wait(kSecondsBetweenActs);
        Observe();
        Act();
    }
}

void Bot::Observe() {
    m_now = Minutes();
    // Judges by the signs of life noted up to the previous cycle. A change of experience counts as
    // one, as a death does.
    if (m_now - m_lastSignOfLife > kLongestSilence)
        throw engine::DriverError(engine::Format(
            "Nobody has died for minutes on day {0}, in {1}. {2}", Record().GetSurvivalModeLiveDay(),
            Mode() ? engine::EnumName(Mode()->GetGameModePhase()) : "no battle", m_game.DescribeScreen()));
    if (m_diary.trainingEnd == 0 && Record().IsIntroDone()) m_diary.trainingEnd = m_lastGain = m_lastNewDay = m_now;
    // Taken before this cycle's gains are noted, so the stretch that a gain ends is measured in
    // full: a gain at minute 10 and the next at 14 give 4, not 0.
    if (m_diary.trainingEnd > 0 && m_now <= 60) m_diary.longestLull = std::max(m_diary.longestLull, m_now - m_lastGain);

    if (std::exchange(m_experience, Record().GetPlayerExp()) != Record().GetPlayerExp()) m_lastSignOfLife = m_now;
    if (std::exchange(m_level, Record().GetPlayerLevel()) != Record().GetPlayerLevel()) NoteGain();
    // The diary holds one run more than there were rebirths, so equal numbers mean a new rebirth:
    // with one run noted and a count of 1, that run is closed and a second begun. This stands
    // before the day check, which writes to the last run.
    if (Record().GetRebirthCount() == std::ssize(m_diary.runs)) {
        m_diary.runs.back().end = m_lastNewDay = m_now;
        m_diary.runs.emplace_back();
    }
    if (int& day = m_diary.runs.back().day; Record().GetSurvivalModeLiveDay() > day) {
        day = Record().GetSurvivalModeLiveDay();
        m_lastNewDay = m_now;
    }
    if (Mode() && Mode()->GetUnitManager().GetPlayer()) ObserveBattle();
}

void Bot::ObserveBattle() {
    const bool dead = Mode()->GetUnitManager().GetPlayer()->IsDead();
    // Only the change from alive to dead counts, or a player who lies dead for several cycles
    // would be counted in each.
    if (dead && !m_dead) {
        m_diary.diedInTraining |= m_diary.trainingEnd == 0;
        ++m_diary.runs.back().deaths;
        m_lastSignOfLife = m_now;
        m_wantsCamp = m_now - m_lastCamp > kBetweenCamps;
    }
    m_dead = dead;
    if (Mode()->GetGameModePhase() != GMP_BossReward || m_diary.trainingEnd == 0) return;
    NoteGain();
    if (m_diary.firstBossFell == 0 && Record().GetSurvivalModeLiveDay() > 1) m_diary.firstBossFell = m_now;
}

void Bot::NoteGain() { m_lastGain = m_now; }

bool Bot::TryTap(std::string_view target) {
    if (!m_game.CanTap(target)) return false;
    m_game.Tap(target);
    return true;
}

void Bot::Act() {
    if (FollowGuide()) return;
    if (UIPopUp* popup = TopPopUp()) return Answer(*popup);
    if (m_game.GetWorld().GetScenes().Current() == "Map_Campsite") return Camp();
    if (Mode() && m_diary.trainingEnd > 0 && Mode()->GetGameModePhase() == GMP_Play) Fight();
}

bool Bot::FollowGuide() {
    for (const char* target : {"UI_Intro/Shade", "TrainingModeUI/Press", "TrainingModeUI/Speech",
                               "TutorialLeadUI/Press", "TutorialLeadUI/Guide"})
        if (TryTap(target)) return true;
    // True although nothing could be tapped: while the guide is up without a popup, Act does
    // nothing else. With a popup open it is false, so that Answer can deal with that.
    return !TopPopUp() && m_game.Find("TutorialLeadUI");
}

void Bot::Answer(UIPopUp& popup) {
    switch (popup.GetPopUIID()) {
        case UI_SCREEN_BLOCK: return;
        case UI_REBIRTH: TryTap("UI_Rebirth/Start"); return;
        case UI_REVIVAL: TryTap("UI_Revival/Decline"); return;
        default:
            if (!TryTap("UI_RewardBox/Chest") && !TryTap("OK")) m_game.PressBack();
    }
}

void Bot::Fight() {
    if (m_policy != Policy::UpgradesNothing) {
        // Ends the turn whether or not a tap succeeds, so a stuck bot neither shops nor casts once
        // rebirth is open.
        if (IsStuck() && IsRebirthOpen()) return StartRebirth();
        if (m_wantsCamp && TryTap("AdventureModeUI/Campsite")) return;
        if (m_now - m_lastShopping > kBetweenShopping && CanEnchant()) return BuyEnchants();
        if (Record().IsHaveUnconfirmedReward() && TryTap("RewardsPlace/Rewards")) return;
    }
    // A window of the bar that was left up covers the skills.
    if (m_game.CanTap("HeroWindow/Enchant")) TryTap("HeroMenu");
    for (const char* button : {"CallBoss", "Skill0/SkillButton", "Skill1/SkillButton", "Skill2/SkillButton"})
        if (TryTap(button)) return;
}

void Bot::BuyEnchants() {
    // Set before the first tap, so that a failed try also waits a quarter of a minute and leaves
    // the cycles between to the skills.
    m_lastShopping = m_now;
    if (!TryTap("HeroMenu")) return;
    m_game.Wait(kSecondsBetweenActs);
    constexpr int kMostTaps = 40;
    for (int taps = 0; taps < kMostTaps && CanEnchant(); ++taps) {
        // The cheapest is worked out anew for each tap, as a purchase changes the level that the
        // cost depends on.
        if (!TryTap(engine::Format("{0}/Enchant", engine::EnumName(CheapestEnchant())))) break;
        NoteGain();
    }
    TryTap("HeroMenu");
}

void Bot::StartRebirth() {
    // Takes several cycles: one opens the menu, a later one finds the button in it, and Answer
    // then confirms in the UI_REBIRTH popup.
    if (!TryTap("Windows/Rebirth")) TryTap("RebirthMenu");
}

void Bot::Camp() {
    if (Record().m_bBattleStart) return;
    if (m_policy == Policy::Plain && DoCampChores()) NoteGain();
    m_lastCamp = m_now;
    m_wantsCamp = false;
    TryTap("Hub/Battle");
}
