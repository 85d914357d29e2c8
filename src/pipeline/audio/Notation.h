#pragma once

#include <vector>

#include "engine/core/Value.h"

namespace pipeline {

struct Note {
    /// In steps.
    double start = 0, length = 1;
    /// 60 is middle C.
    int key = 60;
    bool accented = false;
};

/// Reads lines of notes and of chords, which may use each other by name (see docs/sound.md).
class Notation {
public:
    struct Phrase {
        std::vector<Note> notes;
        double length = 0;
    };

    /// `lines` is a map of the named lines, or null.
    Notation(engine::Value lines, double stepsPerBar) : m_lines(std::move(lines)), m_stepsPerBar(stepsPerBar) {}

    /// The chords that degrees refer to from now on. Answers how many steps they last.
    double SetChords(const engine::Value& line);
    /// The line, repeated until the chords are over; just once when there are none.
    Phrase Read(const engine::Value& line) const;

private:
    struct Word {
        std::string text;
        /// For error messages.
        engine::Origin origin;

        [[noreturn]] void Refuse(std::string_view expectation) const;
    };
    struct Chord {
        double start = 0;
        /// Semitones above C, and the chord's tones above that.
        int root = 0;
        std::vector<int> tones;
    };

    void Expand(const engine::Value& line, int depth, std::vector<Word>& words) const;
    void ReadWord(const Word& word, Phrase& phrase) const;
    std::vector<int> KeysOf(const Word& word, std::string_view name, double step) const;

    engine::Value m_lines;
    double m_stepsPerBar, m_length = 0;
    std::vector<Chord> m_chords;
};

}  // namespace pipeline
