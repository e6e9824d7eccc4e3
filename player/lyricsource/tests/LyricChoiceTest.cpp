/*
 * Tests how chooseLyric, given a song from readMidiSong, picks the track and the kind of events
 * that carry the lyric and turns their line marks into the extractor's slash and backslash marks.
 * syllablesOf reduces a file to "tick:bytes" strings, so each case is a built song and the list it
 * must give. The cases cover CR and LF line ends in their combinations, the breaking of a line
 * that never ends, the choice between tracks and between text and lyric events, and title headers.
 */
#include "lyricsource/LyricChoice.h"

#include "Songs.h"

#include <gtest/gtest.h>

using namespace lyricsource;
using namespace songs;

namespace {

// "tick:bytes" of every syllable; "-" when no lyric was chosen.
std::vector<std::string> syllablesOf(const Bytes& file) {
    const auto song = readMidiSong(file);
    // A file the reader refuses and a song with no lyric both give the single entry "-".
    const auto lyric = song ? chooseLyric(*song) : std::nullopt;
    if (!lyric)
        return {"-"};
    std::vector<std::string> out;
    for (const Syllable& s : lyric->syllables)
        out.push_back(std::to_string(s.tick) + ":" + s.bytes);
    return out;
}

// Each event comes step ticks after the one before, so with the default the n-th syllable is at
// tick 10n; texts below does the same with text events.
TrackBuilder lyrics(std::initializer_list<const char*> texts, uint32_t step = 10) {
    TrackBuilder t;
    for (const char* text : texts)
        t.lyric(step, text);
    t.endOfTrack();
    return t;
}

TrackBuilder texts(std::initializer_list<const char*> items, uint32_t step = 10) {
    TrackBuilder t;
    for (const char* text : items)
        t.text(step, text);
    t.endOfTrack();
    return t;
}

} // namespace

TEST(LyricChoice, ConvertsLineMarksToTheExtractorsSlashes) {
    struct Case {
        const char* name;
        TrackBuilder track;
        std::vector<std::string> syllables;
    };
    // A line end moves onto the next syllable as a leading slash, and the first syllable gets a
    // backslash; in "CR LF is one line end" the lone CR at tick 30 and the LF opening tick 40 join
    // into one line end, giving "/c" at 40 and no blank line.
    const Case cases[] = {
        {"line end after a syllable",
         lyrics({"Hel", "lo\r", "World"}),
         {"10:\\Hel", "20:lo", "30:/World"}},
        {"line end before a syllable",
         lyrics({"Hel", "lo", "\nWorld"}),
         {"10:\\Hel", "20:lo", "30:/World"}},
        {"CR LF is one line end",
         lyrics({"a\r\n", "b", "\r", "\nc"}),
         {"10:\\a", "20:/b", "40:/c"}},
        {"two CRs are a blank line", lyrics({"a\r\r", "b"}), {"10:\\a", "20:\\b"}},
        {"a blank line opens a page",
         lyrics({"a\r\n\r\n", "b", "\n\nc"}),
         {"10:\\a", "20:\\b", "30:\\c"}},
        {"line ends as events of their own",
         lyrics({"a", "\r", "b", "\n", "\n", "c"}),
         {"10:\\a", "30:/b", "60:\\c"}},
        {"two lines in one event", lyrics({"a\rb"}), {"10:\\a", "10:/b"}},
        {"spaces before a line are dropped",
         lyrics({"a\r", " b", "  ", "\r", " c"}),
         {"10:\\a", "20:/b", "30:  ", "50:/c"}},
        {"Soft Karaoke marks stay",
         texts({"Hel", "lo", "/World", "\\Page"}),
         {"10:\\Hel", "20:lo", "30:/World", "40:\\Page"}},
        {"all at tick 0", lyrics({"a", "b\r", "c"}, 0), {"0:\\a", "0:b", "0:/c"}},
    };
    // Each case is a format 0 file of that one track.
    for (const Case& c : cases)
        EXPECT_EQ(syllablesOf(MidiBuilder(0).track(c.track).build()), c.syllables) << c.name;
}

TEST(LyricChoice, BreaksAnEndlessLineBeforeAWord) {
    const auto syllables =
        syllablesOf(MidiBuilder(0)
                        .track(lyrics({"Twin", "kle ", "twin", "kle ", "lit", "tle ", "star, ",
                                       "how ", "I ", "won", "der ", "what ", "you ", "are"}))
                        .build());
    // The tick prefixes are dropped so the whole text can be compared with its marks; the input
    // holds no line marks, so the only slash comes from the chooser, before "what", a syllable
    // that starts a word.
    std::string text;
    for (const std::string& s : syllables)
        text += s.substr(s.find(':') + 1);
    EXPECT_EQ(text, "\\Twinkle twinkle little star, how I wonder /what you are");
}

TEST(LyricChoice, PicksTheTrackOfTheLyric) {
    struct Case {
        const char* name;
        Bytes song;
        std::vector<std::string> syllables;
    };
    TrackBuilder named;
    named.trackName(0, " WORDS ").lyric(10, "w").endOfTrack();
    TrackBuilder lyricTrack;
    lyricTrack.trackName(0, "Lyrics 1").text(10, "w").endOfTrack();
    TrackBuilder headed;
    headed.text(0, "@TSong").lyric(10, "h").endOfTrack();
    TrackBuilder headersOnly;
    headersOnly.text(0, "@KMIDI KARAOKE FILE").text(0, "@V0100").endOfTrack();
    TrackBuilder both;
    both.text(10, "\\a").lyric(0, "a").text(10, "b").lyric(0, "b").endOfTrack();
    TrackBuilder bothUnmarked;
    bothUnmarked.text(10, "a").lyric(0, "a").text(10, "b").lyric(0, "b").lyric(0, "c").endOfTrack();
    // Text events of control bytes do not make a lyric, though the last one, "ok", is plain.
    TrackBuilder garbled;
    garbled.text(10, "\x01\x02").text(10, "\x7f\x03").text(10, "ok").endOfTrack();
    // A track named Words or Lyrics, even in capitals and with spaces around the name, or one with
    // title headers, wins over a track with more syllables; within one track, text events opening
    // with a backslash win over lyric events, and otherwise the kind with more events wins.
    const Case cases[] = {
        {"the most syllables",
         MidiBuilder(1).track(lyrics({"x"})).track(lyrics({"y", "z"})).build(),
         {"10:\\y", "20:z"}},
        {"the first of equals",
         MidiBuilder(1).track(lyrics({"x"})).track(lyrics({"y"})).build(),
         {"10:\\x"}},
        {"a track named Words before more syllables",
         MidiBuilder(1).track(lyrics({"x", "y"})).track(named).build(),
         {"10:\\w"}},
        {"a track named Lyrics",
         MidiBuilder(1).track(lyrics({"x", "y"})).track(lyricTrack).build(),
         {"10:\\w"}},
        {"a track with title headers",
         MidiBuilder(1).track(lyrics({"x", "y"})).track(headed).build(),
         {"10:\\h"}},
        {"headers alone are no lyric",
         MidiBuilder(1).track(headersOnly).track(lyrics({"x"})).build(),
         {"10:\\x"}},
        {"the marked kind of a track holding both",
         MidiBuilder(0).track(both).build(),
         {"10:\\a", "20:b"}},
        {"the larger kind of a track holding both",
         MidiBuilder(0).track(bothUnmarked).build(),
         {"10:\\a", "20:b", "20:c"}},
        {"garbled text is no lyric",
         MidiBuilder(1).track(garbled).track(lyrics({"y"})).build(),
         {"10:\\y"}},
        {"no text at all", MidiBuilder(1).track(melody()).build(), {"-"}},
        {"only line ends", MidiBuilder(0).track(lyrics({"\r", "\n", " "})).build(), {"-"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(syllablesOf(c.song), c.syllables) << c.name;
}

// Title headers from text and lyric events alike are kept once each, without their CR LF, in the
// order first met.
TEST(LyricChoice, KeepsEachHeaderOnceWithoutLineEnds) {
    TrackBuilder t;
    t.text(0, "@TSong\r\n").lyric(0, "@TSong\r\n").text(0, "@TSinger").lyric(10, "a").endOfTrack();
    const auto song = readMidiSong(MidiBuilder(0).track(t).build());
    const auto lyric = chooseLyric(*song);
    ASSERT_TRUE(lyric);
    EXPECT_EQ(lyric->headers, (std::vector<std::string>{"@TSong", "@TSinger"}));
}
