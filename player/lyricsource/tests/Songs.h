#pragma once
// Songs in the layouts real collections hold, built in code for the lyric source's tests.
#include "MidiBuilder.h"

#include <span>
#include <string>

namespace songs {

using testkit::Bytes;
using testkit::MidiBuilder;
using testkit::TrackBuilder;

inline TrackBuilder conductor() {
    TrackBuilder t;
    t.tempo(0, 500000).timeSignature(0, 4, 2).endOfTrack(1920);
    return t;
}

inline TrackBuilder melody() {
    TrackBuilder t;
    t.program(0, 0, 0).noteOn(0, 0, 60, 100).noteOff(480, 0, 60).noteOn(0, 0, 62, 100);
    t.noteOff(480, 0, 62).endOfTrack(960);
    return t;
}

// Notes written with running status: the extractor stops at them in the third track.
inline TrackBuilder runningStatusMelody() {
    TrackBuilder t;
    t.noteOn(0, 0, 60, 100).raw(480, {60, 0}).raw(0, {62, 100}).raw(480, {62, 0});
    t.endOfTrack(960);
    return t;
}

// The Soft Karaoke words track: titles, then one text event per syllable.
inline TrackBuilder softKaraokeWords() {
    TrackBuilder t;
    t.trackName(0, "Words").text(0, "@LENGL").text(0, "@TMy song").text(0, "@TSinger");
    t.text(480, "\\Hel").text(120, "lo").text(360, "/World").endOfTrack(960);
    return t;
}

// The same words as lyric events, lines marked by line ends as lyric events mark them.
inline TrackBuilder lyricEvents() {
    TrackBuilder t;
    t.lyric(480, "Hel").lyric(120, "lo\r").lyric(360, "World").endOfTrack(960);
    return t;
}

inline Bytes softKaraokeSong() {
    return MidiBuilder(1, 480).track(conductor()).track(melody()).track(softKaraokeWords()).build();
}

inline std::span<const unsigned char> view(const Bytes& bytes) {
    return bytes;
}

} // namespace songs
