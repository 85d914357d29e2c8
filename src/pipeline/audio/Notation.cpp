/*
 * Reads the text notation of a score. `Expand` turns a line into plain words by following the
 * names of other lines and repeating what has a count. `SetChords` makes a timeline of chords from
 * such words, and `Read` makes notes, looking up degrees and whole chords in that timeline. So the
 * chords must be set before any line that refers to them is read, and they hold until the next
 * call.
 */
#include "pipeline/audio/Notation.h"

#include <algorithm>
#include <map>

namespace pipeline {
namespace {

using namespace engine;

constexpr int kDeepestLine = 8;
// Lengths may be fractions whose sums are not exact, so steps are compared with this much
// tolerance.
constexpr double kSlack = 1e-3;
/// Roots lie from the low E of a bass upwards, and whole chords from the G below middle C, so that voices move little.
constexpr int kLowestRoot = 40, kLowestChordTone = 55;

// Semitones above the root, in the order root, third, fifth, seventh. `KeysOf` picks a tone by its
// index, so a new kind needs at least three tones in this order; "sus" has its fourth in the place
// of the third.
const std::map<std::string_view, std::vector<int>> kChordKinds{
    {"", {0, 4, 7}},       {"m", {0, 3, 7}},   {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
    {"M7", {0, 4, 7, 11}}, {"sus", {0, 5, 7}}, {"dim", {0, 3, 6}}};

const std::map<std::string_view, int> kDrums{{"k", 36},     {"s", 38},     {"rim", 37},   {"clap", 39},  {"h", 42},
                                             {"o", 46},     {"lo", 41},    {"mid", 45},   {"hi", 48},    {"crash", 49},
                                             {"tam", 54},   {"bongo", 60}, {"conga", 63}, {"tumba", 64}, {"shake", 70},
                                             {"block", 76}, {"ting", 81},  {"sleigh", 83}};

/// Takes a note's letter and its sharp or flat off the text, and answers the semitones above C.
std::optional<int> TakePitch(std::string_view& text) {
    // A letter's position in the string is its number of semitones, and the dashes hold the places
    // of the black keys: D is at 2, F at 5. A dash in the text itself must therefore be turned
    // away first.
    const size_t place = text.empty() || text[0] == '-' ? text.npos : std::string_view("C-D-EF-G-A-B").find(text[0]);
    if (place == text.npos) return std::nullopt;
    text.remove_prefix(1);
    const int accidental = text.starts_with('#') ? 1 : text.starts_with('b') ? -1 : 0;
    if (accidental) text.remove_prefix(1);
    return static_cast<int>(place) + accidental;
}

// The lowest key from `lowest` up that has this pitch. The 120 keeps the left side of % positive:
// for C from 40, (0 + 120 - 40) % 12 is 8, which gives key 48.
int FirstKeyFrom(int lowest, int pitch) { return lowest + (pitch + 120 - lowest) % 12; }

}  // namespace

void Notation::Word::Refuse(std::string_view expectation) const {
    Value value(text);
    value.SetOrigin(origin);
    value.Refuse(expectation);
}

void Notation::Expand(const Value& line, int depth, std::vector<Word>& words) const {
    // A line that names itself would recurse without end; the limit on depth stops it, and also
    // refuses honest nesting deeper than this.
    if (depth > kDeepestLine) line.Refuse("a line that does not contain itself");
    for (const std::string& text : Split(ReplaceAll(line.ToText(), "\n", " "), ' ')) {
        if (text.empty()) continue;
        const auto pieces = Split(text, '*');
        // Each word keeps the origin of the line it was written in, so an error inside a named
        // line points there and not at the line that used it.
        const Word word{pieces[0], line.GetOrigin()};
        // A count that is not a number becomes 0 and is refused below.
        const int count = pieces.size() == 1 ? 1 : ParseInt(pieces[1]).value_or(0);
        if (count < 1 || count > 256) word.Refuse("a count of 1 to 256 after its *");
        for (int i = 0; i < count; ++i) {
            // Names of lines are tried first, so a line called like a note or a drum hides it.
            if (const Value* named = m_lines.Find(word.text))
                Expand(*named, depth + 1, words);
            else
                words.push_back(word);
        }
    }
}

double Notation::SetChords(const Value& line) {
    std::vector<Word> bars;
    Expand(line, 0, bars);
    if (bars.empty()) line.Refuse("at least one chord");
    m_chords.clear();
    m_length = 0;
    for (const Word& bar : bars) {
        const auto names = Split(bar.text, '/');
        for (size_t i = 0; i < names.size(); ++i) {
            std::string_view name = names[i];
            const auto root = TakePitch(name);
            if (!root || !kChordKinds.contains(name)) bar.Refuse("a chord such as C, F#m, Bb7, Dm7, FM7, Asus or Bdim");
            // Chords within a bar share it evenly: with 8 steps to the bar, "C/G" puts C at step 0
            // and G at step 4 of that bar. At this point `name` holds just the kind, as
            // `TakePitch` took the root off.
            m_chords.push_back({m_length + m_stepsPerBar * i / names.size(), *root, kChordKinds.at(name)});
        }
        m_length += m_stepsPerBar;
    }
    return m_length;
}

Notation::Phrase Notation::Read(const Value& line) const {
    std::vector<Word> words;
    Expand(line, 0, words);
    Phrase phrase;
    do {
        for (const Word& word : words) ReadWord(word, phrase);
        // Guards the loop as well: a line with nothing but bar signs has no length and would
        // repeat forever.
        if (phrase.length == 0) line.Refuse("at least one note or rest");
    } while (phrase.length < m_length - kSlack);
    // Under chords of 16 steps a line of 8 is read twice and fits, while a line of 6 reaches 18
    // and is refused.
    if (!m_chords.empty() && phrase.length > m_length + kSlack) line.Refuse("a line that goes evenly into its chords");
    return phrase;
}

void Notation::ReadWord(const Word& word, Phrase& phrase) const {
    if (word.text == "|") {
        // `remainder` measures to the nearest bar line and is negative just before it, hence the
        // absolute value. In a repeated line the position counts from the start of the phrase, not
        // of the repetition.
        if (std::abs(std::remainder(phrase.length, m_stepsPerBar)) > kSlack)
            word.Refuse("it at the end of a bar, not within bar " +
                        std::to_string(static_cast<int>(phrase.length / m_stepsPerBar) + 1));
        return;
    }
    // The accent mark is taken out before splitting, so it may stand anywhere in the word and
    // applies to all its notes.
    const auto pieces = Split(ReplaceAll(word.text, "!", ""), ':');
    const double length = pieces.size() == 1 ? 1 : ParseDouble(pieces[1]).value_or(0);
    if (length < 0.05) word.Refuse("a length in steps after the colon");
    // Names joined by + start together and share one length, which moves the phrase on once.
    for (const std::string& name : Split(pieces[0], '+'))
        for (const int key : KeysOf(word, name, phrase.length))
            phrase.notes.push_back({phrase.length, length, key, Contains(word.text, "!")});
    phrase.length += length;
}

std::vector<int> Notation::KeysOf(const Word& word, std::string_view name, double step) const {
    if (name == ".") return {};
    if (kDrums.contains(name)) return {kDrums.at(name)};
    if (const auto pitch = TakePitch(name)) {
        const int octave = ParseInt(name).value_or(-1);
        if (octave < 0 || octave > 8) word.Refuse("a note with its octave, such as F#4");
        // C4 gives 0 + 12 * 5 = 60, middle C.
        return {*pitch + 12 * (octave + 1)};
    }

    // Finds the first chord that starts after this step; the one before it is sounding. The slack
    // lets a step that falls a hair short of a chord's start belong to that chord. Without any
    // chords there is nothing before it, and the word is refused.
    const auto later = std::ranges::upper_bound(m_chords, step + kSlack, {}, &Chord::start);
    if (later == m_chords.begin()) word.Refuse("a note, a drum, a rest or the name of a line");
    const Chord& chord = later[-1];
    if (name == "x") {
        std::vector<int> keys;
        // Each tone is placed on its own, so the chord may come out inverted: C major becomes G
        // 55, C 60 and E 64.
        for (const int tone : chord.tones) keys.push_back(FirstKeyFrom(kLowestChordTone, chord.root + tone));
        return keys;
    }
    // Counted from 0 here, so that 7 degrees make an octave. Only the root, third and fifth of
    // each octave pass; a seventh is refused, as a triad has no such tone.
    const int degree = ParseInt(name).value_or(0) - 1;
    if (degree < 0 || degree > 21 || degree % 7 % 2 || degree % 7 == 6)
        word.Refuse("a note, a drum, a rest, x, a degree (1, 3, 5, 8, 10, 12, 15...) or the name of a line");
    // For degree 10 over C major `degree` is 9: root 48, plus tone 9 % 7 / 2 = 1, which is 4, plus
    // one octave of 12, makes key 64.
    return {FirstKeyFrom(kLowestRoot, chord.root) + chord.tones[degree % 7 / 2] + degree / 7 * 12};
}

}  // namespace pipeline
