// The loading pipeline end to end: the real extractor, started from a temporary
// application folder, answering through the message port, and the FluidSynth device on
// the manual clock.
#include "ManualClockDevice.h"
#include "MidiBuilder.h"
#include "PlayerFixture.h"
#include "SongFixtures.h"
#include "device/DeviceMode.h"
#include "device/FakeDevice.h"
#include "device/FluidSynthDevice.h"
#include "device/SoundFontChoice.h"
#include "lyricdata/LyricReading.h"
#include "lyricdata/SplitRecord.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace player;
namespace fs = std::filesystem;

namespace {

// A format-0 song: it plays, but the extractor takes lyric only from format 1.
testkit::Bytes formatZeroSong() {
    // One note held for 960 ticks at division 480 and a tempo of 500000, with no text or lyric
    // events at all.
    testkit::TrackBuilder t;
    t.tempo(0, 500000).noteOn(0, 0, 60, 100).noteOff(960, 0, 60).endOfTrack();
    return testkit::MidiBuilder(0, 480).track(t).build();
}

// The song of fixtures::songWithLyric() as one track, its words as lyric events with line ends: it
// plays, and the extractor can read its words only from the copy rewritten for it.
testkit::Bytes formatZeroLyricSong() {
    // The two "@T" text events become the two title lines, "My song" then "Singer". The lyric
    // deltas put "Hel" at tick 480, "lo\r\n" at 600 (its CR LF ends the line) and "World" at 960.
    // The note ends at 1920, and 1920 ticks at 120 ticks per sixteenth give the SongLength of 16
    // the tests expect.
    testkit::TrackBuilder t;
    t.tempo(0, 500000).text(0, "@TMy song").text(0, "@TSinger").noteOn(0, 0, 60, 100);
    t.lyric(480, "Hel").lyric(120, "lo\r\n").lyric(360, "World").noteOff(960, 0, 60).endOfTrack();
    return testkit::MidiBuilder(0, 480).track(t).build();
}

// Every test here opens a song by writing its path into TxtPathName, then waits on the status
// label for the extractor's reply.
class SongPipeline : public PlayerFixture<ManualClockDevice> {
protected:
    // Skips the test when no built extractor can be linked into the application folder. It then
    // writes three songs: one with lyric, one format-0 song without any, and junk.kar, which holds
    // only a RIFF header.
    void SetUp() override {
        PlayerFixture::SetUp();
        if (!linkBuiltExtractor())
            GTEST_SKIP() << "textpull is not built";
        // An empty name asks for the system GM SoundFont; without it the FluidSynth device could
        // not play.
        ASSERT_TRUE(chooseSoundFont("")) << "the system GM SoundFont is missing";
        testkit::writeBytes(app / "lyric.kar", fixtures::songWithLyric());
        testkit::writeBytes(app / "plain.mid", formatZeroSong());
        testkit::writeBytes(app / "junk.kar", {'R', 'I', 'F', 'F', 0, 0, 0, 0});
    }

    // Replaces the extractor by a script, for extractors that never answer.
    void useExtractorScript(const std::string& body) {
        // Removing first means the script becomes a new file instead of being written into
        // whatever stood at that path.
        fs::remove(app / "textpull");
        std::ofstream(app / "textpull") << "#!/bin/sh\n" << body << "\n";
        // owner_all includes execute, so the script can be started in place of the extractor.
        fs::permissions(app / "textpull", fs::perms::owner_all);
    }

    // Each status message of the pipeline is shown in LblVersion, so that text is what these tests
    // watch.
    QString status() const { return panel.LblVersion->text(); }

    bool waitForStatus(const QString& text, int milliseconds = 5000) {
        return waitFor([&] { return status() == text; }, milliseconds);
    }

    // The reply has been handled once the loading status is gone.
    bool waitForReply() {
        // Any other text counts as the reply, including error and time-out texts, so the caller
        // must check which one it got.
        return waitFor([&] { return status() != "Loading. Please wait..."; });
    }
};

// The title, without its extension, and the loading text appear at once, before the reply arrives.
// The titles from the song's "@T" events replace them only once the reply has come.
TEST_F(SongPipeline, ASongWithLyricIsOpenWithItsTitlesAndLyricFiles) {
    panel.TxtPathName->setText("lyric.kar");
    EXPECT_EQ(panel.LblTitle->text(), "lyric");
    EXPECT_EQ(status(), "Loading. Please wait...");
    EXPECT_TRUE(panel.isVisible());
    ASSERT_TRUE(waitForReply());

    EXPECT_EQ(status(), "Ze Dazarav Uzadiz V208");
    EXPECT_EQ(state.HasLyric, True);
    EXPECT_TRUE(panel.CmdTrans->isEnabled());
    EXPECT_TRUE(device.canPlay());
    EXPECT_EQ(device.mode(), ModeStopped);
    EXPECT_EQ(state.SongLength, 16);
    EXPECT_EQ(state.Division, 480);
    EXPECT_EQ(lyric.LblTit[0]->text(), "My song");
    EXPECT_EQ(lyric.LblTit[1]->text(), "Singer");
    EXPECT_EQ(state.TitlesVisible, True);

    // RewindLyric loads the first lyric line: the syllables "Hel" and "lo" joined, with a leading
    // backslash.
    ASSERT_EQ(panel.RewindLyric(), True);
    EXPECT_EQ(state.NextLine, "\\Hello");
    EXPECT_EQ(status(), "Ze Dazarav Uzadiz V208");
}

// For a format-1 song, the copy the extractor reads and the copy the device plays both hold the
// song's exact bytes.
TEST_F(SongPipeline, ASongTheExtractorReadsReachesItByteForByte) {
    panel.TxtPathName->setText("lyric.kar");
    ASSERT_TRUE(waitForReply());
    EXPECT_EQ(testkit::readBytes(app / "Input.sng"), fixtures::songWithLyric());
    EXPECT_EQ(testkit::readBytes(app / "Input.bin"), fixtures::songWithLyric());
}

// A format-0 song still plays from its own bytes in Input.bin, while Input.sng holds a different,
// rewritten copy.
TEST_F(SongPipeline, ASongInAnotherLayoutShowsItsLyricAndPlaysItsOwnBytes) {
    testkit::writeBytes(app / "zero.kar", formatZeroLyricSong());
    panel.TxtPathName->setText("zero.kar");
    ASSERT_TRUE(waitForReply());
    EXPECT_EQ(status(), "Ze Dazarav Uzadiz V208");
    EXPECT_EQ(state.HasLyric, True);
    EXPECT_EQ(state.SongLength, 16);
    EXPECT_EQ(lyric.LblTit[0]->text(), "My song");
    EXPECT_EQ(lyric.LblTit[1]->text(), "Singer");
    EXPECT_EQ(testkit::readBytes(app / "Input.bin"), formatZeroLyricSong());
    EXPECT_NE(testkit::readBytes(app / "Input.sng"), formatZeroLyricSong());

    ASSERT_EQ(panel.RewindLyric(), True);
    EXPECT_EQ(state.NextLine, "\\Hello");
    // The first record splits into the syllable "\Hel" and tick 480, the delta of the first lyric
    // event.
    ASSERT_TRUE(ReadNextRecord(state));
    SplitRecord(state);
    EXPECT_EQ(state.NextSyllable, "\\Hel");
    EXPECT_EQ(state.NextTick, 480);
}

// Unlike "lyric.kar", which shows as "lyric", this path keeps its ".mid" ending as the title.
TEST_F(SongPipeline, ASongTheExtractorTakesNoLyricFromPlaysWithoutLyric) {
    panel.TxtPathName->setText("plain.mid");
    EXPECT_EQ(panel.LblTitle->text(), "plain.mid");
    ASSERT_TRUE(waitForReply());
    // The status is whatever text the extractor left in Error1.msg, yet the song is still opened
    // for playing.
    EXPECT_EQ(status(), QString::fromStdString(testkit::readText(app / "Error1.msg")));
    EXPECT_EQ(state.HasLyric, False);
    EXPECT_TRUE(device.canPlay());
    EXPECT_EQ(lyric.LblTit[0]->text(), "plain.mid");

    // RewindLyric still reports True, but it puts "Without Lyric" in the status.
    EXPECT_EQ(panel.RewindLyric(), True);
    EXPECT_EQ(status(), "Without Lyric");
}

// The RIFF file makes the extractor write "No MThd Found.". The device then stays closed, and a
// valid song chosen next loads normally.
TEST_F(SongPipeline, AFileThatIsNoSongIsNotOpenedAndTheNextChoiceWorks) {
    panel.TxtPathName->setText("junk.kar");
    ASSERT_TRUE(waitForReply());
    EXPECT_EQ(testkit::readText(app / "Error1.msg"), "No MThd Found.");
    EXPECT_EQ(status(), "Could not open input song.");
    EXPECT_FALSE(device.canPlay());

    panel.TxtPathName->setText("lyric.kar");
    ASSERT_TRUE(waitForReply());
    EXPECT_EQ(status(), "Ze Dazarav Uzadiz V208");
    EXPECT_TRUE(device.canPlay());
}

TEST_F(SongPipeline, EachSongStartsFromCleanWorkingFiles) {
    // Stale files planted before the load must be deleted by the load itself.
    testkit::writeBytes(app / "Input.str", {'o', 'l', 'd'});
    testkit::writeBytes(app / "Input.tit", {'o', 'l', 'd'});
    panel.TxtPathName->setText("plain.mid");
    ASSERT_TRUE(waitForReply());
    // The format-0 run writes neither file, so none of the old ones may be left.
    EXPECT_FALSE(fs::exists(app / "Input.str"));
    EXPECT_FALSE(fs::exists(app / "Input.tit"));
    EXPECT_EQ(testkit::readBytes(app / "Input.bin"), formatZeroSong());
}

// The line the song before left half lit must not stay under the next song's titles.
TEST_F(SongPipeline, EachSongStartsOnAClearLyricScreen) {
    // The picture is sized and repainted first, so the "clear" surface can be compared pixel for
    // pixel.
    lyric.Image1->resize(320, 200);
    lyric.Image1->repaintPicture();
    const QImage clear = lyric.Image1->surface();
    lyric.Image1->setColour(Qt::red);
    lyric.Image1->moveTo(300, 1500);
    lyric.Image1->print(QStringLiteral("Twinkle"));
    ASSERT_NE(lyric.Image1->surface(), clear);
    // No wait is needed: the screen is cleared at once when the path is set, before the extractor
    // runs.
    panel.TxtPathName->setText("plain.mid");
    EXPECT_EQ(lyric.Image1->surface(), clear);
}

// Input.sng is deleted after the first load, so a second run of the extractor would show as the
// file coming back. The 300 ms wait gives such a run time to appear.
TEST_F(SongPipeline, ChoosingTheSamePathAgainStartsNothing) {
    panel.TxtPathName->setText("lyric.kar");
    ASSERT_TRUE(waitForReply());
    fs::remove(app / "Input.sng");
    panel.TxtPathName->setText("lyric.kar");
    waitFor([] { return false; }, 300);
    EXPECT_FALSE(fs::exists(app / "Input.sng"));
    EXPECT_EQ(status(), "Ze Dazarav Uzadiz V208");
}

// A path of blanks removes the working files but leaves the last title and the opened song alone.
TEST_F(SongPipeline, AnEmptiedPathOnlyDeletesTheWorkingFiles) {
    panel.TxtPathName->setText("lyric.kar");
    ASSERT_TRUE(waitForReply());
    panel.TxtPathName->setText("   ");
    EXPECT_FALSE(fs::exists(app / "Input.sng"));
    EXPECT_FALSE(fs::exists(app / "Input.dat"));
    EXPECT_EQ(panel.LblTitle->text(), "lyric");
    EXPECT_TRUE(device.canPlay()); // the pipeline stops before it closes the device
}

// A missing file is reported at once; the time-out timer is never started and nothing is opened.
TEST_F(SongPipeline, AMissingSongStartsNoExtractor) {
    panel.TxtPathName->setText("gone.kar");
    EXPECT_EQ(status(), "Input Song not found.");
    EXPECT_FALSE(panel.TimerTextpull->isTicking());
    EXPECT_FALSE(device.canPlay());
}

TEST_F(SongPipeline, AMissingExtractorIsNamed) {
    fs::remove(app / "textpull");
    panel.TxtPathName->setText("lyric.kar");
    EXPECT_EQ(status(), "Could not start textpull.");
    EXPECT_FALSE(panel.TimerTextpull->isTicking());
}

// One parameter row: a readable name and a shell body for the script that stands in for the
// extractor.
struct SilentExtractor {
    const char* name;
    const char* script;
};

// Test names show the row, not its bytes.
void PrintTo(const SilentExtractor& c, std::ostream* os) {
    *os << c.name;
}

class SilentExtractors : public SongPipeline,
                         public ::testing::WithParamInterface<SilentExtractor> {};

// Whatever keeps the answer from coming, the time-out ends the wait, and an answer that
// comes after it is ignored.
TEST_P(SilentExtractors, TimeOutAndALateAnswerIsIgnored) {
    // The 300 ms interval replaces the default ten seconds; the timer must already be running as
    // soon as the path is set.
    useExtractorScript(GetParam().script);
    panel.TimerTextpull->setInterval(300);
    panel.TxtPathName->setText("lyric.kar");
    EXPECT_TRUE(panel.TimerTextpull->isTicking());
    ASSERT_TRUE(waitForStatus("GetLyric TimeOut."));
    EXPECT_EQ(state.LyricTimedOut, True);
    EXPECT_FALSE(panel.TimerTextpull->isTicking());

    // The key-up that reports success (code 58, no Alt) is posted after the time-out. It must
    // change neither the status nor the device.
    platform::postMessage(panel.CmdMessHandle(), {platform::kWmKeyUp, 58, 0});
    waitFor([] { return false; }, 200);
    EXPECT_EQ(status(), "GetLyric TimeOut.");
    EXPECT_FALSE(device.canPlay());
}

// Three ways no answer comes: the script exits at once, kills itself with SIGSEGV, or exec's a 3 s
// sleep that outlasts the 300 ms time-out.
INSTANTIATE_TEST_SUITE_P(Extractors, SilentExtractors,
                         ::testing::Values(SilentExtractor{"EndsWithoutAWord", "exit 0"},
                                           SilentExtractor{"Crashes", "kill -SEGV $$"},
                                           SilentExtractor{"NeverEnds", "exec sleep 3"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SongPipeline, TheRealAnswerAfterTheTimeOutIsIgnored) {
    panel.TxtPathName->setText("lyric.kar");
    // The timer handler is called right after the start, so the time-out comes before the real
    // extractor can answer. Waiting for Input.str then lets that answer arrive, and 300 ms more
    // lets it be handled and ignored.
    panel.TimerTextpull_Timer(); // the ten seconds run out before the answer is read
    EXPECT_EQ(status(), "GetLyric TimeOut.");
    waitFor([&] { return fs::exists(app / "Input.str"); });
    waitFor([] { return false; }, 300);
    EXPECT_EQ(status(), "GetLyric TimeOut.");
    EXPECT_FALSE(device.canPlay());
}

TEST_F(SongPipeline, TheTimeOutAfterTheAnswerChangesNothing) {
    // A one-second time-out is long enough for the reply, so the timer must stop on its own once
    // the reply is handled.
    panel.TimerTextpull->setInterval(1000);
    panel.TxtPathName->setText("lyric.kar");
    ASSERT_TRUE(waitForReply());
    ASSERT_TRUE(waitFor([&] { return !panel.TimerTextpull->isTicking(); }));
    EXPECT_EQ(state.LyricTimedOut, False);
    EXPECT_EQ(status(), "Ze Dazarav Uzadiz V208");
    EXPECT_TRUE(device.canPlay());
}

TEST_F(SongPipeline, TheNextSongRestartsTheTimeOut) {
    useExtractorScript("exit 0");
    // Worked times: the first start arms the 600 ms time-out at 0, the second start re-arms it at
    // 400. At 800 ms the first arming would have fired, but the status is still the loading text;
    // the time-out comes only at about 1000 ms.
    panel.TimerTextpull->setInterval(600);
    panel.TxtPathName->setText("lyric.kar");
    waitFor([] { return false; }, 400);
    panel.TxtPathName->setText("plain.mid");
    waitFor([] { return false; }, 400); // 800 ms after the first start, 400 after the second
    EXPECT_EQ(status(), "Loading. Please wait...");
    EXPECT_TRUE(waitForStatus("GetLyric TimeOut."));
}

// Runs the pipeline on the fake device, which logs each call and can be told to fail. No SoundFont
// is chosen.
class PipelineOnFakeDevice : public PlayerFixture<FakeDevice> {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        if (!linkBuiltExtractor())
            GTEST_SKIP() << "textpull is not built";
        testkit::writeBytes(app / "lyric.kar", fixtures::songWithLyric());
    }
};

// The old song is closed before the output is reset, and a busy output does not stop the
// load: its message gives way to the loading text.
TEST_F(PipelineOnFakeDevice, ABusyMidiOutputIsReportedAndTheLoadGoesOn) {
    // The output is set up to report busy, and a tick interval is set so the test can see the load
    // clear it to 0.
    device.failOutputOpen(MidiOutput::kBusy);
    device.setTickInterval(100);
    panel.TxtPathName->setText("lyric.kar");
    EXPECT_EQ(panel.LblVersion->text(), "Loading. Please wait...");
    EXPECT_EQ(device.tickInterval(), 0);
    // Order check: the old song is closed before the output is opened again.
    EXPECT_EQ(device.log(), (std::vector<std::string>{"close", "open output"}));
    ASSERT_TRUE(waitFor([&] { return device.canPlay(); }));
    EXPECT_EQ(device.log().back(), "open Input.bin");
    EXPECT_EQ(panel.LblVersion->text(), "Ze Dazarav Uzadiz V208");
}

TEST_F(PipelineOnFakeDevice, AWrongKeyCodeLoadsNothing) {
    panel.TxtPathName->setText("lyric.kar");
    ASSERT_TRUE(waitFor([&] { return device.canPlay(); }));
    // CmdTrans is enabled and the log cleared, so the test can see the bad answer disable the one
    // and leave the other empty.
    panel.CmdTrans->setEnabled(true);
    device.clearLog();
    state.LyricReplyReceived = False; // as if this were the song's only answer
    // Key code 13 is neither the success code 58 nor 58 with Alt, so it is rejected without
    // touching the device.
    panel.CmdMess_KeyUp(13, 0);
    EXPECT_EQ(panel.LblVersion->text(), "GetLyric return bad.");
    EXPECT_EQ(state.HasLyric, False);
    EXPECT_FALSE(panel.CmdTrans->isEnabled());
    EXPECT_TRUE(device.log().empty());
}

TEST_F(PipelineOnFakeDevice, AFailureWithoutAMessageSaysGetLyricError) {
    // Input.dat is written as ConvertStr encodes the division with mode 1, and Error1.msg is left
    // empty.
    std::string division = "480";
    ConvertStr(division, 1);
    testkit::writeBytes(app / "Input.dat", {division.begin(), division.end()});
    testkit::writeBytes(app / "Error1.msg", {});
    // Alt on code 58 reports a failed extraction; with an empty message the status falls back to
    // "GetLyric error." while the song still opens.
    panel.CmdMess_KeyUp(58, KeyUpButton::kAltMask);
    EXPECT_EQ(panel.LblVersion->text(), "GetLyric error.");
    EXPECT_EQ(state.HasLyric, False);
    EXPECT_TRUE(device.canPlay());
}

// With a 20 ms interval, three status ticks must arrive through the event loop within two seconds.
// After the interval is set back to 0, none may come in the next 100 ms.
TEST(StatusTick, RaisedOnTheUserInterfaceThreadWhileTheIntervalIsSet) {
    FluidSynthDevice::Options options;
    options.manualClock = true;
    FluidSynthDevice device(options);
    int ticks = 0;
    device.setStatusTickHandler([&] { ++ticks; });
    device.setTickInterval(20);
    QElapsedTimer clock;
    clock.start();
    while (ticks < 3 && clock.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_GE(ticks, 3);
    device.setTickInterval(0);
    const int stopped = ticks;
    clock.restart();
    while (clock.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(ticks, stopped);
}

} // namespace
