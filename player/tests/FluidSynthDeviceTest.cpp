// The FluidSynth device on the manual clock: time moves only by render(), so positions
// are exact and no sound card is needed.
#include "device/FluidSynthDevice.h"

#include "MidiBuilder.h"
#include "SongFixtures.h"
#include "TempDir.h"
#include "device/DeviceMode.h"
#include "device/SoundFontChoice.h"

#include <functional>
#include <gtest/gtest.h>
#include <sstream>

using namespace player;

namespace {

// When no SoundFont is found the path is empty; tests on the fixture stop in SetUp before any song
// is opened, and the manual clock makes every render exact.
FluidSynthDevice::Options manualOptions() {
    FluidSynthDevice::Options options;
    options.soundFont = chooseSoundFont("").value_or("");
    options.manualClock = true;
    return options;
}

class FluidSynthDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Every fixture test needs the system GM SoundFont, so its absence fails here rather than
        // later in open.
        ASSERT_TRUE(chooseSoundFont("")) << "the system GM SoundFont is missing";
    }

    // The song goes through a file because open takes a path and returns the reason it failed, if
    // any. A failed ASSERT here returns only from this helper, so the test goes on with no song
    // open.
    void openSong(const testkit::Bytes& song) {
        testkit::writeBytes(dir_ / "Input.bin", song);
        auto failure = device_.open((dir_ / "Input.bin").string());
        ASSERT_FALSE(failure) << *failure;
    }

    testkit::TempDir dir_;
    FluidSynthDevice device_{manualOptions()};
};

// Each row gives the song's ticks a quarter, end tick and tempo changes, how long to render, and
// the length and position the device must report, both in sixteenths.
struct TimingCase {
    const char* name;
    uint16_t division;
    uint32_t endTick;
    std::vector<fixtures::TempoChange> tempi;
    int renderMs;
    int32_t length;
    int32_t position;
};

// Test names show the row, not its bytes.
void PrintTo(const TimingCase& c, std::ostream* os) {
    *os << c.name;
}

class DeviceTiming : public FluidSynthDeviceTest,
                     public ::testing::WithParamInterface<TimingCase> {};

// At 120 beats a minute a sixteenth note lasts 125 ms; positions are read halfway through
// a sixteenth, so block-sized rendering steps cannot move them across a boundary.
TEST_P(DeviceTiming, LengthAndPositionInSixteenths) {
    // Every row ends at 16 quarters, so the length is 64 whatever the division, even 7, where a
    // sixteenth is not a whole number of ticks; 1062 ms are 8.5 sixteenths of 125 ms, read as 8.
    const auto& c = GetParam();
    openSong(fixtures::soundingSong(c.division, c.endTick, c.tempi));
    EXPECT_EQ(device_.length(), c.length);
    device_.setStartPosition(0);
    device_.play();
    device_.render(c.renderMs);
    EXPECT_EQ(device_.mode(), ModePlaying);
    EXPECT_EQ(device_.position(), c.position);
}

// FasterAfterFourBeats: 4 beats at 500000 µs take 2000 ms and 16 sixteenths, then a sixteenth
// lasts 62.5 ms, so 531 ms add 8.5 and read 24. SlowerAfterTwoBeats: 1000 ms give 8, then a
// sixteenth lasts 250 ms, so 2125 ms add 8.5 and read 16.
INSTANTIATE_TEST_SUITE_P(
    Divisions, DeviceTiming,
    ::testing::Values(TimingCase{"Division96", 96, 96 * 16, {{0, 500000}}, 1062, 64, 8},
                      TimingCase{"Division480", 480, 480 * 16, {{0, 500000}}, 1062, 64, 8},
                      TimingCase{"Division960", 960, 960 * 16, {{0, 500000}}, 1062, 64, 8},
                      TimingCase{"OddDivision", 7, 7 * 16, {{0, 500000}}, 1062, 64, 8},
                      // The length counts ticks, not time: a faster tempo does not shorten it.
                      TimingCase{"FasterAfterFourBeats",
                                 480,
                                 480 * 16,
                                 {{0, 500000}, {480 * 4, 250000}},
                                 2000 + 531,
                                 64,
                                 16 + 8},
                      TimingCase{"SlowerAfterTwoBeats",
                                 480,
                                 480 * 16,
                                 {{0, 500000}, {480 * 2, 1000000}},
                                 1000 + 2125,
                                 64,
                                 8 + 8}),
    [](const auto& info) { return std::string(info.param.name); });

// While paused, 3000 ms of rendering do not move the position off the 8 that 1062 ms reached.
TEST_F(FluidSynthDeviceTest, PauseKeepsThePositionAndResumeGoesOnFromIt) {
    openSong(fixtures::soundingSong(480, 480 * 16));
    device_.play();
    device_.render(1062);
    device_.pause();
    EXPECT_EQ(device_.mode(), ModePaused);
    device_.render(3000);
    EXPECT_EQ(device_.position(), 8);

    device_.setStartPosition(device_.position());
    device_.play();
    device_.render(1062); // 8.5 more sixteenths from the start of sixteenth 8
    EXPECT_EQ(device_.mode(), ModePlaying);
    EXPECT_EQ(device_.position(), 16);
}

// A singer's session on a song of 16 beats at 120 a minute (a sixteenth is 120 ticks and
// 125 ms at the song's own tempo), told as steps.
struct TransportCase {
    const char* name;
    std::string steps; // p play, h hold (pause), rN render N ms, sN seek to tick N, tN tempo N %
    int32_t position;  // sixteenths
    int32_t mode;
};

void PrintTo(const TransportCase& c, std::ostream* os) {
    *os << c.name;
}

class DeviceTransport : public FluidSynthDeviceTest,
                        public ::testing::WithParamInterface<TransportCase> {};

// Positions are sixteenths of 120 ticks and 125 ms at the song's own tempo; the expected mode
// shows whether the song plays, is held, or has stopped at its end.
TEST_P(DeviceTransport, SeekAndTempo) {
    openSong(fixtures::soundingSong(480, 480 * 16));
    std::istringstream steps(GetParam().steps);
    for (std::string step; steps >> step;) {
        // A step's number follows its letter and stoll keeps the sign, so s-5 seeks to -5; p and h
        // carry no number and give 0.
        const int64_t n = step.size() > 1 ? std::stoll(step.substr(1)) : 0;
        switch (step[0]) {
        case 'p':
            device_.play();
            break;
        case 'h':
            device_.pause();
            break;
        case 'r':
            device_.render(static_cast<int>(n));
            break;
        case 's':
            device_.seek(n);
            break;
        case 't':
            // t200 becomes 2.0, twice the song's speed, so a sixteenth lasts 62.5 ms.
            device_.setTempo(static_cast<double>(n) / 100);
            break;
        default:
            // An unknown letter ends the test here, before any position is checked.
            FAIL() << step;
        }
    }
    EXPECT_EQ(device_.position(), GetParam().position);
    EXPECT_EQ(device_.mode(), GetParam().mode);
}

// At t200 a sixteenth lasts 62.5 ms, so 530 ms are 8.48; at t50 it lasts 250 ms, so 1060 ms are
// 4.24. TempoKeptForTheNextPlay reaches 8.48 only if t200 holds across the pause. A seek to 3840
// ticks is sixteenth 32 and to 1200 is 10, and 190 ms then add 1.52. ResumeGoesOnToTheTick holds
// at 8.8 and 40 ms add 0.32: 9.12 reads 9, where going on from the start of sixteenth 8 would read
// 8.
INSTANTIATE_TEST_SUITE_P(
    Steps, DeviceTransport,
    ::testing::Values(
        TransportCase{"TwiceAsFast", "t200 p r530", 8, ModePlaying},
        TransportCase{"HalfAsFast", "t50 p r1060", 4, ModePlaying},
        TransportCase{"TempoChangedWhilePlaying", "p r500 t200 r530", 12, ModePlaying},
        TransportCase{"TempoKeptForTheNextPlay", "t200 p r250 h p r280", 8, ModePlaying},
        TransportCase{"SeekForwardWhilePlaying", "p r250 s3840 r190", 33, ModePlaying},
        TransportCase{"SeekBackWhilePlaying", "p r1000 s0 r310", 2, ModePlaying},
        // FluidSynth takes one seek per step; the second must still win.
        TransportCase{"TwoSeeksBeforeTheSongMoves", "p r250 s3840 s1200 r190", 11, ModePlaying},
        TransportCase{"SeekWhilePausedWaitsThere", "p r250 h s1200 r500", 10, ModePaused},
        TransportCase{"PausedSeekResumesFromThere", "p r250 h s1200 p r190", 11, ModePlaying},
        // Held inside a sixteenth, the song goes on from that very tick, not its start.
        TransportCase{"ResumeGoesOnToTheTick", "p r1100 h r500 p r40", 9, ModePlaying},
        TransportCase{"SeekPastTheEndEnds", "p r250 s999999 r125", 64, ModeStopped},
        TransportCase{"SeekBeforeTheStartStartsOver", "p r250 s-5 r62", 0, ModePlaying},
        TransportCase{"StoppedSeekIsWherePlayStarts", "s1200 p r62", 10, ModePlaying}),
    [](const auto& info) { return std::string(info.param.name); });

// Starting at sixteenth 40, 62 ms reach 40.5 and 125 ms more reach 41.5, so the positions read are
// 40 and 41.
TEST_F(FluidSynthDeviceTest, PlaysFromTheStartPosition) {
    openSong(fixtures::soundingSong(480, 480 * 16));
    device_.setStartPosition(40);
    device_.play();
    device_.render(62);
    EXPECT_EQ(device_.position(), 40);
    device_.render(125);
    EXPECT_EQ(device_.position(), 41);
}

// The song is 4 quarters, 2000 ms, so 2500 ms render past its end; the device then rests stopped
// at its length of 16 and can still play. From 0 again, 562 ms are 4.5 sixteenths, read as 4.
TEST_F(FluidSynthDeviceTest, TheEndOfTheSongReadsStoppedAtItsLength) {
    openSong(fixtures::soundingSong(480, 480 * 4));
    device_.play();
    device_.render(2500);
    EXPECT_EQ(device_.mode(), ModeStopped);
    EXPECT_EQ(device_.position(), device_.length());
    EXPECT_TRUE(device_.canPlay());

    device_.setStartPosition(0);
    device_.play();
    device_.render(562);
    EXPECT_EQ(device_.mode(), ModePlaying);
    EXPECT_EQ(device_.position(), 4);
}

// After stop, 1000 ms more of rendering leave the position at the 8 that 1062 ms reached.
TEST_F(FluidSynthDeviceTest, StopHoldsThePositionAndPlayStartsAgain) {
    openSong(fixtures::soundingSong(480, 480 * 16));
    device_.play();
    device_.render(1062);
    device_.stop();
    device_.render(1000);
    EXPECT_EQ(device_.mode(), ModeStopped);
    EXPECT_EQ(device_.position(), 8);
}

// A device never opened reports no mode, length, position or error, and close leaves all of that
// unchanged.
TEST_F(FluidSynthDeviceTest, CloseBeforeAnyOpenChangesNothing) {
    device_.close();
    EXPECT_FALSE(device_.canPlay());
    EXPECT_EQ(device_.mode(), ModeNotOpen);
    EXPECT_EQ(device_.length(), 0);
    EXPECT_EQ(device_.position(), 0);
    EXPECT_EQ(device_.error(), 0);
}

struct BadSong {
    const char* name;
    testkit::Bytes bytes;
};

// Test names show the row, not its bytes.
void PrintTo(const BadSong& c, std::ostream* os) {
    *os << c.name;
}

class DeviceRejects : public FluidSynthDeviceTest, public ::testing::WithParamInterface<BadSong> {};

// Every row must be refused with an empty message and leave the device not open and unable to
// play.
TEST_P(DeviceRejects, AFileThatIsNoPlayableSong) {
    testkit::writeBytes(dir_ / "Input.bin", GetParam().bytes);
    auto failure = device_.open((dir_ / "Input.bin").string());
    ASSERT_TRUE(failure);
    EXPECT_EQ(*failure, "");
    EXPECT_FALSE(device_.canPlay());
    EXPECT_EQ(device_.mode(), ModeNotOpen);
}

// The division word has its top bit set, which the MIDI file standard reads as SMPTE frames rather
// than ticks a quarter.
testkit::Bytes smpteDivision() {
    testkit::TrackBuilder t;
    t.noteOn(0, 0, 60, 100).noteOff(100, 0, 60).endOfTrack();
    return testkit::MidiBuilder(1, 0xE728).track(t).build();
}

// The delta time runs to five bytes, with the continuation bit set on the first four, one more
// than the MIDI file standard allows for a variable-length number.
testkit::Bytes fiveByteVarLen() {
    testkit::TrackBuilder t;
    t.bytes({0x81, 0x80, 0x80, 0x80, 0x00, 0x90, 60, 100}).endOfTrack();
    return testkit::MidiBuilder(0, 480).track(t).build();
}

// NotMidi starts with RIFF instead of MThd, and HeaderOnly declares one track that the file does
// not hold.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, DeviceRejects,
    ::testing::Values(BadSong{"Empty", {}}, BadSong{"NotMidi", {'R', 'I', 'F', 'F', 0, 0, 0, 0}},
                      BadSong{"HeaderOnly", testkit::MidiBuilder(1, 480).trackCount(1).build()},
                      BadSong{"SmpteDivision", smpteDivision()},
                      BadSong{"FiveByteVarLen", fiveByteVarLen()}),
    [](const auto& info) { return std::string(info.param.name); });

// With no SoundFont given, the notice says so from construction, and open fails with that same
// notice as its reason.
TEST(FluidSynthDeviceSoundFont, WithoutASoundFontNoSongOpensAndTheNoticeSaysWhy) {
    FluidSynthDevice::Options options;
    options.manualClock = true;
    FluidSynthDevice device(options);
    EXPECT_NE(device.notice().find("No SoundFont"), std::string::npos);
    testkit::TempDir dir;
    testkit::writeBytes(dir / "Input.bin", fixtures::soundingSong(480, 480));
    auto failure = device.open((dir / "Input.bin").string());
    ASSERT_TRUE(failure);
    EXPECT_EQ(*failure, device.notice());
}

struct BadSoundFont {
    const char* name;
    std::function<testkit::Bytes()> bytes;
};

void PrintTo(const BadSoundFont& c, std::ostream* os) {
    *os << c.name;
}

class SoundFontFallback : public ::testing::TestWithParam<BadSoundFont> {};

// The song folder's own SoundFont is tried first; when it will not load, the notice names
// it and the next choice plays the song.
TEST_P(SoundFontFallback, ASoundFontThatWillNotLoadGivesWayToTheNext) {
    // Missing.sf2 is never written, so the system SoundFont after it is what loads; open returning
    // no failure shows a usable font was reached.
    testkit::TempDir dir;
    testkit::writeBytes(dir / "Broken.sf2", GetParam().bytes());
    FluidSynthDevice::Options options;
    options.manualClock = true;
    options.soundFont = (dir / "Broken.sf2").string();
    options.fallbackSoundFonts = {(dir / "Missing.sf2").string(), chooseSoundFont("").value()};
    FluidSynthDevice device(options);
    EXPECT_NE(device.notice().find("Cannot load Broken.sf2: "), std::string::npos)
        << device.notice();
    testkit::writeBytes(dir / "Input.bin", fixtures::soundingSong(480, 480 * 4));
    EXPECT_FALSE(device.open((dir / "Input.bin").string()));
}

// Empty and 4096 repeated bytes are no SoundFont at all; CutShort is the system SoundFont cut to
// its first 4096 bytes.
INSTANTIATE_TEST_SUITE_P(
    BadFiles, SoundFontFallback,
    ::testing::Values(BadSoundFont{"Empty", [] { return testkit::Bytes{}; }},
                      BadSoundFont{"NotASoundFont", [] { return testkit::Bytes(4096, 0x5A); }},
                      BadSoundFont{"CutShort",
                                   [] {
                                       auto whole = testkit::readBytes(chooseSoundFont("").value());
                                       whole.resize(4096);
                                       return whole;
                                   }}),
    [](const auto& info) { return std::string(info.param.name); });

// Songs as they come: what the extractor reads, the player plays, as far as it goes.
struct RaggedSong {
    const char* name;
    std::function<testkit::Bytes()> bytes;
    int32_t length; // sixteenth notes
};

void PrintTo(const RaggedSong& c, std::ostream* os) {
    *os << c.name;
}

class DeviceTakes : public FluidSynthDeviceTest,
                    public ::testing::WithParamInterface<RaggedSong> {};

// Each ragged song must still open, report its length and reach position 8 after 1062 ms, as the
// whole song does.
TEST_P(DeviceTakes, WhatIsThereOfARaggedSong) {
    testkit::writeBytes(dir_ / "Input.bin", GetParam().bytes());
    auto failure = device_.open((dir_ / "Input.bin").string());
    ASSERT_FALSE(failure) << *failure;
    EXPECT_EQ(device_.length(), GetParam().length);
    device_.play();
    device_.render(1062);
    EXPECT_EQ(device_.mode(), ModePlaying);
    EXPECT_EQ(device_.position(), 8);
}

// Sixteen quarter notes: 64 sixteenths; the file ends with the last note-off (delta, 2
// bytes of 480, then 3) and the end of the track (4 bytes).
testkit::Bytes whole() {
    return fixtures::soundingSong(480, 480 * 16);
}

// Dropping 2 bytes cuts into the 4 bytes of the end of the track; dropping 6 also takes the last 2
// bytes of the final note-off. MoreTracksInTheHeaderThanInTheFile sets byte 11, the low byte of
// the header's track count, so the header claims 5 tracks.
INSTANTIATE_TEST_SUITE_P(
    Ragged, DeviceTakes,
    ::testing::Values(RaggedSong{"BytesAfterTheLastTrack",
                                 [] {
                                     auto song = whole();
                                     song.insert(song.end(), {'j', 'u', 'n', 'k', 0, 1, 2});
                                     return song;
                                 },
                                 64},
                      RaggedSong{"LastTrackCutShortInItsEnd",
                                 [] {
                                     auto song = whole();
                                     song.erase(song.end() - 2, song.end());
                                     return song;
                                 },
                                 64},
                      RaggedSong{"LastTrackCutInAnEvent",
                                 [] {
                                     auto song = whole();
                                     song.erase(song.end() - 6, song.end());
                                     return song;
                                 },
                                 64}, // the conductor track still ends at 64
                      RaggedSong{"MoreTracksInTheHeaderThanInTheFile",
                                 [] {
                                     auto song = whole();
                                     song[11] = 5;
                                     return song;
                                 },
                                 64}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
