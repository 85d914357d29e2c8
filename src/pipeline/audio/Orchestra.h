#pragma once

#include <memory>
#include <vector>

#include "pipeline/audio/Notation.h"
#include "pipeline/audio/Signal.h"

namespace pipeline {

/// Plays notes on the General MIDI instruments of the sound font, dry and one part at a time.
class Orchestra {
public:
    explicit Orchestra(int rate);
    ~Orchestra();

    /// The part gives `instrument`, and may give `octave` and `hold` (see docs/sound.md).
    Signal Play(const engine::Value& part, const std::vector<Note>& notes, double secondsPerStep);

private:
    struct Synthesizer;
    std::unique_ptr<Synthesizer> m_synthesizer;
    int m_rate;
};

}  // namespace pipeline
