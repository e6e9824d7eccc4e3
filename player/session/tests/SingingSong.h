#pragma once
// A karaoke song of two pages at 120 beats a minute (a quarter is 480 ticks, 500 ms): the
// tune on channel 2 note for note with the syllables, a held chord on channel 1 and a drum
// on every beat, so there is one channel a singer would call the melody.
#include "MidiBuilder.h"

#include <array>

namespace singing {

constexpr uint32_t kQuarter = 480;
constexpr uint32_t kFirstSyllable = 4 * kQuarter; // 2 s in
constexpr int kMelodyChannel = 1;
constexpr std::array<const char*, 9> kSyllables{"\\one ", "two ",  "three", "/four ", "five ",
                                                "six",    "\\sev", "en ",   "eight"};

// The tick of each syllable: one a quarter from the first.
constexpr uint32_t syllableTick(size_t i) {
    return kFirstSyllable + static_cast<uint32_t>(i) * kQuarter;
}
constexpr uint32_t kEnd = syllableTick(kSyllables.size()) + 2 * kQuarter;

inline testkit::Bytes song() {
    testkit::TrackBuilder tempo;
    tempo.tempo(0, 500000).endOfTrack(kEnd);
    testkit::TrackBuilder chord;
    chord.noteOn(0, 0, 48, 80).noteOn(0, 0, 52, 80).noteOn(0, 0, 55, 80);
    chord.noteOff(kEnd, 0, 48).noteOff(0, 0, 52).noteOff(0, 0, 55).endOfTrack();
    testkit::TrackBuilder drums;
    for (uint32_t beat = 0; beat < kEnd / kQuarter; ++beat)
        drums.noteOn(beat == 0 ? 0 : kQuarter - 60, 9, 36, 100).noteOff(60, 9, 36);
    drums.endOfTrack();
    testkit::TrackBuilder tune;
    testkit::TrackBuilder words;
    words.text(0, "@KKaraoke").text(0, "@TTwo pages");
    uint32_t tuneAt = 0;
    uint32_t wordsAt = 0;
    for (size_t i = 0; i < kSyllables.size(); ++i) {
        const auto key = static_cast<uint8_t>(60 + i);
        tune.noteOn(syllableTick(i) - tuneAt, kMelodyChannel, key, 100)
            .noteOff(kQuarter - 40, kMelodyChannel, key);
        tuneAt = syllableTick(i) + kQuarter - 40;
        words.lyric(syllableTick(i) - wordsAt, kSyllables[i]);
        wordsAt = syllableTick(i);
    }
    tune.endOfTrack();
    words.endOfTrack();
    return testkit::MidiBuilder(1, kQuarter)
        .track(tempo)
        .track(chord)
        .track(drums)
        .track(tune)
        .track(words)
        .build();
}

} // namespace singing
