// The lyric advance over a hand-built lyric, tick by tick: what is drawn where, in which
// colour and size, what is cleared, and when a waiting picture is let in.
#include "lyric/LyricAdvance.h"

#include "LyricFixture.h"
#include "MidiBuilder.h"
#include "RecordingCanvas.h"
#include "device/FakeDevice.h"
#include "lyric/LyricCountdown.h"

#include <gtest/gtest.h>

using namespace player;

namespace {

class RecordingHost : public LyricAdvanceHost {
public:
    explicit RecordingHost(PlayerState& state, RecordingCanvas& canvas)
        : state_(state), canvas_(canvas) {}

    void hideTitles() override { canvas_.events.push_back("titles hidden"); }
    // Shows the picture as the panel would, which takes the change off the list.
    void ChangePicture(const std::string& CurLyr) override {
        canvas_.events.push_back("picture " + CurLyr);
        state_.PictureChangeDue = False;
        if (wipes)
            canvas_.repaintPicture();
    }
    void showStatus(const QString& text) override {
        canvas_.events.push_back("status " + text.toStdString());
    }
    void fatal(const QString& text) override { fatalText = text; }

    QString fatalText;
    bool wipes = false; // a new picture erases the surface, as the real one does

private:
    PlayerState& state_;
    RecordingCanvas& canvas_;
};

class LyricAdvanceTest : public ::testing::Test {
protected:
    std::string tick(int32_t position) {
        advance_.AdvanceLyric(position);
        return canvas_.take();
    }
    // A tick of a song whose division is one tick a sixteenth, heard at `tick`.
    std::string heard(int64_t tick) {
        advance_.AdvanceLyric(SongTime{static_cast<int32_t>(tick), tick});
        return canvas_.take();
    }

    PlayerState state_;
    RecordingCanvas canvas_;
    RecordingHost host_{state_, canvas_};
    FakeDevice device_;
    LyricAdvance advance_{state_, canvas_, host_, device_};
};

// Two pages; the song opens on the lower row; "/all" is due on a tick while its line is
// not drawn yet; a picture change is made to wait before the song and again before the
// second page. Rows are the ticks, with what each of the three picture leads draws.
const std::vector<LyricRecord> kSong{{20, "/Hel"}, {22, "lo"},    {30, "\\Sun"},
                                     {32, " shi"}, {34, "ne"},    {36, "/all"},
                                     {38, " day"}, {54, "\\End"}, {60, ""}};
const std::vector<std::string> kLines{"/Hello", "\\Sun shine", "/all day", "\\End"};

struct Step {
    int32_t position;
    bool pictureWaits;                // the slideshow marks a change as due before this tick
    std::array<const char*, 3> drawn; // with PictureLead 0, 4 and 8
};

std::array<const char*, 3> all(const char* drawn) {
    return {drawn, drawn, drawn};
}

const std::vector<Step> kSteps{
    // The first tick only reads the first record.
    {0, true, all("")},
    // A pause of 18 sixteenths before the first line: the picture may change.
    {2, false, all("picture /Hel")},
    {11, false, all("")},
    // 8 ahead: drawn on the lower row with nothing cleared, fitted from 28 points.
    {12, false, all("titles hidden; font 28; shadow 4050,6050 Hello; unsung 4080,6080 Hello")},
    {20, false, all("sung 4050,6080 Hel")},
    {22, false, all("sung 4890,6080 lo")},
    // A page 4 ahead: the waiting picture clears the screen only where the lead is below 4.
    {26,
     true,
     {"picture \\Sun; shadow 3490,5400 Sun shine; unsung 3520,5430 Sun shine",
      "clear; shadow 3490,5400 Sun shine; unsung 3520,5430 Sun shine",
      "clear; shadow 3490,5400 Sun shine; unsung 3520,5430 Sun shine"}},
    {30, false, all("sung 3490,5430 Sun")},
    // "/all" is due exactly now with its line not drawn: not drawn early...
    {36, false, all("sung 4330,5430  shine")},
    // ...but on the next tick, on the lower row beside the page, and lit at once.
    {37, false, all("shadow 3770,6050 all day; unsung 3800,6080 all day; sung 3770,6080 all")},
    {38, false, all("sung 4610,6080  day")},
    // 14 ahead is too short a pause for a picture.
    {40, false, all("")},
    // A page 6 ahead: the picture comes in with lead 4, not with lead 8.
    {48,
     false,
     {"clear; shadow 4330,5400 End; unsung 4360,5430 End",
      "picture \\End; shadow 4330,5400 End; unsung 4360,5430 End",
      "clear; shadow 4330,5400 End; unsung 4360,5430 End"}},
    // The last record is read, not lit; at the end of the lyric the picture may change.
    {54,
     false,
     {"sung 4330,5430 End; status End Of Lyrics", "sung 4330,5430 End; status End Of Lyrics",
      "sung 4330,5430 End; status End Of Lyrics; picture "}},
    {70, false, all("")},
};

class PictureLeads : public LyricAdvanceTest, public ::testing::WithParamInterface<int> {};

TEST_P(PictureLeads, DrawsClearsAndChangesPicturesTickByTick) {
    const int leadIndex = GetParam();
    LyricFixture files(state_, kSong, kLines);
    state_.PictureLead = std::array{0, 4, 8}[static_cast<size_t>(leadIndex)];
    state_.TitlesVisible = True;
    for (const Step& step : kSteps) {
        if (step.pictureWaits)
            state_.PictureChangeDue = True;
        EXPECT_EQ(tick(step.position), step.drawn[static_cast<size_t>(leadIndex)])
            << "at position " << step.position;
    }
    EXPECT_EQ(state_.TitlesVisible, False);
    EXPECT_EQ(state_.LyricDataEnded, True);
}

INSTANTIATE_TEST_SUITE_P(Lead, PictureLeads, ::testing::Values(0, 1, 2), [](const auto& info) {
    return "Lead" + std::to_string(std::array{0, 4, 8}[info.param]);
});

TEST_F(LyricAdvanceTest, ALowerLineAfterALowerLineClearsTheScreen) {
    LyricFixture files(state_, {{10, "/one"}, {20, "/two"}, {30, ""}}, {"/one", "/two"});
    tick(0);
    EXPECT_EQ(tick(2), "font 28; shadow 4330,6050 one; unsung 4360,6080 one");
    EXPECT_EQ(tick(10), "sung 4330,6080 one");
    EXPECT_EQ(tick(12), "clear; shadow 4330,6050 two; unsung 4360,6080 two");
}

struct FitCase {
    const char* name;
    int32_t displayWidth;
    bool autoResize;
    const char* drawn;
};

class FontFitting : public LyricAdvanceTest, public ::testing::WithParamInterface<FitCase> {};

// "abcdefghij": 10 characters, 2800 twips at 28 points, 2000 at 20.
TEST_P(FontFitting, PicksTheLargestSizeThatFits) {
    const auto& c = GetParam();
    LyricFixture files(state_, {{10, "\\abcdefghij"}, {20, ""}}, {"\\abcdefghij"});
    state_.DisplayWidth = c.displayWidth;
    state_.AutoLyricResize = asFlag<Flag32>(c.autoResize);
    tick(0);
    const std::string drawn = tick(2);
    EXPECT_EQ(drawn.substr(0, drawn.find("; unsung")), c.drawn);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, FontFitting,
    ::testing::Values(
        FitCase{"FitsAt28", 3100, true, "clear; font 28; shadow 100,5400 abcdefghij"},
        // 2900 - 2800 leaves x = 0: fits exactly.
        FitCase{"ExactlyAt28", 2900, true, "clear; font 28; shadow 0,5400 abcdefghij"},
        FitCase{"FitsAt22", 2400, true,
                "clear; font 28; font 26; font 24; font 22; shadow 50,5400 abcdefghij"},
        // Even 20 points leave x = (1900 - 2000) \ 2 - 50 = -100: drawn from there.
        FitCase{"TooWideAt20", 1900, true,
                "clear; font 28; font 26; font 24; font 22; font 20; shadow -100,5400 abcdefghij"},
        // Without resizing the current 26 points stay and the line starts at 0.
        FitCase{"NoResizeTooWide", 1900, false, "clear; shadow 0,5400 abcdefghij"},
        FitCase{"NoResizeCentred", 9600, false, "clear; shadow 3450,5400 abcdefghij"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LyricAdvanceTest, AFontThatCannotBeMeasuredStopsTheSongAndEnds) {
    LyricFixture files(state_, {{10, "\\la"}, {20, ""}}, {"\\la"});
    canvas_.failingSizes = {28};
    state_.IsPlaying = True;
    state_.AutoMode = 2;
    tick(0);
    EXPECT_EQ(tick(2), "clear");
    EXPECT_EQ(device_.log().back(), "stop");
    EXPECT_EQ(state_.IsPlaying, False);
    EXPECT_EQ(state_.IsStopped, True);
    EXPECT_EQ(state_.AutoMode, 0);
    EXPECT_EQ(host_.fatalText,
              "Do Dadoziz Orarav Izuvi are not installed on your system.\nYou need to Re-Start "
              "Windows before running Da Zazide next time.\n(You can try to install all "
              "included fonts manually)");
    EXPECT_EQ(state_.LineReady, False);
}

// A failed extraction may leave records in "Input.dat"; they are not the song's lyric.
TEST_F(LyricAdvanceTest, WithoutLyricTheRecordsAreNeverLit) {
    LyricFixture files(state_, {{0, "\\la"}, {4, "la"}, {8, ""}}, {"\\la la"});
    state_.HasLyric = False;
    files.rewind();
    for (int32_t position : {0, 4, 100})
        EXPECT_EQ(tick(position), "");
}

TEST_F(LyricAdvanceTest, ALineFileThatEndsEarlyDrawsNothingVisible) {
    LyricFixture files(state_, {{10, "\\one"}, {20, "\\two"}, {30, ""}}, {"\\one"});
    tick(0);
    tick(2);
    tick(10);
    EXPECT_EQ(tick(12), "clear") << "an empty line still clears the page it opens";
}

// A Thai tone mark sung with the next syllable still belongs to the letter before it: it
// is lit with that letter, never on its own.
TEST_F(LyricAdvanceTest, AMarkOpeningASyllableIsLitWithTheLetterItFinishes) {
    LyricFixture files(state_, {{10, "\\ก"}, {12, "่า"}, {14, ""}}, {"\\ก่า"});
    tick(0);
    EXPECT_EQ(tick(2), "clear; font 28; shadow 4330,5400 ก่า; unsung 4360,5430 "
                       "ก่า");
    EXPECT_EQ(tick(10), "sung 4330,5430 ก่");
    EXPECT_EQ(tick(12), "sung 4890,5430 า; status End Of Lyrics");
}

TEST_F(LyricAdvanceTest, ANewEncodingRedrawsTheLinesAsFarAsTheyAreLit) {
    // "Да да" in Windows-1251, first shown as Windows-1252.
    LyricFixture files(state_, {{10, "\\\xc4\xe0"}, {12, " \xe4\xe0"}, {14, ""}},
                       {"\\\xc4\xe0 \xe4\xe0"});
    advance_.setDecoding({"WINDOWS-1252", false});
    tick(0);
    tick(2);
    EXPECT_EQ(tick(10), "sung 4050,5430 Äà");

    advance_.setDecoding({"WINDOWS-1251", false});
    advance_.redraw();
    EXPECT_EQ(canvas_.take(), "clear; shadow 4050,5400 Да да; unsung "
                              "4080,5430 Да да; sung 4050,5430 Да");
    EXPECT_EQ(tick(12), "sung 4610,5430  да; status End Of Lyrics");
}

TEST_F(LyricAdvanceTest, NothingIsRedrawnOnAScreenClearedSince) {
    LyricFixture files(state_, {{10, "\\la"}, {14, ""}}, {"\\la"});
    tick(0);
    tick(2);
    canvas_.repaintPicture();
    canvas_.take();
    advance_.redraw();
    EXPECT_EQ(canvas_.take(), "");
}

// E pressed while a new picture has erased the page: the page comes back at the next tick
// placed for the new decoding, not where the old letters stood.
TEST_F(LyricAdvanceTest, APageErasedWhenTheEncodingChangesComesBackPlacedAnew) {
    // "é" in UTF-8, first shown as the two letters Windows-1252 makes of it.
    LyricFixture files(state_, {{10, "\\ab"}, {12, " \xc3\xa9"}, {14, ""}}, {"\\ab \xc3\xa9"});
    advance_.setDecoding({"WINDOWS-1252", false});
    tick(0);
    EXPECT_EQ(tick(2), "clear; font 28; shadow 4050,5400 ab Ã©; unsung 4080,5430 ab Ã©");
    canvas_.repaintPicture();
    canvas_.take();
    advance_.setDecoding({"UTF-8", false});
    advance_.redraw();
    EXPECT_EQ(canvas_.take(), "");
    EXPECT_EQ(tick(3), "shadow 4190,5400 ab é; unsung 4220,5430 ab é");
}

// Whatever erases the screen mid-song (a new picture, the movie background), the page comes
// back at the next tick as it was: both rows, each layer, the lit part, and the pen where
// the next syllable goes.
TEST_F(LyricAdvanceTest, AScreenErasedMidSongGetsItsPageBack) {
    LyricFixture files(state_, {{10, "\\one"}, {12, " two"}, {14, "/three"}, {16, ""}},
                       {"\\one two", "/three"});
    tick(0);
    tick(2);
    tick(10);
    tick(12);
    tick(13);
    EXPECT_EQ(tick(14), "sung 4050,6080 three; status End Of Lyrics");
    canvas_.repaintPicture();
    canvas_.take();
    EXPECT_EQ(tick(15), "shadow 3770,5400 one two; unsung 3800,5430 one two; sung 3770,5430 "
                        "one two; shadow 4050,6050 three; unsung 4080,6080 three; sung "
                        "4050,6080 three");
    EXPECT_EQ(tick(16), "") << "a screen that was not erased is not drawn again";
}

TEST_F(LyricAdvanceTest, APictureBetweenLinesKeepsThePageAndAPageStartTakesItAway) {
    LyricFixture files(state_,
                       {{10, "\\one"}, {12, " two"}, {40, "/three"}, {50, "\\four"}, {60, ""}},
                       {"\\one two", "/three", "\\four"});
    host_.wipes = true;
    tick(0);
    tick(2);
    tick(10);
    EXPECT_EQ(tick(12), "sung 4610,5430  two");
    state_.PictureChangeDue = True;
    // 18 sixteenths before "/three": the picture comes in, the line being sung stays.
    EXPECT_EQ(tick(22), "picture /three; clear; shadow 3770,5400 one two; unsung 3800,5430 "
                        "one two; sung 3770,5430 one two");
    tick(32);
    tick(40);
    state_.PictureChangeDue = True;
    // A page start clears by the new picture: nothing of the page before comes back.
    EXPECT_EQ(tick(42), "picture \\four; clear; shadow 4190,5400 four; unsung 4220,5430 four");
}

// Look-ahead on: each line after the first is drawn on the row the line being sung leaves
// free, as soon as that line's first syllable is lit; the pen stays on the sung line.
TEST_F(LyricAdvanceTest, LookingAheadDrawsTheNextLineOnTheFreeRow) {
    LyricFixture files(state_,
                       {{10, "/one"}, {12, " two"}, {30, "/three"}, {50, "\\four"}, {60, ""}},
                       {"/one two", "/three", "\\four"});
    advance_.setLookAhead(true);
    struct Row {
        int32_t position;
        const char* drawn;
    };
    const Row rows[] = {
        {0, ""},
        // The first line as usual, 8 ahead, on the row its mark names.
        {2, "font 28; shadow 3770,6050 one two; unsung 3800,6080 one two"},
        // Its first syllable lit: "/three" goes to the upper row at once, whatever its mark.
        {10, "sung 3770,6080 one; clear; shadow 3770,6050 one two; unsung 3800,6080 one two; "
             "sung 3770,6080 one; shadow 4050,5400 three; unsung 4080,5430 three"},
        {12, "sung 4610,6080  two"},
        {20, ""},
        // "/three" begins: the lower row is cleared for "\\four", "one two" stays lit no more.
        {30, "sung 4050,5430 three; clear; shadow 4050,5400 three; unsung 4080,5430 three; "
             "sung 4050,5430 three; shadow 4190,6050 four; unsung 4220,6080 four"},
        {50, "sung 4190,6080 four; status End Of Lyrics"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(tick(row.position), row.drawn) << "at position " << row.position;
}

TEST_F(LyricAdvanceTest, SwitchedOffLookAheadKeepsTheDrawnLineAndFallsBackToTheMarks) {
    LyricFixture files(state_, {{10, "\\one"}, {20, "/two"}, {40, "\\three"}, {50, ""}},
                       {"\\one", "/two", "\\three"});
    advance_.setLookAhead(true);
    tick(0);
    tick(2);
    EXPECT_NE(tick(10).find("shadow 4330,6050 two"), std::string::npos);
    advance_.setLookAhead(false);
    EXPECT_EQ(tick(20), "sung 4330,6080 two");
    EXPECT_EQ(tick(31), "");
    EXPECT_EQ(tick(32), "clear; shadow 4050,5400 three; unsung 4080,5430 three");
}

struct CountdownCase {
    const char* name;
    double gap;
    double left;
    int dots;
};

class CountdownDots : public ::testing::TestWithParam<CountdownCase> {};

TEST_P(CountdownDots, OneGoesOutEachSecondAfterALongWait) {
    const auto& c = GetParam();
    EXPECT_EQ(countdownDots(c.gap, c.left), c.dots);
}

INSTANTIATE_TEST_SUITE_P(Cases, CountdownDots,
                         ::testing::Values(CountdownCase{"ShortWait", 8000, 3000, 0},
                                           CountdownCase{"LongWaitStillFar", 8001, 4001, 0},
                                           CountdownCase{"FourSecondsLeft", 8001, 4000, 4},
                                           CountdownCase{"JustUnderFour", 20000, 3999, 4},
                                           CountdownCase{"ThreeSecondsLeft", 20000, 3000, 3},
                                           CountdownCase{"LastSecond", 20000, 1, 1},
                                           CountdownCase{"SyllableDue", 20000, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

size_t dotsIn(const std::string& drawn) {
    size_t count = 0;
    for (size_t at = drawn.find("●"); at != std::string::npos; at = drawn.find("●", at + 1))
        ++count;
    return count;
}

lyricsource::TempoMap tempoMap(testkit::TrackBuilder track) {
    track.endOfTrack();
    return *lyricsource::TempoMap::read(
        testkit::MidiBuilder(0, LyricFixture::kDivision).track(track).build());
}

// A first line 80 ticks in. At 125 ms a tick the wait is 10 s and the dots stand from tick
// 48; slowed to 250 ms a tick at tick 40 it is 15 s, and they wait for tick 64. Rows give
// the dots drawn at each tick; -1 where nothing at all may be drawn.
struct HeardCase {
    const char* name;
    testkit::TrackBuilder tempo;
    std::vector<std::pair<int64_t, int>> rows;
};

class Countdown : public LyricAdvanceTest, public ::testing::WithParamInterface<int> {};

TEST_P(Countdown, CountsInAfterALongIntroInSongTimeAsHeard) {
    testkit::TrackBuilder steady;
    steady.tempo(0, 500000);
    testkit::TrackBuilder slowing;
    slowing.tempo(0, 500000).tempo(40, 1000000);
    const HeardCase cases[] = {
        {"Steady", steady, {{0, -1}, {47, -1}, {48, 4}, {55, -1}, {56, 3}, {64, 2}, {72, 1}}},
        {"SlowingDown", slowing, {{0, -1}, {48, -1}, {63, -1}, {64, 4}, {68, 3}, {72, 2}, {76, 1}}},
    };
    const HeardCase& c = cases[GetParam()];
    LyricFixture files(state_, {{80, "\\one"}, {82, " two"}, {90, ""}}, {"\\one two"});
    advance_.setTempoMap(tempoMap(c.tempo));
    for (const auto& [at, dots] : c.rows) {
        const std::string drawn = heard(at);
        if (dots < 0)
            EXPECT_EQ(drawn, "") << c.name << " at tick " << at;
        else
            EXPECT_EQ(dotsIn(drawn), static_cast<size_t>(dots)) << c.name << " at " << at;
    }
    // The first syllable lit: the dots go, the line stays with its lit part.
    EXPECT_EQ(heard(80), "sung 3770,5430 one; clear; shadow 3770,5400 one two; unsung "
                         "3800,5430 one two; sung 3770,5430 one");
}

INSTANTIATE_TEST_SUITE_P(Tempi, Countdown, ::testing::Values(0, 1), [](const auto& info) {
    return std::string(info.param == 0 ? "Steady" : "SlowingDown");
});

TEST_F(LyricAdvanceTest, TheDotsStandAboveTheRowsCentredInTheSungColour) {
    LyricFixture files(state_, {{80, "\\one"}, {90, ""}}, {"\\one"});
    testkit::TrackBuilder steady;
    steady.tempo(0, 500000);
    advance_.setTempoMap(tempoMap(steady));
    heard(0);
    // Seven characters of 260 twips on a screen 9600 wide, a row above the upper row.
    EXPECT_EQ(heard(48), "sung 3890,4750 ● ● ● ●");
    // A line drawn under the dots clears the screen: the dots still standing come back.
    EXPECT_EQ(heard(72), "clear; font 28; shadow 4330,5400 one; unsung 4360,5430 one; sung "
                         "3820,4750 ●");
}

// A song whose tempo cannot be read, or a tick given as a position alone, counts no one in.
TEST_F(LyricAdvanceTest, WithoutTheSongsTempoNoDotsAreDrawn) {
    LyricFixture files(state_, {{80, "\\one"}, {90, ""}}, {"\\one"});
    heard(0);
    EXPECT_EQ(heard(60), "");
    testkit::TrackBuilder steady;
    steady.tempo(0, 500000);
    advance_.setTempoMap(tempoMap(steady));
    EXPECT_EQ(tick(64), "");
}

} // namespace
