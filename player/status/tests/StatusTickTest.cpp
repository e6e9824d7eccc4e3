// One status tick in each device situation.
#include "MidiBuilder.h"
#include "TickRig.h"

#include <gtest/gtest.h>

using namespace player;

namespace {

// The tempo track is 3840 ticks at 480 a quarter and 500000 µs a quarter, so 8 quarters and 4 s,
// shown as 0:04. The ranges of 40000 let position 20 be shown, and IsPlaying is cleared first so
// the tick is seen to set it again.
TEST(StatusTick, WhilePlayingMovesThePositionDisplays) {
    TickRig rig({"a.kar"});
    rig.playEntry(0);
    testkit::TrackBuilder tempo;
    tempo.tempo(0, 500000).endOfTrack(3840);
    rig.times.songOpened(testkit::MidiBuilder(1, 480).track(tempo).build(), 32);
    rig.HScroll1.setRange(0, 40000);
    rig.ProgressBar1.setRange(0, 40000);
    rig.device.advanceTo(20);
    rig.state.IsPlaying = False;
    rig.device.tick();
    EXPECT_EQ(rig.HScroll1.value(), 20);
    EXPECT_EQ(rig.ProgressBar1.value(), 20);
    EXPECT_EQ(rig.state.IsPlaying, True);
    // 20 sixteenths heard, 120 ticks each: 5 quarter notes at 120 a minute.
    EXPECT_EQ(rig.LblSongPosition.text(), "0:02");
    EXPECT_EQ(rig.LblSongLength.text(), "0:04");
}

struct EndCase {
    const char* name;
    int32_t mode;
    int32_t position;
    bool ends;
};

class SongEnd : public ::testing::TestWithParam<EndCase> {};

// MainLoop returns early while seeking, and on a pause before SongLength; a pause at 64 or any
// stop ends the song. PictureChangeDue, the bar at 40 and the 100 interval the play left are what
// an ending clears, and a tick that does not end leaves them as they were.
TEST_P(SongEnd, EndsOnlyWhenStoppedOrPausedAtTheEnd) {
    const auto& c = GetParam();
    TickRig rig({"a.kar"});
    rig.playEntry(0);
    rig.state.SongLength = TickRig::kSongLength;
    rig.state.PictureChangeDue = True;
    rig.ProgressBar1.setRange(0, TickRig::kSongLength + 1);
    rig.ProgressBar1.setValue(40);
    rig.device.advanceTo(c.position);
    rig.device.setMode(c.mode);
    const int facesShown = rig.facesShown;
    rig.device.tick();
    EXPECT_EQ(rig.device.tickInterval(), c.ends ? 0 : 100);
    EXPECT_EQ(rig.state.PictureChangeDue, c.ends ? False : True);
    EXPECT_EQ(rig.state.IsStopped, c.ends ? True : False);
    if (c.ends) {
        // Play must not stay lit, nor Pause for a song held paused at its end, and the bar
        // goes back to the start, where the next Play begins.
        EXPECT_EQ(rig.state.IsPlaying, False);
        EXPECT_EQ(rig.state.IsPaused, False);
        EXPECT_GT(rig.facesShown, facesShown) << "the transport faces were not told";
        EXPECT_EQ(rig.ProgressBar1.value(), 0);
    }
}

// 63 and 64 sit either side of kSongLength; Seeking at 64 shows that the early return for seeking
// comes before any end check.
INSTANTIATE_TEST_SUITE_P(Modes, SongEnd,
                         ::testing::Values(EndCase{"Stopped", 525, 30, true},
                                           EndCase{"PausedAtTheEnd", 529, 64, true},
                                           EndCase{"PausedBefore", 529, 63, false},
                                           EndCase{"Seeking", 528, 64, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The error path switches auto play off, so AutoMode 2 drops to 0 and the lit lamp goes out, and
// it loads no following song: loaded holds only the first entry.
TEST(StatusTick, ADeviceErrorStopsAndSwitchesAutoPlayOff) {
    TickRig rig({"a.kar", "b.kar"});
    rig.playEntry(0);
    rig.state.AutoMode = 2;
    rig.lamps = {false, true, false};
    rig.device.setError(1);
    rig.device.tick();
    EXPECT_EQ(rig.LblVersion.text(), "MCI device error.");
    EXPECT_EQ(rig.device.tickInterval(), 0);
    EXPECT_EQ(rig.device.log().back(), "stop");
    EXPECT_EQ(rig.state.AutoMode, 0);
    EXPECT_EQ(rig.lamps, (std::array<bool, 3>{}));
    EXPECT_EQ(rig.state.IsStopped, True);
    EXPECT_TRUE(rig.panel.isVisible());
    EXPECT_EQ(rig.loaded.size(), 1u);
}

// The song is made 40000 long so 32001 still lies inside it; MainLoop moves the bar only up to
// 32000, so the bar keeps the 100 of the first tick.
TEST(StatusTick, PositionsBeyondTheDisplaysLeaveThemAlone) {
    TickRig rig({"a.kar"});
    rig.device.setSongLength(40000);
    rig.playEntry(0);
    rig.HScroll1.setRange(0, 40000);
    rig.device.advanceTo(100);
    rig.device.tick();
    rig.device.advanceTo(32001);
    rig.device.tick();
    EXPECT_EQ(rig.HScroll1.value(), 100);
}

} // namespace
