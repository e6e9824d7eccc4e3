// The titles a song's third track names before its lyric, read from its start only.
#include "songtitles/SongTitleReader.h"

#include "MidiBuilder.h"

#include <gtest/gtest.h>

using namespace player;
using testkit::Bytes;
using testkit::MidiBuilder;
using testkit::TrackBuilder;

namespace {

// Reads from the bytes, counting what was asked for.
struct Source {
    // The bytes of the song the reader sees.
    Bytes bytes;
    // This totals the lengths requested, not the bytes returned, so a test can bound how much the
    // reader asks for.
    size_t asked = 0;
    ReadAt reader() {
        return [this](uint64_t offset, size_t length) {
            asked += length;
            // Past the end the answer is empty, and near the end only the remaining bytes come
            // back, like a short read.
            if (offset >= bytes.size())
                return Bytes{};
            const auto from = bytes.begin() + static_cast<std::ptrdiff_t>(offset);
            return Bytes(from, from + static_cast<std::ptrdiff_t>(
                                          std::min<uint64_t>(length, bytes.size() - offset)));
        };
    }
};

std::vector<std::string> titlesOf(const Bytes& song) {
    Source source{song};
    return readSongTitles(source.reader());
}

// Builds a format 1 file of three tracks. The first is the given one (by default only an end of
// track), the second holds one note, and the third is the one the titles are read from.
Bytes song(const TrackBuilder& third, const TrackBuilder& first = TrackBuilder().endOfTrack()) {
    TrackBuilder second;
    second.noteOn(0, 0, 60, 100).noteOff(480, 0, 60).endOfTrack();
    return MidiBuilder(1, 480).track(first).track(second).track(third).build();
}

struct TitleCase {
    const char* name;
    Bytes song;
    std::vector<std::string> titles;
};

void PrintTo(const TitleCase& c, std::ostream* os) {
    *os << c.name;
}

class SongTitles : public ::testing::TestWithParam<TitleCase> {};

TEST_P(SongTitles, AreTheTitleTagsBeforeTheLyric) {
    EXPECT_EQ(titlesOf(GetParam().song), GetParam().titles);
}

Bytes cut(Bytes bytes, size_t keep) {
    bytes.resize(keep);
    return bytes;
}

// The @K tag is not a title. The two @T tags before the lyric are titles, and the @T after the
// non-empty lyric is not, because reading stops at the lyric.
const Bytes kTitled = song(TrackBuilder()
                               .text(0, "@KMIDI KARAOKE FILE")
                               .text(0, "@TMy song")
                               .text(0, "@TSinger")
                               .lyric(480, "\\Hel")
                               .text(0, "@TNot a title")
                               .endOfTrack());

// Among these cases, "CutInsideASecondTitle" keeps the track header's full length while the data
// ends inside the "@TSinger" event. The end-of-track, the last text and the lyric take 29 bytes,
// so a cut of 35 falls within the 12 bytes of that title. "TrackLengthPastTheEnd" declares a huge
// third track, but only up to 64 KiB of it is asked for, and the bytes present still give its
// title.
INSTANTIATE_TEST_SUITE_P(
    Songs, SongTitles,
    ::testing::Values(
        TitleCase{"TagsBeforeTheLyric", kTitled, {"My song", "Singer"}},
        TitleCase{"NoneInAnotherTrack",
                  song(TrackBuilder().lyric(0, "la").endOfTrack(),
                       TrackBuilder().text(0, "@TTempo track title").endOfTrack()),
                  {}},
        TitleCase{"AtMostThree",
                  song(TrackBuilder()
                           .text(0, "@T1")
                           .text(0, "@T2")
                           .text(0, "@T3")
                           .text(0, "@T4")
                           .endOfTrack()),
                  {"1", "2", "3"}},
        TitleCase{"PastNotesInRunningStatusAndSysex",
                  song(TrackBuilder()
                           .noteOn(0, 0, 60, 90)
                           .raw(10, {62, 90}) // running status
                           .program(0, 1, 5)
                           .sysex(0, {0x7E, 0x7F, 0x09, 0x01})
                           .text(0, "@TAfter all that")
                           .endOfTrack()),
                  {"After all that"}},
        TitleCase{"LongTitleCutAt250",
                  song(TrackBuilder().text(0, "@T" + std::string(300, 'x')).endOfTrack()),
                  {std::string(250, 'x')}},
        TitleCase{"OnlyTwoTracks",
                  MidiBuilder(1, 480).track(TrackBuilder().text(0, "@Tx").endOfTrack()).build(),
                  {}},
        TitleCase{"NotMidi", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 4, 'W', 'A', 'V', 'E'}, {}},
        TitleCase{"Empty", Bytes{}, {}},
        TitleCase{"CutInsideASecondTitle", cut(kTitled, kTitled.size() - 35), {"My song"}},
        TitleCase{"DataWithoutStatus",
                  song(TrackBuilder().raw(0, {0x40, 0x40}).text(0, "@Tx").endOfTrack()),
                  {}},
        TitleCase{"VarLenOfFiveBytes",
                  song(TrackBuilder()
                           .raw(0, {0xFF, 0x01, 0x81, 0x81, 0x81, 0x81, 0x01, '@'})
                           .endOfTrack()),
                  {}},
        TitleCase{"TrackLengthPastTheEnd",
                  MidiBuilder(1, 480)
                      .track(TrackBuilder().endOfTrack())
                      .track(TrackBuilder().endOfTrack())
                      .track(TrackBuilder().text(0, "@TShort").endOfTrack(), 0xFFFFFFF0)
                      .build(),
                  {"Short"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Megabytes of notes before the title track are skipped, not read.
TEST(SongTitleReader, ReadsOnlyTheChunkHeadersAndTheStartOfTheTitleTrack) {
    TrackBuilder notes;
    // 200000 note pairs fill the first track with over a megabyte. The reader must step past it by
    // its chunk length: asking for under 100000 bytes allows only the chunk headers and the start
    // of the title track.
    for (int i = 0; i < 200000; ++i)
        notes.noteOn(0, 0, 60, 90).noteOff(10, 0, 60);
    notes.endOfTrack();
    Source source{song(TrackBuilder().text(0, "@TFar away").endOfTrack(), notes)};
    ASSERT_GT(source.bytes.size(), 1'000'000u);
    EXPECT_EQ(readSongTitles(source.reader()), std::vector<std::string>{"Far away"});
    EXPECT_LT(source.asked, 100'000u);
}

} // namespace
