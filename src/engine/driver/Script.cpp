/*
 * Runs a text script against a driver. `RunLine` cuts a line into a step's name and its words,
 * looks the name up in one shared table and calls the function found there. `RunScript` does so
 * for each line and gives any standard exception the script's name and line number. Other code can
 * add steps to the table through `RegisterScriptStep`.
 */
#include "engine/driver/Script.h"

#include <iomanip>
#include <iostream>
#include <map>
#include <sstream>

#include "engine/scene/Fields.h"

namespace engine {
namespace {

using Words = const ScriptWords&;
constexpr float kPatience = 30;

struct KnownStep {
    size_t leastWords;
    ScriptStep run;
};

// The answer is worked out before the call, so waiting could not change it. The timeout of 0 makes
// a false one fail at once, without a frame, and with the screen described.
void Expect(Driver& driver, bool holds, std::string_view what) {
    driver.WaitUntil([holds] { return holds; }, what, 0);
}

// Broader than `Find`: a part of a label's text is enough. So `expect-no OK` also fails while a
// label shows "OKAY".
bool IsOnScreen(const Driver& driver, std::string_view target) { return driver.Find(target) || driver.Shows(target); }

void SetClock(Driver& driver, Words words) {
    const auto date = DateTime::ParseIso(words[0]);
    if (!date) throw DriverError("Expected a date such as 2026-03-02T12:00:00");
    driver.GetWorld().GetClock().SetWallClock(*date);
}

void PressNamedKey(Driver& driver, Words words) { driver.PressKey(Value(words[0]).AsEnum<Key>()); }

// The table is made on first use, so a static initialiser in another file can add a step whatever
// order they run in.
std::map<std::string, KnownStep, std::less<>>& Steps() {
    static std::map<std::string, KnownStep, std::less<>> steps{
        {"wait", {1, [](Driver& d, Words w) { d.Wait(w.Number(0)); }}},
        {"wait-scene", {1, [](Driver& d, Words w) { d.WaitForScene(w[0], w.Number(1, kPatience)); }}},
        {"wait-for", {1, [](Driver& d, Words w) { d.WaitFor(w[0], w.Number(1, kPatience)); }}},
        {"wait-gone", {1, [](Driver& d, Words w) { d.WaitUntilGone(w[0], w.Number(1, kPatience)); }}},
        {"tap", {1, [](Driver& d, Words w) { d.Tap(w[0], w.Number(1, 3)); }}},
        {"tap-at",
         {2,
          [](Driver& d, Words w) {
              d.TapAt({w.Number(0), w.Number(1)});
          }}},
        {"hold", {2, [](Driver& d, Words w) { d.Hold(w[0], w.Number(1)); }}},
        {"drag",
         {4,
          [](Driver& d, Words w) {
              d.Drag({w.Number(0), w.Number(1)}, {w.Number(2), w.Number(3)}, w.Number(4, 0.3f));
          }}},
        {"type", {1, [](Driver& d, Words w) { d.Type(w[0]); }}},
        {"key", {1, &PressNamedKey}},
        {"back", {0, [](Driver& d, Words) { d.PressBack(); }}},
        {"pause", {0, [](Driver& d, Words) { d.GetWorld().SetPaused(true); }}},
        {"resume", {0, [](Driver& d, Words) { d.GetWorld().SetPaused(false); }}},
        {"away", {1, [](Driver& d, Words w) { d.Suspend(Duration::FromSeconds(w.Number(0))); }}},
        {"clock", {1, &SetClock}},
        {"expect", {1, [](Driver& d, Words w) { Expect(d, IsOnScreen(d, w[0]), w[0]); }}},
        {"expect-no", {1, [](Driver& d, Words w) { Expect(d, !IsOnScreen(d, w[0]), "the absence of " + w[0]); }}},
        {"expect-no-errors",
         {0, [](Driver& d, Words) { Expect(d, d.GetLog().Errors().empty(), "a log without errors"); }}},
        {"spawn", {1, [](Driver&, Words w) { Instantiate(ResolveReference('@' + w[0], nullptr)); }}},
        {"describe", {0, [](Driver& d, Words) { std::cout << d.DescribeScreen() << std::endl; }}},
        {"screenshot", {1, [](Driver& d, Words w) { d.SaveScreenshot(w[0]); }}},
    };
    return steps;
}

void RunLine(Driver& driver, const std::string& line) {
    std::istringstream in(line);
    std::string name;
    if (!(in >> name) || name.starts_with('#')) return;
    ScriptWords words;
    // Blanks are skipped before the look at the next character, so '#' begins a comment only at
    // the start of a word and is kept within one or inside quotes. `tap "Play now" 5 # go` gives
    // the words `Play now` and `5`.
    for (std::string word; (in >> std::ws).peek() != '#' && in >> std::quoted(word);) words.push_back(word);

    const auto step = Steps().find(name);
    if (step == Steps().end()) throw DriverError("There is no such step");
    // Only the least count is checked; a step reads further words as optional ones or ignores
    // them.
    if (words.size() < step->second.leastWords)
        throw DriverError(Format("The step takes {0} words", step->second.leastWords));
    step->second.run(driver, words);
}

}  // namespace

float ScriptWords::Number(size_t index, float fallback) const {
    // The fallback always counts as a number, so `at` in the error below is reached only for a
    // word that exists.
    const auto number = index < size() ? ParseFloat(at(index)) : fallback;
    if (!number) throw DriverError(Format("Found \"{0}\", expected a number", at(index)));
    return *number;
}

// Returns false when the name is taken, and the earlier step stays.
bool RegisterScriptStep(std::string_view name, size_t leastWords, ScriptStep step) {
    return Steps().emplace(name, KnownStep{leastWords, step}).second;
}

void RunScript(Driver& driver, std::string_view script, std::string_view fileName) {
    int number = 0;
    for (const std::string& line : Split(script, '\n')) {
        ++number;
        // The first step that fails ends the script. Errors other than `DriverError`, as from
        // reading a value, are turned into one here.
        try {
            RunLine(driver, line);
        } catch (const std::exception& error) {
            throw DriverError(Format("{0}:{1}: {2}: {3}", fileName, number, Trim(line), error.what()));
        }
    }
}

}  // namespace engine
