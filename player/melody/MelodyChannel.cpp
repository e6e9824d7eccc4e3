#include "MelodyChannel.h"

#include <algorithm>
#include <array>

namespace player {
namespace {

constexpr int kChannels = 16;

// A channel whose note starts mostly fall between syllables is accompaniment that happens
// to be busy enough to meet every syllable; it loses at most this share of its score, so
// that a tune with ornaments or an instrumental fill still wins over it.
constexpr double kBusyPenalty = 0.2;
// Scores this close count as equal: the channel with fewer chords is the tune.
constexpr double kScoreTie = 0.005;

// Whether some value of the sorted list lies within `window` of `at`.
bool anyNear(const std::vector<int64_t>& sorted, int64_t at, int64_t window) {
    const auto it = std::lower_bound(sorted.begin(), sorted.end(), at - window);
    return it != sorted.end() && *it <= at + window;
}

size_t countNear(const std::vector<int64_t>& values, const std::vector<int64_t>& sortedOthers,
                 int64_t window) {
    return static_cast<size_t>(std::count_if(
        values.begin(), values.end(), [&](int64_t v) { return anyNear(sortedOthers, v, window); }));
}

std::vector<int64_t> sortedUnique(std::vector<int64_t> values) {
    std::sort(values.begin(), values.end());
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

} // namespace

MelodyFinding findMelodyChannel(std::span<const unsigned char> song,
                                std::span<const int64_t> syllableTicks) {
    const auto read = lyricsource::readMidiSong(song, lyricsource::ChannelEvents::Keep);
    return read ? findMelodyChannel(*read, syllableTicks) : MelodyFinding{};
}

MelodyFinding findMelodyChannel(const lyricsource::MidiSong& song,
                                std::span<const int64_t> syllableTicks) {
    MelodyFinding finding;
    // A time-code division has no sixteenth notes to measure the window in.
    if (song.division == 0 || song.division >= 0x8000)
        return finding;
    // A note start this close to a syllable, either side, meets it: lyric events are often
    // written a little ahead of their note, up to a sixteenth in the songs we measured.
    const int64_t window = song.division / 4;
    const std::vector<int64_t> syllables =
        sortedUnique({syllableTicks.begin(), syllableTicks.end()});

    std::array<std::vector<int64_t>, kChannels> starts;
    for (const lyricsource::Track& track : song.tracks)
        for (const lyricsource::NoteStart& note : track.notes)
            if (note.channel != kDrumChannel)
                starts[note.channel].push_back(note.tick);

    for (int channel = 0; channel < kChannels; ++channel) {
        if (starts[channel].empty())
            continue;
        std::vector<int64_t>& ticks = starts[channel];
        std::sort(ticks.begin(), ticks.end());
        size_t inChords = 0;
        std::vector<int64_t> distinct;
        for (auto run = ticks.begin(); run != ticks.end();) {
            const auto end = std::upper_bound(run, ticks.end(), *run);
            distinct.push_back(*run);
            if (end - run > 1)
                inChords += static_cast<size_t>(end - run);
            run = end;
        }
        ChannelMatch match;
        match.channel = channel;
        match.noteStarts = distinct.size();
        match.chordShare = static_cast<double>(inChords) / static_cast<double>(ticks.size());
        if (!syllables.empty()) {
            match.syllablesMet = static_cast<double>(countNear(syllables, distinct, window)) /
                                 static_cast<double>(syllables.size());
            match.startsOnSyllables = static_cast<double>(countNear(distinct, syllables, window)) /
                                      static_cast<double>(distinct.size());
        }
        match.score = match.syllablesMet * (1 - kBusyPenalty * (1 - match.startsOnSyllables));
        finding.channels.push_back(match);
    }

    std::sort(finding.channels.begin(), finding.channels.end(),
              [](const ChannelMatch& a, const ChannelMatch& b) {
                  if (a.score != b.score)
                      return a.score > b.score;
                  return a.channel < b.channel;
              });
    if (finding.channels.empty())
        return finding;
    // Of channels that follow the lyric equally well (a tune doubled by a chordal part),
    // the one playing single notes is the tune.
    const double best = finding.channels.front().score;
    const auto tied =
        std::find_if(finding.channels.begin(), finding.channels.end(),
                     [&](const ChannelMatch& m) { return best - m.score > kScoreTie; });
    const auto tune = std::min_element(
        finding.channels.begin(), tied,
        [](const ChannelMatch& a, const ChannelMatch& b) { return a.chordShare < b.chordShare; });
    std::rotate(finding.channels.begin(), tune, tune + 1);
    if (finding.channels.front().score >= kLeastMelodyScore)
        finding.channel = finding.channels.front().channel;
    return finding;
}

} // namespace player
