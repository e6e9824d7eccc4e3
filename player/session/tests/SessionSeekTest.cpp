// Jumping within a song through the player session, on the manual-clock synthesiser with the
// real extractor: the lyric screen after a jump is the screen playing there would show, the
// jump stays within the song, and the lyric offset moves the lighting in real time.
#include "ManualClockDevice.h"
#include "PlayerFixture.h"
#include "SingingSong.h"
#include "device/DeviceMode.h"
#include "device/SoundFontChoice.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTest>

using namespace player;

namespace {

class SessionSeek : public PlayerFixture<ManualClockDevice> {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        if (!linkBuiltExtractor())
            GTEST_SKIP() << "textpull is not built";
        ASSERT_TRUE(chooseSoundFont("")) << "the system GM SoundFont is missing";
        testkit::writeBytes(app / "song.kar", singing::song());
        showLyricScreen();
        ASSERT_TRUE(loadSong(QStringLiteral("song.kar")));
        ASSERT_EQ(state.HasLyric, True);
        panel.session().PlaySong();
    }

    PlayerSession& session() { return panel.session(); }

    // Plays on in status ticks of `step` ms until the song has rendered `ms`.
    void playTo(int ms, int step = 100) {
        while (played_ < ms) {
            const int now = std::min(step, ms - played_);
            device.render(now);
            played_ += now;
            session().StatusTick();
        }
    }

    // Jumps, and lets one status tick follow, as the player's next tick would.
    void jumpTo(int ms) {
        session().seekTo(ms);
        device.render(1);
        session().StatusTick();
        played_ = ms + 1;
    }

    QImage screen() const { return lyric.Image1->surface().copy(); }

    int played_ = 0;
};

// Before the first line (with it drawn ahead), within the first line, with the second line
// of the page being sung, with the next page drawn ahead, on the second page: each time the
// screen played to and jumped to is the same, after a jump back and after a jump ahead.
TEST_F(SessionSeek, AJumpShowsThePagePlayingThereWould) {
    const int moments[] = {1000, 2600, 3700, 4300, 5800};
    for (const int ms : moments) {
        jumpTo(0);
        playTo(ms);
        const QImage played = screen();
        for (const int from : {0, 6000}) {
            jumpTo(from);
            playTo(from + 100);
            jumpTo(ms);
            EXPECT_TRUE(screen() == played) << "jumped to " << ms << " ms from " << from;
        }
    }
}

TEST_F(SessionSeek, AJumpStaysWithinTheSong) {
    playTo(1000);
    session().seekTo(-5000);
    device.render(10);
    EXPECT_EQ(device.position(), 0);
    EXPECT_EQ(device.mode(), ModePlaying);

    session().seekTo(int64_t{1} << 40);
    device.render(10);
    session().StatusTick();
    EXPECT_EQ(device.mode(), ModeStopped) << "past the end, the song has ended";
    EXPECT_EQ(state.IsStopped, True);

    // A stopped song does not move: Play still starts it from the beginning.
    session().seekTo(3000);
    panel.session().PlaySong();
    device.render(10);
    EXPECT_EQ(device.position(), 0);
}

// The arrow keys' step is five seconds of the song as the panel counts it, at any tempo.
TEST_F(SessionSeek, AStepIsFiveSecondsOfSongAtAnyTempo) {
    playTo(1000); // of a song of 7.5 s
    for (const int tempo : {50, 100, 200}) {
        session().setTempoPercent(tempo);
        const int64_t before = session().positionMilliseconds();
        session().seekBy(5000);
        EXPECT_NEAR(session().positionMilliseconds(), before + 5000, 2) << tempo << " %";
        session().seekBy(-5000);
        EXPECT_NEAR(session().positionMilliseconds(), before, 2) << tempo << " %";
    }
}

// The progress bar takes a click, and a drag, as a place in the song.
TEST_F(SessionSeek, TheProgressBarIsWhereTheSongIsJumpedWithin) {
    playTo(500);
    QProgressBar& bar = *panel.ProgressBar1;
    const double perPixel = static_cast<double>(session().lengthMilliseconds()) / bar.width();
    QTest::mousePress(&bar, Qt::LeftButton, {}, QPoint(bar.width() / 2, bar.height() / 2));
    device.render(1);
    EXPECT_NEAR(session().positionMilliseconds(), session().lengthMilliseconds() / 2, perPixel);
    QMouseEvent drag(QEvent::MouseMove, QPointF(bar.width() / 4.0, bar.height() / 2.0),
                     bar.mapToGlobal(QPointF(bar.width() / 4.0, bar.height() / 2.0)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&bar, &drag);
    device.render(1);
    EXPECT_NEAR(session().positionMilliseconds(), session().lengthMilliseconds() / 4, perPixel);
    EXPECT_EQ(state.IsPlaying, True);
}

TEST_F(SessionSeek, APausedSongJumpsAndResumesThere) {
    playTo(1000);
    session().PauseResume();
    session().seekTo(4300);
    EXPECT_EQ(device.mode(), ModePaused);
    const int32_t there = device.position();
    EXPECT_EQ(there, 4300 / 125);
    session().PauseResume();
    device.render(125);
    EXPECT_EQ(device.position(), there + 1);
}

// The lyric offset is real time whatever the tempo: half a second later at half speed is
// still half a second, a quarter of a second of song.
TEST_F(SessionSeek, TheLyricOffsetMovesTheLightingInRealTime) {
    struct Row {
        int tempo;
        int offsetSteps; // of 50 ms
        int litAfter;    // real ms after the first syllable is heard, within a 20 ms step
    } rows[] = {{100, 0, 0}, {100, 10, 500}, {100, -10, -500}, {50, 10, 500}, {200, -4, -200}};
    for (const Row& row : rows) {
        session().setTempoPercent(row.tempo);
        session().seekTo(0);
        device.render(1);
        played_ = 1;
        session().stepLyricOffset(-100); // to the earliest, then to the row's
        session().stepLyricOffset(40 + row.offsetSteps);
        EXPECT_EQ(session().lyricOffset(), row.offsetSteps * 50);
        // The first syllable is heard 2 s of song in: at 100 % after 2000 ms of sound.
        const int heard = 2000 * 100 / row.tempo;
        playTo(heard + row.litAfter - 20, 20);
        EXPECT_EQ(state.NextSyllable, "\\one ") << row.tempo << " % " << row.offsetSteps;
        playTo(heard + row.litAfter + 20, 20);
        EXPECT_EQ(state.NextSyllable, "two ") << row.tempo << " % " << row.offsetSteps;
    }
}

} // namespace
