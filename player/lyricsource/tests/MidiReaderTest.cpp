/*
 * Tests how leniently readMidiSong reads: texts and lyrics at absolute ticks through running
 * status, repeated ends of track, wrong chunk lengths, junk between chunks and a cut last track;
 * header fields, track names and tempi merged from all tracks; refusal only without a header
 * chunk; and note starts and programs only on request. textsOf flattens every track's text events
 * into "track:tick:type:bytes" strings.
 */
#include "lyricsource/MidiReader.h"

#include "Songs.h"

#include <gtest/gtest.h>

using namespace lyricsource;
using namespace songs;

namespace {

// "track:tick:type:bytes" for every text and lyric event, in file order.
std::vector<std::string> textsOf(const MidiSong& song) {
    std::vector<std::string> out;
    for (size_t i = 0; i < song.tracks.size(); ++i)
        for (const MetaText& t : song.tracks[i].texts)
            out.push_back(std::to_string(i) + ":" + std::to_string(t.tick) + ":" +
                          std::to_string(t.type) + ":" + t.bytes);
    return out;
}

TrackBuilder oneLyric(uint32_t delta, const std::string& text) {
    TrackBuilder t;
    t.lyric(delta, text).endOfTrack();
    return t;
}

} // namespace

TEST(MidiReader, FindsTheTextsOfEveryTrackAtTheirTicks) {
    struct Case {
        const char* name;
        Bytes song;
        std::vector<std::string> texts;
    };
    TrackBuilder runningThenLyric;
    // Ticks add up as 0 + 100 + 20 + 5 = 125; the track has no end of track, so it ends with the
    // file.
    runningThenLyric.noteOn(0, 0, 60, 100).raw(100, {60, 0}).raw(20, {64, 90}).lyric(5, "a");
    TrackBuilder twoEnds;
    // After the first end of track the reader goes on inside the chunk, so "b" is found at tick
    // 20.
    twoEnds.lyric(10, "a").endOfTrack(0).lyric(10, "b").endOfTrack(0);
    TrackBuilder cut;
    // The last event claims 8 bytes but the file holds only "x" after tick 20 + 16 = 36; the lyric
    // is kept with the bytes there are.
    cut.lyric(10, "a").lyric(10, "bc").bytes({0x10, 0xFF, 0x05, 0x08, 'x'});
    TrackBuilder mixed;
    // The track name is no text entry, and the sysex and the lone 0xF8 byte are passed over, so
    // "x" lands at 7 + 3 + 0 + 2 = 12.
    mixed.trackName(0, "Voice").text(0, "@TTitle").lyric(7, "la").sysex(3, {1, 2, 0xF7});
    mixed.raw(0, {0xF8}).text(2, "x").endOfTrack();
    // The second argument to track gives the chunk a stated length of 2 or 400 against its real
    // size; both tracks are still found.
    const Case cases[] = {
        {"format 0",
         MidiBuilder(0, 96).track(mixed).build(),
         {"0:0:1:@TTitle", "0:7:5:la", "0:12:1:x"}},
        {"running status before the lyric",
         MidiBuilder(1).track(runningThenLyric).build(),
         {"0:125:5:a"}},
        {"a second end of track inside the chunk",
         MidiBuilder(1).track(twoEnds).track(oneLyric(1, "c")).build(),
         {"0:10:5:a", "0:20:5:b", "1:1:5:c"}},
        {"a length too short",
         MidiBuilder(1).track(oneLyric(3, "a"), 2).track(oneLyric(4, "b")).build(),
         {"0:3:5:a", "1:4:5:b"}},
        {"a length too long",
         MidiBuilder(1).track(oneLyric(3, "a"), 400).track(oneLyric(4, "b")).build(),
         {"0:3:5:a", "1:4:5:b"}},
        {"junk between chunks",
         MidiBuilder(1).track(oneLyric(3, "a")).trailing({1, 2, 3}).track(oneLyric(4, "b")).build(),
         {"0:3:5:a", "1:4:5:b"}},
        {"a last track cut short in an event",
         MidiBuilder(1).track(cut).build(),
         {"0:10:5:a", "0:20:5:bc", "0:36:5:x"}},
    };
    for (const Case& c : cases) {
        const auto song = readMidiSong(c.song);
        ASSERT_TRUE(song) << c.name;
        EXPECT_EQ(textsOf(*song), c.texts) << c.name;
    }
}

TEST(MidiReader, KeepsTheHeaderTheTrackNamesAndEveryTempoInTickOrder) {
    TrackBuilder first;
    first.trackName(0, "Tempo").tempo(0, 600000).tempo(960, 400000).endOfTrack();
    TrackBuilder second;
    second.trackName(0, "Words").trackName(0, "Other").tempo(480, 300000).endOfTrack();
    // The header claims 7 tracks and only 2 follow; trackCount keeps the claim while tracks holds
    // what was read, and tempi from both tracks merge by tick, putting the second track's 480
    // between 0 and 960.
    const Bytes file = MidiBuilder(2, 384).trackCount(7).track(first).track(second).build();
    const auto song = readMidiSong(file);
    ASSERT_TRUE(song);
    EXPECT_EQ(song->format, 2);
    EXPECT_EQ(song->division, 384);
    EXPECT_EQ(song->trackCount, 7);
    EXPECT_EQ(song->bodyStart, 14u);
    ASSERT_EQ(song->tracks.size(), 2u);
    EXPECT_EQ(song->tracks[0].name, "Tempo");
    // Only the first name event of a track is kept.
    EXPECT_EQ(song->tracks[1].name, "Words");
    std::vector<std::pair<int64_t, uint32_t>> tempi;
    for (const Tempo& t : song->tempi)
        tempi.emplace_back(t.tick, t.microsPerQuarter);
    EXPECT_EQ(tempi, (std::vector<std::pair<int64_t, uint32_t>>{
                         {0, 600000}, {480, 300000}, {960, 400000}}));
}

TEST(MidiReader, RefusesOnlyAFileWithoutAHeaderChunk) {
    // The 13-byte file stops a byte short of a whole header chunk and the third has another tag; a
    // header with no tracks is still a song.
    const Bytes cases[] = {
        {},
        {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 1, 1},
        {'R', 'I', 'F', 'F', 0, 0, 0, 6, 0, 1, 0, 1, 1, 224},
    };
    for (const Bytes& file : cases)
        EXPECT_FALSE(readMidiSong(file));
    const auto headerOnly = readMidiSong(MidiBuilder(1).build());
    ASSERT_TRUE(headerOnly);
    EXPECT_TRUE(headerOnly->tracks.empty());
}

TEST(MidiReader, KeepsNoteStartsAndProgramsOnlyWhenAsked) {
    TrackBuilder t;
    t.program(0, 3, 66).noteOn(10, 3, 60, 100).raw(0, {64, 90});               // running status
    t.raw(20, {60, 0}).noteOff(0, 3, 64).noteOn(5, 9, 36, 127).raw(0, {0xF8}); // real time
    t.raw(0, {38, 80}).program(0, 4, 24); // the running status survives the real-time byte
    t.bytes({0x00, 0x91, 0x40});          // a note cut short by the end of the file
    const Bytes file = MidiBuilder(0).track(t).build();

    const auto skipped = readMidiSong(file);
    ASSERT_TRUE(skipped);
    EXPECT_TRUE(skipped->tracks[0].notes.empty());
    EXPECT_TRUE(skipped->tracks[0].programs.empty());

    // The running-status note shares tick 10, the velocity 0 event and the note-off at 30 start
    // nothing, channel 9 begins at 30 + 5 = 35, and the cut-short note at the end is not kept.
    const auto kept = readMidiSong(file, ChannelEvents::Keep);
    ASSERT_TRUE(kept);
    std::vector<std::string> notes;
    for (const NoteStart& n : kept->tracks[0].notes)
        notes.push_back(std::to_string(n.tick) + ":" + std::to_string(n.channel) + ":" +
                        std::to_string(n.key));
    EXPECT_EQ(notes, (std::vector<std::string>{"10:3:60", "10:3:64", "35:9:36", "35:9:38"}))
        << "a note-on of velocity 0 ends a note and starts none";
    std::vector<std::string> programs;
    for (const ProgramChange& p : kept->tracks[0].programs)
        programs.push_back(std::to_string(p.tick) + ":" + std::to_string(p.channel) + ":" +
                           std::to_string(p.program));
    EXPECT_EQ(programs, (std::vector<std::string>{"0:3:66", "35:4:24"}));
}
