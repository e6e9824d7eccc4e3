#pragma once
// The song time the lyric is lit at: the time being heard, moved by the singer's lyric
// offset (positive: the lyric later), which is real time whatever the tempo, so that it
// matches a sound system's delay. Without the song's tempo map an offset cannot be turned
// into ticks, and the lyric follows what is heard.
#include "device/SequencerDevice.h"
#include "lyricsource/TempoMap.h"
#include "state/PlayerState.h"

#include <optional>

namespace player {

class LyricClock {
public:
    static constexpr int32_t kLongestOffset = 2000; // milliseconds either way

    LyricClock(PlayerState& state, SequencerDevice& device) : state_(state), device_(device) {}

    void setTempoMap(std::optional<lyricsource::TempoMap> tempo) { tempo_ = std::move(tempo); }
    const std::optional<lyricsource::TempoMap>& tempoMap() const { return tempo_; }
    // Clamped to kLongestOffset either way.
    void setOffset(int32_t milliseconds);
    int32_t offset() const { return offset_; }

    // The lyric's time now, and when the song's `heardTick` is heard.
    SongTime now() const { return at(device_.audibleTime().tick); }
    SongTime at(int64_t heardTick) const;
    // Milliseconds until the lyric reaches `tick`; 0 when it has, -1 when it cannot be told.
    int32_t millisecondsUntil(int64_t tick) const;

private:
    SongTime inSixteenths(int64_t tick) const;

    PlayerState& state_;
    SequencerDevice& device_;
    std::optional<lyricsource::TempoMap> tempo_;
    int32_t offset_ = 0;
};

} // namespace player
