#pragma once
// Which channel plays the sung tune: the one whose notes start where the syllables are
// sung. A karaoke song's melody line is played by an instrument on one channel so that a
// singer can follow it; the player mutes it for the singer or plays it alone to learn.
#include "lyricsource/MidiReader.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace player {

// General MIDI's percussion channel (the tenth): its notes are drum hits, never a tune.
inline constexpr int kDrumChannel = 9;

// How well one channel's note starts follow the syllables.
struct ChannelMatch {
    int channel = 0;              // 0..15, never the drum channel
    double syllablesMet = 0;      // share of syllables with a note start within a sixteenth
    double startsOnSyllables = 0; // share of its distinct note starts close to a syllable
    double chordShare = 0;        // share of its notes that start together with another
    size_t noteStarts = 0;        // distinct ticks at which its notes start
    double score = 0;             // syllablesMet, lowered a little for a busy channel
};

struct MelodyFinding {
    std::optional<int> channel;         // none when no channel follows the lyric well enough
    std::vector<ChannelMatch> channels; // every channel with notes, the chosen one first
};

// The least score of a melody channel: about half the syllables on its notes. Real tunes
// score 0.59 (a song rapped in part, its tune played only where it is sung) to 1; below
// half, the lyric is out of step with every channel and muting one would be a guess. It
// does not find songs without a melody line: busy accompaniment meets most syllables too.
inline constexpr double kLeastMelodyScore = 0.5;

// syllableTicks are the ticks of the lyric's syllables, in any order. Bytes that are no
// Standard MIDI File have no melody channel.
MelodyFinding findMelodyChannel(std::span<const unsigned char> song,
                                std::span<const int64_t> syllableTicks);
// The same for a song read with its channel events.
MelodyFinding findMelodyChannel(const lyricsource::MidiSong& song,
                                std::span<const int64_t> syllableTicks);

} // namespace player
