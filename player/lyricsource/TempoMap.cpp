#include "TempoMap.h"

#include "MidiReader.h"

#include <algorithm>

namespace lyricsource {

// Times are kept as sums of whole tick x tempo products (exact in a long double's 64-bit
// mantissa) and divided only at the end, so a time is exact however many tempo changes
// come before it.
std::optional<TempoMap> TempoMap::read(std::span<const unsigned char> file) {
    const std::optional<MidiSong> song = readMidiSong(file);
    if (!song || song->division == 0 || song->division >= 0x8000)
        return std::nullopt;
    TempoMap map;
    map.division_ = song->division;
    map.changes_.push_back({0, 0, 500000});
    for (const Tempo& tempo : song->tempi) {
        const Change& last = map.changes_.back();
        const Change next{tempo.tick,
                          last.products + static_cast<long double>(tempo.tick - last.tick) *
                                              last.microsPerQuarter,
                          tempo.microsPerQuarter};
        if (next.tick == last.tick)
            map.changes_.back() = next; // of two changes at one tick the later holds
        else
            map.changes_.push_back(next);
    }
    return map;
}

double TempoMap::milliseconds(int64_t tick) const {
    const auto after = std::upper_bound(changes_.begin(), changes_.end(), tick,
                                        [](int64_t t, const Change& c) { return t < c.tick; });
    const Change& in = after == changes_.begin() ? changes_.front() : *(after - 1);
    const long double products =
        in.products + static_cast<long double>(tick - in.tick) * in.microsPerQuarter;
    return static_cast<double>(products / division_ / 1000);
}

} // namespace lyricsource
