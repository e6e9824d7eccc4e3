// The rule that decides which songs reach the extractor untouched, held against the real
// extractor on every fixture: a song it reads with its lyric must never be rewritten.
#include "lyricsource/ExtractorReading.h"

#include "Songs.h"
#include "Spawn.h"
#include "TempDir.h"

#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>

using namespace lyricsource;
using namespace songs;
namespace fs = std::filesystem;

namespace {

// Whether the built extractor finishes the song with a lyric line; no value when it is
// not built.
std::optional<bool> realExtractorFindsLyric(const Bytes& song) {
    // The check against the built extractor runs only when this variable names a folder holding
    // textpull; otherwise only the rule in extractorFindsLyric is held to the expected answers.
    const char* app = std::getenv("MELODECK_APP_DIR");
    if (!app || !fs::exists(fs::path(app) / "textpull"))
        return std::nullopt;
    // The song is written as Input.sng into a fresh folder that becomes the working directory, and
    // the extractor's result is looked for as Input.str beside it.
    testkit::TempDir work;
    testkit::writeBytes(work / "Input.sng", song);
    const fs::path before = fs::current_path();
    fs::current_path(work.path());
    const int code = platform::runAndWait("textpull", {"1"}, app);
    // The working directory belongs to the whole process, so it is put back before the next case
    // writes its own files.
    fs::current_path(before);
    // A lyric counts as found only on exit code 0 with a nonempty Input.str.
    return code == 0 && fs::exists(work / "Input.str") && fs::file_size(work / "Input.str") > 0;
}

// The words open with a backslash page mark and end one tick after delta, so 999998 puts the last
// syllable at tick 999999 and 999999 puts it at tick 1000000.
TrackBuilder wordsAt(uint32_t delta) {
    TrackBuilder t;
    t.text(delta, "\\Hel").text(1, "lo").endOfTrack();
    return t;
}

} // namespace

TEST(ExtractorReading, AgreesWithTheExtractor) {
    struct Case {
        const char* name;
        Bytes song;
        bool findsLyric;
    };
    TrackBuilder junkInFirst;
    // Bytes outside any well-formed event in the first track; junk there still leaves the lyric
    // found, while key pressure in the third track does not.
    junkInFirst.tempo(0, 500000).bytes({0x40, 0x41, 0xA0, 0x10}).endOfTrack();
    TrackBuilder twoEnds;
    twoEnds.tempo(0, 500000).endOfTrack().endOfTrack();
    TrackBuilder pressure;
    pressure.raw(0, {0xA0, 60, 10}).text(0, "\\Hel").endOfTrack();
    TrackBuilder plainText;
    plainText.text(0, "Hel").text(1, "lo").endOfTrack();
    TrackBuilder tempoInWords;
    // A tempo meta event written out by hand, its first data byte a slash; as the only event of
    // the third track it is expected to count as a lyric.
    tempoInWords.raw(0, {0xFF, 0x51, 0x03, '/', 0, 0}).endOfTrack();
    const Case cases[] = {
        {"Soft Karaoke layout", softKaraokeSong(), true},
        {"format 0", MidiBuilder(0).track(softKaraokeWords()).build(), false},
        {"format 2",
         MidiBuilder(2).track(conductor()).track(melody()).track(softKaraokeWords()).build(),
         false},
        {"running status in the third track",
         MidiBuilder(1).track(conductor()).track(melody()).track(runningStatusMelody()).build(),
         false},
        {"running status and junk in the first two tracks",
         MidiBuilder(1)
             .track(junkInFirst)
             .track(runningStatusMelody())
             .track(softKaraokeWords())
             .build(),
         true},
        {"a second end of track in the first track",
         MidiBuilder(1).track(twoEnds).track(melody()).track(softKaraokeWords()).build(), false},
        {"key pressure in the third track",
         MidiBuilder(1).track(conductor()).track(melody()).track(pressure).build(), false},
        {"third track text without line marks",
         MidiBuilder(1).track(conductor()).track(melody()).track(plainText).build(), false},
        {"lyric in the fourth track only",
         MidiBuilder(1)
             .track(conductor())
             .track(melody())
             .track(melody())
             .track(softKaraokeWords())
             .build(),
         false},
        {"only two tracks", MidiBuilder(1).track(conductor()).track(softKaraokeWords()).build(),
         false},
        {"a tempo whose first byte is a slash",
         MidiBuilder(1).track(conductor()).track(melody()).track(tempoInWords).build(), true},
        {"last tick the lyric files can hold",
         MidiBuilder(1).track(conductor()).track(melody()).track(wordsAt(999998)).build(), true},
        {"one tick beyond",
         MidiBuilder(1).track(conductor()).track(melody()).track(wordsAt(999999)).build(), false},
        {"division 65500",
         MidiBuilder(1, 65500).track(conductor()).track(melody()).track(wordsAt(0)).build(), true},
        {"division 65501",
         MidiBuilder(1, 65501).track(conductor()).track(melody()).track(wordsAt(0)).build(), false},
        {"bytes after the last track",
         MidiBuilder(1)
             .track(conductor())
             .track(melody())
             .track(softKaraokeWords())
             .trailing({0, 1})
             .build(),
         false},
        {"not a song", Bytes{'R', 'I', 'F', 'F', 1, 2}, false},
    };
    // Every case is held to the rule, and also to the real extractor when it is built, so the two
    // cannot drift apart unnoticed.
    for (const Case& c : cases) {
        EXPECT_EQ(extractorFindsLyric(c.song), c.findsLyric) << c.name;
        if (const auto real = realExtractorFindsLyric(c.song)) {
            EXPECT_EQ(*real, c.findsLyric) << c.name << " (the real extractor)";
        }
    }
}
