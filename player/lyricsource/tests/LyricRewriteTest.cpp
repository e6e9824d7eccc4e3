/*
 * Tests rewriteForExtractor, which gives no copy when the extractor already reads the song's lyric
 * or the song holds none, and otherwise a format 1 copy with new leading tracks, the third holding
 * the lyric as text events, followed by the song's own chunks unchanged. Each copy is read back
 * with readMidiSong and checked with extractorFindsLyric. Further cases drop syllables that lie
 * beyond the ticks the extractor can time or that do not fit the size limit.
 */
#include "lyricsource/LyricRewrite.h"

#include "Songs.h"
#include "lyricsource/ExtractorReading.h"
#include "lyricsource/MidiReader.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace lyricsource;
using namespace songs;

namespace {

// Large enough that no case here has syllables cut for size unless it passes its own limit.
constexpr size_t kLimit = 16 * 1024 * 1024;

// The text events of the copy's third track, "tick:bytes".
std::vector<std::string> thirdTrackOf(const Bytes& copy) {
    const auto song = readMidiSong(copy);
    std::vector<std::string> out;
    if (!song || song->tracks.size() < 3)
        return out;
    for (const MetaText& t : song->tracks[2].texts) {
        // Every syllable in the copy's lyric track must be a text event, type 1, whatever kind it
        // had in the song.
        EXPECT_EQ(t.type, kTextEvent);
        out.push_back(std::to_string(t.tick) + ":" + t.bytes);
    }
    return out;
}

// Called with 14, the length of a header chunk, it gives a song's bytes after its header.
Bytes tail(const Bytes& bytes, size_t from) {
    return {bytes.begin() + static_cast<ptrdiff_t>(from), bytes.end()};
}

} // namespace

// A song the extractor reads, one with no text, one with running status but no lyric, and four
// header-tag bytes with nothing behind them each give no copy.
TEST(LyricRewrite, LeavesSongsTheExtractorReadsOrThatHoldNoLyric) {
    const Bytes cases[] = {
        softKaraokeSong(),
        MidiBuilder(0).track(melody()).build(),
        MidiBuilder(1).track(conductor()).track(melody()).track(runningStatusMelody()).build(),
        {'M', 'T', 'h', 'd'},
    };
    for (const Bytes& song : cases)
        EXPECT_FALSE(rewriteForExtractor(song, kLimit));
}

// Every song below plays as it is but shows no lyric through the extractor; its copy must
// show the lyric and keep every chunk of the song, byte for byte, after the new tracks.
TEST(LyricRewrite, GivesTheExtractorTheLyricAndKeepsTheMusic) {
    struct Case {
        const char* name;
        Bytes song;
        // How much the header's track count must grow; the two songs whose first chunk is no whole
        // track tag expect one more.
        int tracksAdded = 3;
    };
    TrackBuilder runningWords;
    runningWords.trackName(0, "Words").text(0, "@TMy song").noteOn(0, 0, 60, 90);
    // The note ends at tick 480 through running status, inside the track that holds the words;
    // every case's lyric is expected to end with "/World" at tick 960.
    runningWords.raw(480, {60, 0})
        .text(0, "\\Hel")
        .text(120, "lo")
        .text(360, "/World")
        .endOfTrack(960);
    TrackBuilder twoEnds;
    twoEnds.tempo(0, 500000).endOfTrack().endOfTrack();
    const Case cases[] = {
        {"format 0", MidiBuilder(0, 480).track(softKaraokeWords()).build()},
        {"running status in the words track",
         MidiBuilder(1, 480).track(conductor()).track(melody()).track(runningWords).build()},
        {"a second end of track",
         MidiBuilder(1, 480).track(twoEnds).track(melody()).track(softKaraokeWords()).build()},
        {"lyric events on track 5", MidiBuilder(1, 480)
                                        .track(conductor())
                                        .track(melody())
                                        .track(melody())
                                        .track(melody())
                                        .track(lyricEvents())
                                        .build()},
        {"format 2", MidiBuilder(2, 480).track(conductor()).track(lyricEvents()).build()},
        // The extractor fails on anything but a track tag after the third track.
        {"a chunk of another kind first",
         MidiBuilder(0, 480)
             .trailing({'X', 'F', 'I', 'H', 0, 0, 0, 2, 1, 2})
             .track(lyricEvents())
             .build(),
         4},
        {"a damaged first tag",
         MidiBuilder(1, 480)
             .trailing({'M', 'T', ')', 'k', 0, 0, 0, 0})
             .track(lyricEvents())
             .build(),
         4},
    };
    for (const Case& c : cases) {
        const auto copy = rewriteForExtractor(c.song, kLimit);
        ASSERT_TRUE(copy) << c.name;
        EXPECT_TRUE(extractorFindsLyric(*copy)) << c.name;
        const auto original = readMidiSong(c.song);
        const auto rewritten = readMidiSong(*copy);
        ASSERT_TRUE(rewritten) << c.name;
        EXPECT_EQ(rewritten->format, 1) << c.name;
        EXPECT_EQ(rewritten->division, 480) << c.name;
        EXPECT_EQ(rewritten->trackCount, original->trackCount + c.tracksAdded) << c.name;
        const auto third = thirdTrackOf(*copy);
        ASSERT_FALSE(third.empty()) << c.name;
        EXPECT_EQ(third.back(), "960:/World") << c.name;
        // The original's bytes after its 14-byte header must close the copy: a 200-byte song in a
        // 500-byte copy starts there at 500 - 186 = 314.
        const size_t songAt = copy->size() - (c.song.size() - 14);
        EXPECT_EQ(tail(*copy, songAt), tail(c.song, 14)) << c.name;
    }
}

TEST(LyricRewrite, PutsTheTitlesFirstAndTheSyllablesAtTheirTicks) {
    TrackBuilder words;
    // The title event comes after the first syllable in the file but is placed first, at tick 0,
    // and the CR LF after "lo" becomes the slash on "World".
    words.trackName(0, "Words").lyric(480, "Hel").text(0, "@TMy song").lyric(120, "lo\r\n");
    words.lyric(360, "World").endOfTrack();
    const auto copy = rewriteForExtractor(MidiBuilder(0).track(words).build(), kLimit);
    ASSERT_TRUE(copy);
    EXPECT_EQ(thirdTrackOf(*copy),
              (std::vector<std::string>{"0:@TMy song", "480:\\Hel", "600:lo", "960:/World"}));
}

TEST(LyricRewrite, LeavesOutWhatTheExtractorCannotTimeOrTheLimitCannotHold) {
    TrackBuilder late;
    // Syllables at ticks 999990, 999999 and 1000000; the last lies beyond what the extractor can
    // time and is dropped.
    late.lyric(999990, "a").lyric(9, "b").lyric(1, "c").endOfTrack();
    EXPECT_EQ(thirdTrackOf(*rewriteForExtractor(MidiBuilder(0).track(late).build(), kLimit)),
              (std::vector<std::string>{"999990:\\a", "999999:b"}));

    const Bytes song = MidiBuilder(0).track(lyricEvents()).build();
    // The song's chunks, a new header, two empty tracks and the third track's head and end.
    const size_t fixed = song.size() - 14 + 14 + 24 + 12;
    // "\Hel" at delta 480 takes 9 bytes, "lo" at 120 six, "/World" at 360 eleven.
    struct Case {
        size_t limit;
        std::vector<std::string> syllables;
    };
    // All three syllables take 9 + 6 + 11 = 26 bytes; one byte less drops "/World", and 9 keeps
    // only the first.
    const Case cases[] = {
        {fixed + 26, {"480:\\Hel", "600:lo", "960:/World"}},
        {fixed + 25, {"480:\\Hel", "600:lo"}},
        {fixed + 9, {"480:\\Hel"}},
    };
    for (const Case& c : cases) {
        const auto copy = rewriteForExtractor(song, c.limit);
        ASSERT_TRUE(copy) << c.limit;
        EXPECT_LE(copy->size(), c.limit);
        EXPECT_EQ(thirdTrackOf(*copy), c.syllables) << c.limit;
    }
    // With no room for even the first syllable, no copy is given.
    EXPECT_FALSE(rewriteForExtractor(song, fixed + 8));
}

TEST(LyricRewrite, TakesThousandsOfOneByteSyllables) {
    TrackBuilder many;
    std::string sung;
    for (int i = 0; i < 20000; ++i) {
        const std::string syllable(1, static_cast<char>('a' + i % 26));
        many.lyric(i % 3, syllable);
        sung += syllable;
    }
    many.endOfTrack();
    const auto copy = rewriteForExtractor(MidiBuilder(0).track(many).build(), kLimit);
    ASSERT_TRUE(copy);
    EXPECT_TRUE(extractorFindsLyric(*copy));
    std::string copied;
    for (const std::string& s : thirdTrackOf(*copy))
        copied += s.substr(s.find(':') + 1);
    // The marks added to break lines are removed, so what is left must be the sung letters, none
    // lost, reordered or added.
    copied.erase(
        std::remove_if(copied.begin(), copied.end(), [](char c) { return c == '/' || c == '\\'; }),
        copied.end());
    EXPECT_EQ(copied, sung);
}
