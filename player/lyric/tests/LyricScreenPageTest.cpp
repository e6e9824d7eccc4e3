// The lyric screen through the panel, on a song built in code that goes through the real
// extractor and plays on the manual-clock synthesiser: a picture change mid-song leaves
// the page as it was, the key L draws the next line early, F11 moves the page with the
// screen's size, and a long intro counts the singer in. Song time moves only as far as each step
// renders.
#include "ManualClockDevice.h"
#include "MidiBuilder.h"
#include "PlayerFixture.h"
#include "device/SoundFontChoice.h"
#include "lyric/LyricAdvance.h"

#include <QTest>
#include <cstdlib>
#include <filesystem>

using namespace player;
namespace fs = std::filesystem;

namespace {

constexpr uint32_t kQuarter = 480;    // ticks; 500 ms at the song's tempo
constexpr uint32_t kIntro = 24 * 480; // 12 s before the first syllable
constexpr uint32_t kSyllable = 480;   // each syllable half a second after the one before

// A long intro, then a page of two lines.
testkit::Bytes longIntroSong() {
    testkit::TrackBuilder tempo;
    tempo.tempo(0, 500000).endOfTrack(kIntro + 16 * kQuarter);
    testkit::TrackBuilder notes;
    notes.noteOn(0, 0, 60, 100).noteOff(kIntro + 16 * kQuarter, 0, 60).endOfTrack();
    testkit::TrackBuilder words;
    words.text(0, "@KKaraoke").text(0, "@TLong intro");
    uint32_t delta = kIntro;
    for (const char* syllable : {"\\one ", "two ", "three", "/four ", "five ", "six"}) {
        words.lyric(delta, syllable);
        delta = kSyllable;
    }
    words.endOfTrack(kQuarter);
    return testkit::MidiBuilder(1, kQuarter).track(tempo).track(notes).track(words).build();
}

class LyricScreenPage : public PlayerFixture<ManualClockDevice> {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        if (!linkBuiltExtractor())
            GTEST_SKIP() << "textpull is not built";
        ASSERT_TRUE(chooseSoundFont("")) << "the system GM SoundFont is missing";
        testkit::writeBytes(app / "intro.kar", longIntroSong());

        showLyricScreen();
        ASSERT_TRUE(loadSong(QStringLiteral("intro.kar")));
        ASSERT_EQ(state.HasLyric, True);
        panel.session().PlaySong();
    }

    // Plays on in status ticks of 100 ms until `ms` of song time have been rendered.
    void playTo(int ms) {
        while (played_ < ms) {
            device.render(100);
            played_ += 100;
            panel.session().StatusTick();
        }
    }

    // Pixels of exactly this colour between two heights in twips, over the whole width.
    int pixelsOf(const QColor& colour, int32_t fromTwips, int32_t toTwips) const {
        const QImage& surface = lyric.Image1->surface();
        const double perTwip = lyric.Image1->logicalDpiY() / 1440.0;
        const int top = std::max(0, static_cast<int>(fromTwips * perTwip));
        const int bottom = std::min(surface.height(), static_cast<int>(toTwips * perTwip));
        int count = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < surface.width(); ++x)
                count += surface.pixelColor(x, y) == colour ? 1 : 0;
        return count;
    }
    int upperRow(const QColor& colour) const {
        return pixelsOf(colour, state.UpperRowY, state.LowerRowY);
    }
    int lowerRow(const QColor& colour) const {
        return pixelsOf(colour, state.LowerRowY, state.LowerRowY + 650);
    }
    int dotsBand() const { return pixelsOf(LyricAdvance::kSung, 0, state.UpperRowY); }

    void saveShot(const char* moment) {
        if (const char* folder = std::getenv("MELODECK_TEST_SHOTS"))
            lyric.grab().save(QStringLiteral("%1/page-%2.png")
                                  .arg(QString::fromUtf8(folder), QString::fromUtf8(moment)));
    }

    void pressL(QWidget& window) { QTest::keyClick(&window, Qt::Key_L); }

    int played_ = 0;
};

TEST_F(LyricScreenPage, TheMovieBackgroundMidSongKeepsThePageAsItWas) {
    playTo(12700); // "one" and "two" lit
    const int sung = upperRow(LyricAdvance::kSung);
    const int unsung = upperRow(LyricAdvance::kUnsung);
    ASSERT_GT(sung, 0);
    ASSERT_GT(unsung, 0);
    saveShot("movie-1-before");

    panel.LblTim_Click();
    EXPECT_EQ(panel.LblVersion->text(), QStringLiteral("Picture Mode is now OFF"));
    playTo(12800);
    saveShot("movie-2-after");
    // Over another picture only the text's edges blend differently.
    EXPECT_NEAR(upperRow(LyricAdvance::kSung), sung, sung / 5);
    EXPECT_NEAR(upperRow(LyricAdvance::kUnsung), unsung, unsung / 5);

    // The song goes on: "three" is lit on its line, "/four" drawn under it and then lit.
    playTo(13200);
    EXPECT_GT(upperRow(LyricAdvance::kSung), sung);
    EXPECT_GT(lowerRow(LyricAdvance::kUnsung), 0);
    EXPECT_EQ(lowerRow(LyricAdvance::kSung), 0);
    playTo(14000);
    EXPECT_GT(lowerRow(LyricAdvance::kSung), 0);
    saveShot("movie-3-next-line");
}

TEST_F(LyricScreenPage, KeyLDrawsTheNextLineWhileTheLineBeforeIsSung) {
    pressL(lyric);
    EXPECT_EQ(panel.LblVersion->text(), QStringLiteral("Next line early: ON"));
    playTo(12300); // "one" lit, "/four" still 1.2 s away
    EXPECT_GT(upperRow(LyricAdvance::kSung), 0);
    EXPECT_GT(lowerRow(LyricAdvance::kUnsung), 0) << "the next line waits on the lower row";
    EXPECT_EQ(lowerRow(LyricAdvance::kSung), 0);
    saveShot("lookahead-on");

    pressL(panel);
    EXPECT_EQ(panel.LblVersion->text(), QStringLiteral("Next line early: OFF"));
}

// F11 keeps the song playing, so the lines on screen move to the rows of the new size at
// once: a paused song shows its page too, and none is left below a smaller window's edge.
TEST_F(LyricScreenPage, F11MovesThePageToTheRowsOfTheNewSize) {
    state.SmallWidth = 640 * 15;
    state.SmallHeight = 480 * 15;
    playTo(12700); // "one" and "two" lit on the upper row
    const int32_t fullRow = state.UpperRowY;

    for (const char* size : {"f11-window", "f11-full"}) {
        SCOPED_TRACE(size);
        QTest::keyClick(&lyric, Qt::Key_F11);
        EXPECT_EQ(lyric.Image1->surface().size(), lyric.size());
        EXPECT_EQ(state.UpperRowY, state.LyricRowTop);
        EXPECT_EQ(state.LowerRowY, state.LyricRowTop + 650);
        EXPECT_GT(upperRow(LyricAdvance::kSung), 0) << "before the next tick";
        EXPECT_GT(upperRow(LyricAdvance::kUnsung), 0);
        saveShot(size);
    }
    EXPECT_EQ(state.UpperRowY, fullRow);

    QTest::keyClick(&lyric, Qt::Key_F11);
    playTo(14000); // the song goes on in the window: "/four" drawn and lit under the line
    EXPECT_GT(lowerRow(LyricAdvance::kSung), 0);
    EXPECT_LE((state.LowerRowY + 650) / 15, lyric.height());
}

TEST_F(LyricScreenPage, ALongIntroCountsTheSingerIn) {
    playTo(7500);
    EXPECT_EQ(dotsBand(), 0) << "4.5 s before the first syllable";
    playTo(8500);
    const int four = dotsBand();
    EXPECT_GT(four, 0);
    saveShot("countdown-4");
    playTo(10500);
    EXPECT_LT(dotsBand(), four) << "two dots gone";
    EXPECT_GT(dotsBand(), 0);
    saveShot("countdown-2");
    playTo(12200);
    EXPECT_EQ(dotsBand(), 0) << "gone once the first syllable is lit";
    EXPECT_GT(upperRow(LyricAdvance::kSung), 0);
}

} // namespace
