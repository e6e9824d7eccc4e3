#pragma once
// What a singer asks of the player while singing: the transport, a jump within the song,
// key, tempo, the lyric's timing, the melody guide. The keys, the panel and the remote all
// ask through this one seam; every call is made on the user-interface thread, returns at
// once, and clamps at its limits rather than refusing.
#include <cstdint>

namespace player {

class SingerControls {
public:
    virtual ~SingerControls() = default;

    // Plays a stopped song from its start, holds a playing one, resumes a paused one.
    virtual void playPause() = 0;
    virtual void stop() = 0;
    // Jumps by this much song time, as the panel counts it (negative: back), within the song.
    virtual void seekBy(int64_t milliseconds) = 0;
    virtual void previousSong() = 0;
    virtual void nextSong() = 0;
    // Semitones up (positive) or down, as far as the transposer allows.
    virtual void stepKey(int semitones) = 0;
    // Steps of 5 % between 50 % and 200 % of the song's own tempo.
    virtual void stepTempo(int steps) = 0;
    // Steps of 50 ms, the lyric later (positive) or earlier, within 2 s either way.
    virtual void stepLyricOffset(int steps) = 0;
    // The melody channel muted, then alone, then as the song has it.
    virtual void cycleMelodyGuide() = 0;
    // The lyric in the next encoding, kept for the song.
    virtual void nextEncoding() = 0;
    // The next lyric line drawn early on the free row, or shortly before it is sung.
    virtual void toggleLookAhead() = 0;
};

} // namespace player
