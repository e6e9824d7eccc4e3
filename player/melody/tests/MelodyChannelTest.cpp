/*
 * Checks findMelodyChannel on songs built in code at 480 ticks a quarter, where the window it
 * derives is 120 ticks. Each song places note lists on chosen channels through notesAt. The first
 * test runs a table of cases against the expected channel or none; the second checks the listed
 * matches, their order and their measured shares.
 */
#include "melody/MelodyChannel.h"

#include "MidiBuilder.h"

#include <gtest/gtest.h>

using namespace player;
using testkit::MidiBuilder;
using testkit::TrackBuilder;

namespace {

constexpr int kQuarter = 480;
// Equal to the window findMelodyChannel takes (division / 4). Notes shifted by kSixteenth sit on
// its inclusive edge, and one tick more falls outside.
constexpr int kSixteenth = kQuarter / 4;

// Eight syllables, one a beat.
std::vector<int64_t> beats() {
    std::vector<int64_t> ticks;
    for (int i = 0; i < 8; ++i)
        ticks.push_back(int64_t{i} * kQuarter);
    return ticks;
}

// Notes of `length` ticks on the channel, each chord's keys starting together at its tick.
TrackBuilder notesAt(int channel, const std::vector<int64_t>& ticks, const std::vector<int>& chord,
                     int length = kSixteenth) {
    // Delta times count from where the previous note ended (at), so ticks must ascend at least
    // `length` apart. Only each chord's first key carries the delta and the rest follow at 0, so
    // all keys share the tick.
    TrackBuilder t;
    int64_t at = 0;
    for (int64_t tick : ticks) {
        for (size_t i = 0; i < chord.size(); ++i)
            t.noteOn(i == 0 ? static_cast<uint32_t>(tick - at) : 0, channel, chord[i], 90);
        for (size_t i = 0; i < chord.size(); ++i)
            t.noteOff(i == 0 ? static_cast<uint32_t>(length) : 0, channel, chord[i]);
        at = tick + length;
    }
    t.endOfTrack();
    return t;
}

std::vector<int64_t> shifted(std::vector<int64_t> ticks, int64_t by) {
    for (int64_t& t : ticks)
        t += by;
    return ticks;
}

// Ticks from 0 up to but not including `until`: 8 quarters give 32 starts.
std::vector<int64_t> everySixteenth(int64_t until) {
    std::vector<int64_t> ticks;
    for (int64_t t = 0; t < until; t += kSixteenth)
        ticks.push_back(t);
    return ticks;
}

} // namespace

TEST(MelodyChannel, ChoosesTheChannelWhoseNotesStartWithTheSyllables) {
    struct Case {
        const char* name;
        MidiBuilder song;
        std::vector<int64_t> syllables;
        std::optional<int> melody;
    };
    const auto tune = beats();
    const auto drums = everySixteenth(8 * kQuarter);
    // Tune on the second half of the song only: half the syllables meet a note.
    const std::vector<int64_t> secondHalf(tune.begin() + 4, tune.end());
    // Sixteen syllables on half notes. A sixteenth-note arpeggio meets them all, but most of
    // its notes fall between them; the tune misses one.
    std::vector<int64_t> halfNotes;
    // Ticks run 0, 960, … 14400. Removing the sixth (4800) leaves the tune meeting 15 of 16, a
    // score of 0.9375. The arpeggio's 128 starts meet all 16 syllables, but only 47 lie within 120
    // ticks of one (2 around tick 0, 3 around each other), so it scores 1 × (1 − 0.2 × 81/128) ≈
    // 0.873 and loses.
    for (int i = 0; i < 16; ++i)
        halfNotes.push_back(int64_t{i} * 2 * kQuarter);
    std::vector<int64_t> allButOne = halfNotes;
    allButOne.erase(allButOne.begin() + 5);
    // A shift of exactly 120 still meets its syllable, and 121 meets none. The doubled tune ties
    // at 1 and the chord share of 0 decides. 4 of 8 syllables give 0.5, which reaches
    // kLeastMelodyScore, while 3 of 8 give 0.375. No syllables leave every score 0. Channel 9
    // alone leaves no candidate, and 0xE728 is a time-code division.
    const Case cases[] = {
        {"melody on channel 1 among a chord pad and drums",
         MidiBuilder(1, kQuarter)
             .track(notesAt(1, {0, 4 * kQuarter}, {48, 52, 55}, 4 * kQuarter))
             .track(notesAt(9, drums, {42}))
             .track(notesAt(0, tune, {67})),
         tune, 0},
        {"melody starting a sixteenth note after each syllable",
         MidiBuilder(1, kQuarter)
             .track(notesAt(2, {0, 2 * kQuarter, 4 * kQuarter, 6 * kQuarter}, {36}))
             .track(notesAt(4, shifted(tune, kSixteenth), {67})),
         tune, 4},
        {"melody starting a sixteenth note before each syllable",
         MidiBuilder(1, kQuarter).track(notesAt(4, shifted(tune, kSixteenth), {67})),
         shifted(tune, 2 * kSixteenth), 4},
        {"notes one tick further than a sixteenth meet no syllable",
         MidiBuilder(1, kQuarter).track(notesAt(4, shifted(tune, kSixteenth + 1), {67})), tune,
         std::nullopt},
        {"a tune doubled in chords: the single notes are the melody",
         MidiBuilder(1, kQuarter).track(notesAt(2, tune, {64, 67})).track(notesAt(5, tune, {67})),
         tune, 5},
        {"a busy arpeggio meeting every syllable loses to the tune",
         MidiBuilder(1, kQuarter)
             .track(notesAt(0, everySixteenth(32 * kQuarter), {60}))
             .track(notesAt(3, allButOne, {67})),
         halfNotes, 3},
        {"half the syllables on notes is enough",
         MidiBuilder(1, kQuarter).track(notesAt(6, secondHalf, {67})), tune, 6},
        {"fewer than half is not",
         MidiBuilder(1, kQuarter)
             .track(notesAt(6, std::vector<int64_t>(tune.begin() + 5, tune.end()), {67})),
         tune, std::nullopt},
        {"no lyric", MidiBuilder(1, kQuarter).track(notesAt(0, tune, {67})), {}, std::nullopt},
        {"only drums", MidiBuilder(1, kQuarter).track(notesAt(9, tune, {36})), tune, std::nullopt},
        {"a time-code division", MidiBuilder(1, 0xE728).track(notesAt(0, tune, {67})), tune,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const MelodyFinding finding = findMelodyChannel(c.song.build(), c.syllables);
        EXPECT_EQ(finding.channel, c.melody);
    }
}

TEST(MelodyChannel, ListsEveryChannelWithNotesTheChosenFirst) {
    const auto tune = beats();
    // The pad's two three-key chords at 0 and 1920 meet syllables 0 and 1920, 2 of 8. All six of
    // its notes start with another, giving chord share 1 and 2 distinct starts.
    const auto song = MidiBuilder(1, kQuarter)
                          .track(notesAt(1, {0, 4 * kQuarter}, {48, 52, 55}, 4 * kQuarter))
                          .track(notesAt(9, tune, {36}))
                          .track(notesAt(0, tune, {67}))
                          .build();
    const MelodyFinding finding = findMelodyChannel(song, tune);
    ASSERT_EQ(finding.channels.size(), 2u) << "the drums are no candidate";
    EXPECT_EQ(finding.channels[0].channel, 0);
    EXPECT_DOUBLE_EQ(finding.channels[0].score, 1.0);
    EXPECT_EQ(finding.channels[1].channel, 1);
    EXPECT_DOUBLE_EQ(finding.channels[1].syllablesMet, 2.0 / 8);
    EXPECT_DOUBLE_EQ(finding.channels[1].chordShare, 1.0);
    EXPECT_EQ(finding.channels[1].noteStarts, 2u);
}
