#include "support/GameLayout.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "engine/core/Text.h"
#include "engine/widgets/Inspection.h"
#include "support/ForeignText.h"
#include "support/GaugeOwnership.h"

namespace {

/// Fault lines that are let pass: those that hold both parts, for the reason given.
struct Allowance {
    std::string_view part, fault, why;

    bool Matches(std::string_view line) const { return engine::Contains(line, part) && engine::Contains(line, fault); }
};

/// Sprites that only light or shade: a glow, turning rays, a fading edge.
const std::vector<std::string> kSoftSprites = {"Glow", "Rays", "Fade"};

/// What the game's design fixes in place or size, so that a rule of the check does not hold for it.
constexpr Allowance kFixedByDesign[] = {
    // The battle's bar spans the 720 units of the screen, and a button that makes room for a selected one is 160 wide
    // at x = 280 with its alarm badge at x = 62 in it, so the last button's badge stands past the right edge.
    {"MenuBar/RebirthMenu/Badge", "is cut by the screen's right edge", "the bar's widths and badge places are fixed"},
    // The options' switches read "On" and "Off" as they stand, in every language.
    {"/SwitchOn/Choice/Text: \"On\"", "\" is not in ", "the switches' captions are fixed"},
    {"/SwitchOff/Choice/Text: \"Off\"", "\" is not in ", "the switches' captions are fixed"},
    // A hidden title's texts are question marks, one for each character, so its ability is one run without a space,
    // wider than the popup; a label shrinks a word rather than break it.
    {"UI_TitleNameDetailInfo/Frame/Description", "is shrunk to size", "hidden texts are unbroken runs"},
    // The card game spreads its cards to sixteen fixed places, each turned by a random angle, so they lie over each
    // other's amounts.
    {"CardTable/Cards/MiniGameCard/", "is covered by", "the spread's places and angles are fixed"},
    // The rumble page's rules show in a bubble over the page while its help is held.
    {"/RumblePage/Rules", "is covered by", "a bubble while help is held"},
    // A dart sticks where it was thrown and turns with the board, which reaches both sides of the screen.
    {"Darts/Hook/Board/Targets/DartPin/", "is cut by the screen's", "a dart stays where it struck"},
    // The training dims the screen round what it points at with shade pieces, and a ring rides round that control.
    {"TrainingModeUI/Guides/", "/Side", "the training's shade dims all but its target"},
    {"TrainingModeUI/Guides/", "/Cover", "the training's shade dims all but its target"},
    {"TrainingModeUI/Guides/", "/TrainingPointer/Ripple", "the training's ring rides round its target"},
    // Every unit's name and bar follow its head, and its numbers rise from there, so in a crowd they cross those of
    // the units around it: a nearer unit's name and bar are drawn over a farther one's, numbers over names and bars,
    // and the gold of a kill, with its coin, over all.
    {"/Label - name: \"", "\" lies over ", "names stand over their own units"},
    {"/Label - name: \"", "Gauge/Bar", "names stand over their own units"},
    {"/Label - Damage: \"", "\" lies over ", "numbers rise from their units' heads"},
    {"/Label - Heal: \"", "\" lies over ", "numbers rise from their units' heads"},
    {"/Label - Gold: \"", "\" lies over ", "numbers rise from their units' heads"},
    {"/Label - ", "/HUD_Gold/Label - Gold/Coin", "numbers rise from their units' heads"},
    // Names, bars and numbers stand where their units put them while the unit's head is in view, so the battle's
    // buttons and strips at the sides are drawn over those that pass beneath them, and those of a unit at the edge
    // reach past it.
    {"/HUD_", "is covered by UIRoot/Modes/", "what floats over a unit stays where its unit puts it"},
    {"/HUD_", "is covered by UIRoot/Top/", "what floats over a unit stays where its unit puts it"},
    {"/HUD_", "leaves the screen", "what floats over a unit stays where its unit puts it"},
    {"/HUD_", "is cut by the screen's", "what floats over a unit stays where its unit puts it"},
    {"/HUD_", "from the screen's", "what floats over a unit stays where its unit puts it"},
    {"lies over the text \"", " of UIRoot/Modes/AdventureModeUI/Enemies/HUD_", "what floats over a unit stays there"},
    {"lies over the text \"", " of UIRoot/Modes/AdventureModeUI/Allies/HUD_", "what floats over a unit stays there"},
    // A reward flies from where it was won to its counter, over the floating numbers and names that lie on its way;
    // it passes under the goods bar, so it never hides the amounts there.
    {"/HUD_", "is covered by UIRoot/Modes/AdventureModeUI/FlyIns/FlyingItem", "rewards fly over the battle"},
    // Levels are marked "Lv." in every language, as the Korean and Chinese texts mark them too.
    {": \"Lv.", "is not in", "the level's mark is one for every language"},
    // A store is named by its own name, which no language translates.
    {"OT_GooglPlayLoginout/Name", "is not in", "the store's name is its own"},
    // Until the player signs in, the options show the same guest ID in every language; the debug panel is titled
    // for the developer, the same in every language.
    {"UI_Option/Frame/Player:", "is not in", "the player's ID is one for every language"},
    {"UI_DebugString/Frame/Ribbon/Title:", "is not in", "the debug panel's title is one for every language"},
    // A gift's title and description come from the gift file, and are shown as written in every language.
    {"/GiftRow/Title:", "is not in", "a gift's texts are the gift file's own"},
    {"/GiftRow/Description:", "is not in", "a gift's texts are the gift file's own"},
    // The hero's nickname is what the player named him, in whatever letters he typed.
    {"HeroWindow/Nickname:", "is not in", "the hero's nickname is the player's own"},
    // The title list's first tab reads "All" whatever the language, and its last "???".
    {"UI_TitleName/Frame/Tab0/Text", "is not in", "the first tab's name is one for every language"},
    // An empty place of a ranking reads "NO DATA", and a player at a league's goal "GOAL", in every language.
    {"/Score: \"NO DATA\"", "is not in", "the ranking's empty place reads the same in every language"},
    {"/Place: \"GOAL\"", "is not in", "the goal's mark reads the same in every language"},
    // The cloud save's rows are named in English in every language.
    {"/CloudDataRow/Caption: \"", "is not in", "the cloud save's row names read the same in every language"},
    // The rumble's best score is introduced by "Best Score : " and its lobby says "Yes" or "No" of titles, in every
    // language.
    {"/Best: \"Best Score : ", "is not in", "the best score's line reads the same in every language"},
    {"/RumblePage/Limits: \"", "is not in", "the limits say yes or no the same in every language"},
    // A lead's ring pulses round the control that it asks the player to press, over that control's own texts.
    {"TutorialLeadUI/Ring/Pulse", "is covered by", "a lead's ring rides round its target"},
    // The floating names, bars and numbers belong to the battle, under every popup: a message that opens over the
    // fight hides what rises beneath it until it goes.
    {"/HUD_", "is covered by Popups/", "popups stand over the battle"},
};

}  // namespace

std::vector<std::string> CheckGameLayout(const engine::Node* under) {
    std::vector<std::string> faults = engine::CheckLayout(under, {.backdropSprites = kSoftSprites});
    std::ranges::move(UnownedGauges(under), std::back_inserter(faults));
    std::ranges::move(CheckForeignText(under), std::back_inserter(faults));
    const auto allowed = [](const std::string& line) {
        const auto matches = [&line](const Allowance& allowance) { return allowance.Matches(line); };
        return std::ranges::any_of(kFixedByDesign, matches);
    };
    std::erase_if(faults, allowed);
    return faults;
}
