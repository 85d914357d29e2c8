#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>

#include "Bench.h"
#include "Screen.h"
#include "engine/core/Format.h"

// The real program as a player meets it: started from a fresh data folder in a phone-sized screen, and played by
// touches from outside through the title, the intro, the training, the campsite and two days. All is read from
// outside the process too: the screen as the player sees it, memory and processor time from what the system keeps
// of the process, and the days reached from the game's local analytics file.
namespace {

using namespace std::chrono_literals;
using bench::Process;
using bench::Screen;
using engine::Vec2;
using Clock = std::chrono::steady_clock;

constexpr engine::Size kScreenSize(720, 1280);
constexpr double kCpuSeconds = 15;
constexpr int kFirstFrameRuns = 5, kAnswerRuns = 3;

std::string Program(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / name;
}

double Seconds(Clock::time_point since) { return std::chrono::duration<double>(Clock::now() - since).count(); }

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

/// A data folder as a new player has it: none.
struct FreshFolder {
    std::filesystem::path path;

    explicit FreshFolder(const std::string& name)
        : path(std::filesystem::temp_directory_path() / engine::Format("quorvi-{0}-{1}", name, getpid())) {
        std::filesystem::remove_all(path);
    }
    ~FreshFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

/// A control that a lead of the game points at, where the player is to touch it.
struct Lead {
    const char* control;
    Vec2 at;
    /// In the training the fight waits while the lead is up.
    bool inTraining;
    /// Whether the mentor speaks before it, so that it is not looked for till then.
    bool afterWords = true;
};

// Their places in the design, in the order in which the first play asks for them.
constexpr Lead kLeads[] = {
    {"the skill", {408, 1123}, true},
    {"the holy bullets", {650, 998}, true},
    {"the boss", {360, 201}, true},
    {"the campsite", {70, 117}, true},
    {"the inventory", {198, 1233}, false},
    {"the skills", {518, 1233}, false},
    {"the artifacts", {650, 1233}, false},
    {"the campsite tab", {334, 1233}, false},
    {"the battle", {360, 1029}, false},
    {"the hero", {90, 1255}, false},
    {"the enchant", {584, 1004}, false, false},
    {"the items", {448, 1255}, false},
    {"the potion setting", {334, 862}, false},
};

constexpr Vec2 kIntroTouch(100, 1200), kSpeechTouch(360, 640), kBattleButton(360, 1029), kChest(360, 497),
    kTakeSpoils(360, 1083), kAutoBoss(360, 266);

/// The pointers' colours, from gold to orange, and not the pale cream of the texts.
bool IsGold(Screen::Color color) {
    return color.red > 200 && color.green > 140 && color.red >= color.green && color.red - color.blue > 60;
}

int Difference(Screen::Color one, Screen::Color other) {
    return std::abs(one.red - other.red) + std::abs(one.green - other.green) + std::abs(one.blue - other.blue);
}

bool IsNear(Screen::Color color, Screen::Color to) {
    constexpr int kSlack = 6;
    return std::abs(color.red - to.red) <= kSlack && std::abs(color.green - to.green) <= kSlack &&
           std::abs(color.blue - to.blue) <= kSlack;
}

/// The share of the pixels that have a colour so.
double Share(const std::vector<Screen::Color>& pixels, const std::function<bool(Screen::Color)>& isSo) {
    return pixels.empty() ? 0 : static_cast<double>(std::ranges::count_if(pixels, isSo)) / pixels.size();
}

class Road {
public:
    explicit Road(Screen& screen) : m_screen(screen) {
        if (const char* folder = std::getenv("QUORVI_BENCH_SHOTS")) m_pictures = folder;
    }

    /// Milliseconds from the start of a program to the first frame that its window shows.
    double FirstFrameMilliseconds(const std::string& program, const std::vector<std::string>& arguments) {
        const auto start = Clock::now();
        Process process(program, arguments, {m_screen.Environment()});
        while (!m_screen.ShowsAnything()) {
            if (!process.IsRunning()) throw std::runtime_error(program + " ended before it showed a frame");
            if (Seconds(start) > 30) throw std::runtime_error(program + " showed no frame in 30 s");
            std::this_thread::sleep_for(1ms);
        }
        const double milliseconds = 1000 * Seconds(start);
        process.Kill();
        bench::WaitFor([this] { return !m_screen.ShowsAnything(); }, "the window to go", 10);
        return milliseconds;
    }

    /// Milliseconds from the start of the game on a fresh folder to the first touch that its title takes. Once its
    /// art shows it is touched again and again. The wing that answers a touch at once is too faint to be told from
    /// the moving sky, so the touch that was taken is known by what follows it: the title gives way to the intro 2.1 s
    /// later (the wing comes after 0.1 s and stays 2 s), and the touch taken is the last one given by then. The figure
    /// is late rather than early, by up to one touch's round, about a fifth of a second.
    double AnswerMilliseconds() {
        constexpr double kTouchToIntro = 2.1;
        const FreshFolder folder("answer");
        const auto start = Clock::now();
        Process game(Program("quorvi"), {"--data", folder.path}, {m_screen.Environment()});
        Wait([this] { return Grab() && ShowsTitle(); }, "the title", 60);
        std::vector<double> touches;
        while (Grab() && ShowsTitle()) {
            if (!game.IsRunning()) Fail("the game ended at its title");
            if (Seconds(start) > 60) Fail("the title took no touch in 60 s");
            // The time is taken as the touch is given, not once the tool that gives it has returned, which on a busy
            // machine is later than the title's answer can tell apart.
            touches.push_back(Seconds(start));
            m_screen.Tap(kIntroTouch);
        }
        const double gone = Seconds(start);
        const auto taken = std::ranges::find_if(touches, [gone](double at) { return at > gone - kTouchToIntro; });
        if (taken == touches.begin()) Fail("the title went before it was touched");
        game.Kill();
        return 1000 * *std::prev(taken);
    }

    /// Where a new player starts, with the time over the title and its peak.
    void Title(Process& game) {
        WaitForTitle();
        Picture("title");
        m_titleCpu = bench::CpuPercentOver(game, kCpuSeconds);
        m_titlePeak = game.PeakMiB();
    }

    /// From the title through the intro, the training and the campsite to the third day.
    void Play(Process& game, const std::filesystem::path& folder) {
        const auto start = Clock::now();
        size_t next = 0;
        // A lead is looked for only once the mentor has spoken of it, so that what moves in the fight, such as the
        // numbers of its hits, is not taken for a pointer; nor anything of the title or the intro.
        bool spoken = false, heard = false;
        int pictures = 0;
        while (!Reached(folder, 3)) {
            Check(game, start,
                  next < std::size(kLeads) ? engine::Format("the lead to {0}", kLeads[next].control)
                                           : std::string("the third day"));
            if (Seconds(start) > 10 * (pictures + 1)) Picture(engine::Format("road-{0:D2}", ++pictures));
            if (!Grab()) continue;
            if (Speaks()) {
                spoken = heard = true;
                m_screen.Tap(kSpeechTouch);
                std::this_thread::sleep_for(600ms);
            } else if (ShowsSpoils()) {
                for (const Vec2& touch : {kChest, kTakeSpoils}) {
                    m_screen.Tap(touch);
                    std::this_thread::sleep_for(1s);
                }
            } else if (next < std::size(kLeads) && (heard || !kLeads[next].afterWords) && Follow(kLeads[next])) {
                ++next;
                heard = false;
            } else if (!spoken) {
                // The title goes on at a touch anywhere, the intro at one below its pictures.
                m_screen.Tap(kIntroTouch);
                std::this_thread::sleep_for(800ms);
            } else {
                std::this_thread::sleep_for(200ms);
            }
        }
        if (next < std::size(kLeads)) Fail(engine::Format("the road never led to {0}", kLeads[next].control));
        m_roadPeak = game.PeakMiB();
        game.Quit();
    }

    /// A day's fight, as a player who comes back to the game starts it from the campsite.
    void Battle(const std::filesystem::path& folder) {
        Process game(Program("quorvi"), {"--data", folder}, {m_screen.Environment()});
        WaitForTitle();
        // The loading screen of a second start can be over within a second, so it is looked for every tenth of one
        // between two touches of the title.
        Wait(
            [this] {
                m_screen.Tap(kIntroTouch);
                for (int look = 0; look < 10; ++look, std::this_thread::sleep_for(100ms))
                    if (Grab() && IsLoading()) return true;
                return false;
            },
            "the campsite to load", 60);
        // What the camp has to say to one who comes back, such as the day's gift, is closed as the back key does.
        std::this_thread::sleep_for(4s);
        Wait(
            [this] {
                if (Grab() && ShowsBattleButton()) return true;
                m_screen.Press("Escape");
                std::this_thread::sleep_for(1500ms);
                return false;
            },
            "the campsite", 60);
        Picture("campsite");
        m_screen.Tap(kBattleButton);
        Wait([this] { return Grab() && IsLoading(); }, "the fight to load", 20);
        Wait([this] { return Grab() && !IsLoading(); }, "the fight", 60);
        std::this_thread::sleep_for(5s);
        // With the automatic boss, each day's monsters are followed by the next, so that the fight goes on while it is
        // measured.
        m_screen.Tap(kAutoBoss);
        std::this_thread::sleep_for(1s);
        if (!game.IsRunning() || (Grab() && ShowsBattleButton())) Fail("the fight did not begin");
        Picture("battle");
        m_battleCpu = bench::CpuPercentOver(game, kCpuSeconds);
        m_battlePeak = game.PeakMiB();
        // The night between two days is part of the fight; the campsite's battle button is not.
        if (!game.IsRunning() || !Grab() || ShowsBattleButton()) Fail("the fight ended while measured");
        Picture("battle-end");
    }

    void Report() const {
        bench::Report("title_cpu_percent", m_titleCpu);
        bench::Report("title_peak_mib", m_titlePeak);
        bench::Report("road_peak_mib", m_roadPeak);
        bench::Report("battle_cpu_percent", m_battleCpu);
        bench::Report("battle_peak_mib", m_battlePeak);
    }

private:
    Screen& m_screen;
    std::string m_pictures;
    double m_titleCpu = 0, m_titlePeak = 0, m_roadPeak = 0, m_battleCpu = 0, m_battlePeak = 0;

    bool Grab() { return m_screen.Grab("Quorvi"); }

    /// The splashes before the title are night all over, as the loading screen is. The title then checks its data
    /// for less than a second before it asks for a touch; 8 s after its art shows it has long been waiting for one.
    /// The screen is taken in again then, so that a picture of it shows what is measured.
    void WaitForTitle() {
        Wait([this] { return Grab() && m_screen.ShowsAnything(); }, "the first frame", 60);
        Wait([this] { return Grab() && !IsLoading(); }, "the title", 60);
        std::this_thread::sleep_for(8s);
        if (!Grab()) Fail("the title went");
    }

    void Wait(const std::function<bool()>& condition, const std::string& what, double seconds) {
        try {
            bench::WaitFor(condition, what, seconds);
        } catch (const std::runtime_error& error) {
            Fail(error.what());
        }
    }

    void Check(Process& game, Clock::time_point start, const std::string& awaited) {
        constexpr double kRoadSeconds = 600;
        if (!game.IsRunning()) Fail("the game ended while waiting for " + awaited);
        if (Seconds(start) > kRoadSeconds) Fail(engine::Format("waited {0} s in vain for {1}", kRoadSeconds, awaited));
    }

    [[noreturn]] void Fail(const std::string& what) {
        const std::string picture = std::filesystem::temp_directory_path() / "quorvi-road-failed.png";
        m_screen.Save(picture);
        throw std::runtime_error("The road failed: " + what + ". The screen is in " + picture);
    }

    void Picture(const std::string& name) {
        if (!m_pictures.empty()) m_screen.Save(m_pictures + "/" + name + ".png");
    }

    /// Whether the mentor's speech box is up, which any touch moves on.
    bool Speaks() const {
        constexpr Screen::Color kBox{47, 38, 79};
        // Beside the mentor's portrait on the left and clear of the lines of text on the right.
        return IsNear(m_screen.At({35, 1035}), kBox) && IsNear(m_screen.At({685, 1035}), kBox);
    }

    /// Whether the lead's pointer bobs beside its control: gold that moves, looked at a few times. Gold that stands
    /// still there is the control's own, or its glow. In the training the fight waits for the lead, so a pointer that
    /// seems to bob while the fight goes on is some other gold, such as the glow of a skill that is ready.
    bool PointsAt(const Lead& lead) {
        // The arrow bobs above or below, on the side that is clear of texts; where texts stand all round a control,
        // the lead shows it by its pulsing ring alone.
        constexpr float kArrowDistance = 108;
        return PulsesAt(lead, lead.at - Vec2(0, kArrowDistance), {50, 64}) ||
               PulsesAt(lead, lead.at + Vec2(0, kArrowDistance), {50, 64}) || PulsesAt(lead, lead.at, {70, 70});
    }

    /// Whether gold moves in the box there, looked at a few times.
    bool PulsesAt(const Lead& lead, const Vec2& place, const Vec2& reach) {
        constexpr Vec2 kFight(360, 560), kFightReach(160, 160);
        constexpr int kLooks = 6, kMovedPixels = 100, kMovingLooks = 4, kStillFight = 300;
        const auto changes = [](const std::vector<Screen::Color>& now, const std::vector<Screen::Color>& before,
                                bool goldOnly) {
            int changed = 0;
            for (size_t i = 0; i < now.size() && i < before.size(); ++i)
                if (Difference(now[i], before[i]) > 40 && (!goldOnly || IsGold(now[i]) || IsGold(before[i]))) ++changed;
            return changed;
        };
        std::vector<Screen::Color> before = m_screen.Box(place, reach), fightBefore = m_screen.Box(kFight, kFightReach);
        int moving = 0;
        for (int look = 1; look < kLooks; ++look) {
            std::this_thread::sleep_for(100ms);
            if (!Grab()) return false;
            std::vector<Screen::Color> now = m_screen.Box(place, reach), fight = m_screen.Box(kFight, kFightReach);
            if (now.size() != before.size()) return false;
            if (lead.inTraining && changes(fight, fightBefore, false) > kStillFight) return false;
            if (changes(now, before, true) >= kMovedPixels) ++moving;
            before = std::move(now);
            fightBefore = std::move(fight);
        }
        return moving >= kMovingLooks;
    }

    /// Touches the control of a lead once its pointer has stayed a while, which the screens that slide in and out
    /// under it do not. True when the pointer went, so that the lead was followed.
    bool Follow(const Lead& lead) {
        if (!PointsAt(lead)) return false;
        std::this_thread::sleep_for(500ms);
        if (!Grab() || !PointsAt(lead)) return false;
        m_screen.Tap(lead.at);
        std::this_thread::sleep_for(1s);
        const bool followed = !Grab() || Speaks() || !PointsAt(lead);
        if (!m_pictures.empty() && followed) std::fprintf(stderr, "The road followed the lead to %s\n", lead.control);
        return followed;
    }

    /// The spoils of the training's boss: chests to open, and a button to take what was in them.
    bool ShowsSpoils() const {
        constexpr Screen::Color kPanel{27, 21, 48};
        return IsNear(m_screen.At({75, 925}), kPanel) && IsNear(m_screen.At({623, 925}), kPanel) &&
               IsGold(m_screen.At({184, 196}));
    }

    bool ShowsBattleButton() const {
        const auto red = [](Screen::Color color) { return color.red > 170 && color.green < 90 && color.blue < 100; };
        return Share(m_screen.Box(kBattleButton + Vec2(110, 0), {40, 20}), red) > 0.5;
    }

    /// The gold of the game's name at the top of the title, which no other screen shows there.
    bool ShowsTitle() const { return Share(m_screen.Box({360, 150}, {200, 50}), IsGold) > 0.02; }

    /// The loading screen is night all over.
    bool IsLoading() const {
        const auto dark = [](Screen::Color color) { return color.red + color.green + color.blue < 120; };
        return Share(m_screen.Box({360, 640}, {360, 640}), dark) > 0.8;
    }

    /// Whether the game has told its analytics that the player reached that day.
    static bool Reached(const std::filesystem::path& folder, int day) {
        std::ifstream file(folder / "analytics.jsonl");
        const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        return text.find(engine::Format("\"Best Sruvvival Day\":{0}", day)) != text.npos;
    }
};

double LoadAverage() {
    std::ifstream file("/proc/loadavg");
    double minute = 0;
    file >> minute;
    return minute;
}

}  // namespace

QUORVI_BENCH(Road) {
    bench::Report("load_average", LoadAverage());
    Screen screen(kScreenSize);
    Road road(screen);

    std::vector<double> bare, game, answers;
    for (int run = 0; run < kFirstFrameRuns; ++run) {
        bare.push_back(road.FirstFrameMilliseconds(Program("quorvi-bare-window"), {}));
        const FreshFolder folder("first-frame");
        game.push_back(road.FirstFrameMilliseconds(Program("quorvi"), {"--data", folder.path}));
    }
    for (int run = 0; run < kAnswerRuns; ++run) answers.push_back(road.AnswerMilliseconds());

    const FreshFolder folder("road");
    {
        Process player(Program("quorvi"), {"--data", folder.path}, {screen.Environment()});
        road.Title(player);
        road.Play(player, folder.path);
    }
    road.Battle(folder.path);

    bench::Report("first_frame_ms", Median(game));
    bench::Report("bare_window_first_frame_ms", Median(bare));
    bench::Report("first_frame_vs_bare_window", Median(game) / Median(bare));
    bench::Report("title_answers_ms", Median(answers));
    road.Report();
}
