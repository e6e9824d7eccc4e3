// The singer's controls on the player session that need no sound: the melody guide finds the
// tune's channel and steps through its states with its lamp, the tempo stays within its
// range and shows on the panel, and nothing moves without a song.
#include "PlayerFixture.h"
#include "SingingSong.h"
#include "device/DeviceMode.h"
#include "device/FakeDevice.h"

using namespace player;

namespace {

class SingerControls : public PlayerFixture<FakeDevice> {
protected:
    PlayerSession& session() { return panel.session(); }

    void loadSong() {
        ASSERT_TRUE(linkBuiltExtractor()) << "textpull is not built";
        testkit::writeBytes(app / "song.kar", singing::song());
        panel.TxtPathName->setText(QStringLiteral("song.kar"));
        ASSERT_TRUE(waitFor([&] { return state.LyricReplyReceived != False; }));
        ASSERT_EQ(state.HasLyric, True);
    }
};

TEST_F(SingerControls, TheMelodyGuideActsOnTheTunesChannel) {
    loadSong();
    ASSERT_EQ(session().melodyChannel(), singing::kMelodyChannel);
    struct Step {
        MelodyGuide guide;
        const char* status;
        QImage lamp;
    } steps[] = {
        {MelodyGuide::Muted, "Melody guide: muted (channel 2)", panel.ImgLedS->picture().toImage()},
        {MelodyGuide::Solo, "Melody guide: alone (channel 2)", {}},
        {MelodyGuide::Normal, "Melody guide: as written", panel.ImgLedN->picture().toImage()},
    };
    for (const Step& step : steps) {
        session().cycleMelodyGuide();
        EXPECT_EQ(device.melodyGuide(), step.guide);
        EXPECT_EQ(device.melodyChannel(), singing::kMelodyChannel);
        EXPECT_EQ(panel.LblVersion->text(), step.status);
        const QImage lamp = panel.ImgMelodyLed->picture().toImage();
        if (step.lamp.isNull()) // alone: neither unlit nor the muted lamp
            EXPECT_TRUE(lamp != panel.ImgLedS->picture().toImage() &&
                        lamp != panel.ImgLedN->picture().toImage());
        else
            EXPECT_EQ(lamp, step.lamp);
    }
}

// The singer's choice stays from song to song, on each song's own channel; a song whose
// lyric follows no channel gets none, and the lamp stays dark.
TEST_F(SingerControls, TheMelodyGuideFollowsTheNextSong) {
    loadSong();
    session().cycleMelodyGuide();
    testkit::TrackBuilder words;
    words.text(0, "@KKaraoke").lyric(480, "\\la ").lyric(480, "la").endOfTrack();
    testkit::TrackBuilder drums;
    drums.noteOn(0, 9, 36, 100).noteOff(960, 9, 36).endOfTrack();
    testkit::writeBytes(app / "drums.kar",
                        testkit::MidiBuilder(1, 480).track(drums).track(words).build());
    state.LyricReplyReceived = False;
    panel.TxtPathName->setText(QStringLiteral("drums.kar"));
    ASSERT_TRUE(waitFor([&] { return state.LyricReplyReceived != False; }));
    EXPECT_EQ(device.melodyGuide(), MelodyGuide::Muted);
    EXPECT_EQ(device.melodyChannel(), std::nullopt);
    EXPECT_EQ(panel.ImgMelodyLed->picture().toImage(), panel.ImgLedN->picture().toImage());
    session().cycleMelodyGuide();
    EXPECT_EQ(panel.LblVersion->text(), "No melody line found in this song.");
}

TEST_F(SingerControls, TheTempoStaysWithinItsRangeAndShowsOnThePanel) {
    struct Row {
        int steps;
        int percent;
        const char* shown;
    } rows[] = {{1, 105, "105 %"},  {-3, 90, "90 %"},  {-100, 50, "50 %"},
                {40, 200, "200 %"}, {5, 200, "200 %"}, {-20, 100, ""}};
    for (const Row& row : rows) {
        session().stepTempo(row.steps);
        EXPECT_EQ(session().tempoPercent(), row.percent);
        EXPECT_DOUBLE_EQ(device.tempo(), row.percent / 100.0);
        EXPECT_EQ(panel.LblTempo->text(), row.shown);
        EXPECT_EQ(panel.LblVersion->text(), QStringLiteral("Tempo %1 %").arg(row.percent));
    }
}

TEST_F(SingerControls, WithoutASongNothingMoves) {
    session().seekBy(5000);
    session().stepKey(1);
    session().stepLyricOffset(1);
    EXPECT_TRUE(device.log().empty());
    EXPECT_EQ(session().positionMilliseconds(), 0);
    EXPECT_EQ(session().lengthMilliseconds(), 0);
    EXPECT_EQ(panel.LblTitle->text(), "File's Info");
}

} // namespace
