#pragma once
// Milliseconds from the start of a Standard MIDI File to each of its ticks, from the tempo
// changes of all its tracks (120 beats a minute until the first one).
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace lyricsource {

class TempoMap {
public:
    // No value when the bytes are no Standard MIDI File with a tick division.
    static std::optional<TempoMap> read(std::span<const unsigned char> file);

    double milliseconds(int64_t tick) const;
    // The tick heard at a time from the start, cut toward zero; 0 for a time before it.
    int64_t tickAt(double milliseconds) const;
    // Ticks per quarter note.
    int32_t division() const { return division_; }

private:
    struct Change {
        int64_t tick;
        long double products; // the sum of ticks x microseconds per quarter before it
        uint32_t microsPerQuarter;
    };
    int32_t division_ = 480;
    std::vector<Change> changes_; // the first at tick 0
};

} // namespace lyricsource
