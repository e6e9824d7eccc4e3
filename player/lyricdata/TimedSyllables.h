#pragma once
// The syllables of a loaded lyric with their times, read from its records in one pass.
#include "LyricFile.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace player {

struct TimedSyllable {
    size_t datLine;       // the record's line in "Input.dat"
    int64_t tick;         // MIDI tick
    std::string syllable; // decoded; begins with "/" or "\" where it begins a lyric line
};

// Every record that carries a syllable, in file order.
std::vector<TimedSyllable> timedSyllables(const LyricFile& dat);

} // namespace player
