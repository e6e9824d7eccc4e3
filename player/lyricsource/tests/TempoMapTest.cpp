#include "lyricsource/TempoMap.h"

#include "Songs.h"

#include <gtest/gtest.h>

using namespace lyricsource;
using namespace songs;

TEST(TempoMap, AppliesTheChangesOfEveryTrackInTickOrder) {
    TrackBuilder first;
    first.tempo(480, 1000000).tempo(480, 250000).endOfTrack();
    TrackBuilder second;
    second.tempo(720, 400000).tempo(0, 600000).endOfTrack();
    const auto map = TempoMap::read(MidiBuilder(1, 480).track(first).track(second).build());
    ASSERT_TRUE(map);
    struct Case {
        int64_t tick;
        double ms;
    };
    // 120 bpm to 480, then 1 s a quarter to 720, where the later of two changes (600000)
    // holds until 960, then 250000.
    const Case cases[] = {{0, 0},      {240, 250},  {480, 500},  {481, 500 + 1000.0 / 480},
                          {720, 1000}, {960, 1300}, {1440, 1550}};
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(map->milliseconds(c.tick), c.ms) << c.tick;
        // And back: a jump to a time lands on its tick.
        EXPECT_EQ(map->tickAt(c.ms), c.tick) << c.ms;
    }
    EXPECT_EQ(map->tickAt(-5), 0);
    EXPECT_EQ(map->tickAt(1550 + 125), 1440 + 240);
}

TEST(TempoMap, RefusesTimeCodeAndZeroDivisions) {
    EXPECT_FALSE(TempoMap::read(MidiBuilder(1, 0xE728).track(conductor()).build()));
    EXPECT_FALSE(TempoMap::read(MidiBuilder(1, 0).track(conductor()).build()));
    EXPECT_FALSE(TempoMap::read(Bytes{'M', 'T'}));
}
