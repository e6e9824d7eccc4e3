#pragma once
// Songs built in code for the player's tests.
#include "MidiBuilder.h"

#include <cstdint>
#include <vector>

namespace fixtures {

// Tempo, accompaniment, and a third track with two titles ("My song", "Singer") and a lyric
// of two lines, "Hello" and "World", in lyric events the extractor reads.
inline testkit::Bytes songWithLyric() {
    testkit::TrackBuilder tempo;
    tempo.tempo(0, 500000).endOfTrack(1920);
    testkit::TrackBuilder notes;
    notes.noteOn(0, 0, 60, 100).noteOff(1920, 0, 60).endOfTrack();
    testkit::TrackBuilder words;
    words.text(0, "@KKaraoke")
        .text(0, "@TMy song")
        .text(0, "@TSinger")
        .lyric(480, "\\Hel")
        .lyric(120, "lo")
        .lyric(360, "/World")
        .endOfTrack(960);
    return testkit::MidiBuilder(1, 480).track(tempo).track(notes).track(words).build();
}

struct TempoChange {
    uint32_t tick;
    uint32_t microsPerQuarter;
};

// A format-1 song that sounds from its first tick: a tempo track with the given changes
// and one piano track holding notes until endTick.
inline testkit::Bytes soundingSong(uint16_t division, uint32_t endTick,
                                   const std::vector<TempoChange>& tempi = {{0, 500000}}) {
    testkit::TrackBuilder tempo;
    uint32_t at = 0;
    for (const auto& change : tempi) {
        tempo.tempo(change.tick - at, change.microsPerQuarter);
        at = change.tick;
    }
    tempo.endOfTrack(endTick - at);

    testkit::TrackBuilder notes;
    notes.program(0, 0, 0);
    const uint32_t step = division; // one note per quarter
    uint32_t t = 0;
    for (; t + step <= endTick; t += step)
        notes.noteOn(0, 0, 60 + static_cast<int>((t / step) % 12), 100)
            .noteOff(step, 0, 60 + static_cast<int>((t / step) % 12));
    notes.endOfTrack(endTick - t);
    return testkit::MidiBuilder(1, division).track(tempo).track(notes).build();
}

} // namespace fixtures
