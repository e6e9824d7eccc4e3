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

int64_t TempoMap::tickAt(double milliseconds) const {
    if (!(milliseconds > 0))
        return 0;
    const long double products = static_cast<long double>(milliseconds) * 1000 * division_;
    const auto after =
        std::upper_bound(changes_.begin(), changes_.end(), products,
                         [](long double p, const Change& c) { return p < c.products; });
    const Change& in = *(after - 1);
    // A time made from a tick comes back to that tick, though its digits were rounded.
    constexpr long double kRounding = 1e-6L;
    return in.tick +
           static_cast<int64_t>((products - in.products) / in.microsPerQuarter + kRounding);
}

} // namespace lyricsource
