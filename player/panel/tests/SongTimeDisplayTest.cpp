// The song's position and length beside the progress bar, in song time.
#include "panel/SongTimeDisplay.h"

#include "MidiBuilder.h"

#include <gtest/gtest.h>

using namespace player;
using testkit::MidiBuilder;
using testkit::TrackBuilder;

// The rows show cutting toward zero and a negative time clamped to 0:00. Hours appear from one
// hour up: 3723000 ms is 1 h 2 min 3 s, shown as "1:02:03".
TEST(SongTimeDisplay, MinutesAndSecondsCutTowardZero) {
    const struct {
        double ms;
        const char* shown;
    } rows[] = {{-5, "0:00"},    {0, "0:00"},      {999, "0:00"},      {59999, "0:59"},
                {60000, "1:00"}, {187450, "3:07"}, {3599999, "59:59"}, {3723000, "1:02:03"}};
    for (const auto& r : rows)
        EXPECT_EQ(SongTimeDisplay::minutesAndSeconds(r.ms), r.shown) << r.ms;
}

TEST(SongTimeDisplay, TimesFollowTheTempoChangesAndGoWithTheSong) {
    // Division 480: 8 quarters at 120 a minute (4 s), then 8 quarters at 60 a minute (8 s).
    TrackBuilder tempi;
    // The tempo is 500000 µs per quarter from tick 0, then 1000000 from tick 3840, which is 8
    // quarters at 480 ticks each.
    tempi.tempo(0, 500000).tempo(3840, 1000000).endOfTrack(3840);
    const testkit::Bytes song = MidiBuilder(1, 480).track(tempi).build();
    QLabel position, length;
    SongTimeDisplay times(position, length);

    // The length comes to 8 × 0.5 s + 8 × 1 s = 12 s, shown as "0:12".
    times.songOpened(song, 64); // 16 quarters
    EXPECT_EQ(length.text(), "0:12");
    EXPECT_EQ(position.text(), "0:00");
    EXPECT_DOUBLE_EQ(times.lengthMilliseconds(), 12000);
    times.showPosition(3840 + 2400); // 4 s, then 5 quarters at 1 s
    EXPECT_EQ(position.text(), "0:09");
    EXPECT_DOUBLE_EQ(times.milliseconds(99999), 12000) << "never past the end";

    // After the song closes, both labels are empty and later positions show nothing.
    times.songClosed();
    EXPECT_EQ(position.text(), "");
    EXPECT_EQ(length.text(), "");
    times.showPosition(480);
    EXPECT_EQ(position.text(), "") << "no song, no time";

    // A RIFF header is not MIDI, so no length is shown.
    const testkit::Bytes notMidi{'R', 'I', 'F', 'F'};
    times.songOpened(notMidi, 64);
    EXPECT_EQ(length.text(), "");
}
