// The transpose dialog in a temporary application folder, with the real transposer
// library of the build: what "Input.bin" holds afterwards and what the status line says.
#include "transpose/FrmTrans.h"

#include "MidiBuilder.h"
#include "TempDir.h"
#include "device/DeviceMode.h"
#include "device/FakeDevice.h"

#include <QDir>
#include <QLabel>
#include <functional>
#include <gtest/gtest.h>

using namespace player;
using testkit::Bytes;

namespace {

class UnlitLamps : public AutoPlayLamps {
public:
    int unlit = 0;
    void setLampLit(int, bool lit) override { unlit += lit ? 0 : 1; }
};

// A karaoke song in the shape of the demo songs: tempo, a text track, the lyric on the
// third track, a melody on channel 0 and a drum on channel 9, shifted by `steps`
// (the drum never).
Bytes karaokeSong(int steps) {
    using testkit::TrackBuilder;
    TrackBuilder lyric;
    lyric.trackName(0, "Words").lyric(0, "Hel").lyric(240, "lo").endOfTrack(240);
    TrackBuilder melody;
    melody.program(0, 0, 0)
        .noteOn(0, 0, 60 + steps, 100)
        .noteOn(0, 9, 36, 100)
        .noteOff(240, 0, 60 + steps)
        .noteOff(0, 9, 36)
        .noteOn(0, 0, 67 + steps, 90)
        .noteOff(240, 0, 67 + steps)
        .endOfTrack();
    return testkit::MidiBuilder(1, 480)
        .track(TrackBuilder().tempo(0, 500000).endOfTrack())
        .track(TrackBuilder().text(0, "@TDemo song").endOfTrack())
        .track(lyric)
        .track(melody)
        .build();
}

std::string appDir() {
    const char* dir = std::getenv("MELODECK_APP_DIR");
    return dir != nullptr ? dir : "";
}

class FrmTransTest : public ::testing::Test {
protected:
    FrmTransTest() {
        previous_ = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(folder.path().string()));
        // What the loading pipeline leaves: the song in the song folder, named bare as a
        // song of the list is, its copy and the played file in the working folder.
        state.SongFolder = QString::fromStdString(songs.path().string());
        testkit::writeBytes(songs / "Demo.kar", karaokeSong(0));
        testkit::writeBytes(folder / "Input.sng", karaokeSong(0));
        testkit::writeBytes(folder / "Input.bin", karaokeSong(0));
        TxtPathName.setText("Demo.kar");
        LblVersion.setText("Playing");
        state.AutoMode = 2;
        device.setSongLength(40);
        device.open("Input.bin");
        device.clearLog();
    }
    ~FrmTransTest() override { QDir::setCurrent(previous_); }

    Bytes played() const { return testkit::readBytes(folder / "Input.bin"); }
    FrmTrans& dialog(NotebendLibrary& library) {
        dialog_ = std::make_unique<FrmTrans>(
            state, device, playback, lamps,
            FrmTrans::Panel{LblVersion, LblTitle, TxtPathName, HScroll1, ProgressBar1}, library);
        dialog_->CmdTrans_Click();
        return *dialog_;
    }

    testkit::TempDir folder; // the working folder
    testkit::TempDir songs;
    PlayerState state;
    FakeDevice device;
    UnlitLamps lamps;
    QLabel LblVersion;
    QLabel LblTitle{"Demo"};
    FormTimer Timer2;
    Playback playback{state, device, Timer2, LblVersion, lamps, [] { return True; }, [] {}};
    TextBox TxtPathName;
    QScrollBar HScroll1{Qt::Horizontal};
    QProgressBar ProgressBar1;
    NotebendLibrary notebend{appDir()};

private:
    QString previous_;
    std::unique_ptr<FrmTrans> dialog_;
};

} // namespace

TEST_F(FrmTransTest, TransposeShiftsTheNotesButNotTheDrumsAndResetRestores) {
    FrmTrans& trans = dialog(notebend);
    EXPECT_EQ(trans.windowTitle(), "Transpose song Up / Down");
    EXPECT_TRUE(trans.OptUp[0]->isChecked());
    trans.OptUp[1]->setChecked(true);
    trans.CmdOk->click();

    EXPECT_EQ(played(), karaokeSong(2));
    EXPECT_EQ(LblVersion.text(), "Transpose Ok");
    EXPECT_EQ(device.log(), (std::vector<std::string>{"close", "close", "open Input.bin"}));
    EXPECT_EQ(state.SongLength, 40);
    EXPECT_EQ(HScroll1.maximum(), 40);
    EXPECT_EQ(ProgressBar1.maximum(), 41);
    EXPECT_EQ(state.AutoMode, 0);
    EXPECT_EQ(lamps.unlit, 3);
    EXPECT_TRUE(state.IsStopped);
    EXPECT_FALSE(trans.isVisible());
    EXPECT_FALSE(trans.isEnabled()) << "it stays disabled until opened again";
    EXPECT_EQ(trans.windowTitle(), "Working, please wait...");

    // A second transpose starts again from the untransposed copy.
    trans.CmdTrans_Click();
    EXPECT_TRUE(trans.isEnabled());
    trans.CmdOk->click();
    EXPECT_EQ(played(), karaokeSong(2));

    state.AutoMode = 1;
    trans.CmdTrans_Click();
    trans.CmdReset->click();
    EXPECT_EQ(played(), karaokeSong(0));
    EXPECT_EQ(LblVersion.text(), "Reset Ok");
    EXPECT_EQ(state.AutoMode, 1) << "Reset leaves auto-play alone";
    EXPECT_FALSE(trans.isVisible());
}

// A change of key does not start the song again: it goes on where it was, as it was, and
// the title line says which key it is in until the song changes.
TEST_F(FrmTransTest, TheSongGoesOnWhereItWasInItsNewKey) {
    struct Row {
        const char* name;
        std::function<void()> before;
        std::vector<std::string> after; // the device's log after "open Input.bin"
        int32_t mode;
        int32_t bar;
    } rows[] = {
        {"playing",
         [this] {
             device.play();
             device.advanceTo(12);
         },
         {"play from 12"},
         ModePlaying,
         12},
        {"paused",
         [this] {
             device.play();
             device.advanceTo(12);
             device.pause();
         },
         {"play from 12", "pause"},
         ModePaused,
         12},
        {"stopped", [] {}, {}, ModeStopped, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        device.open("Input.bin");
        r.before();
        device.clearLog();
        FrmTrans& trans = dialog(notebend);
        trans.OptUp[1]->setChecked(true);
        trans.CmdOk->click();
        std::vector<std::string> expected{"close", "close", "open Input.bin"};
        expected.insert(expected.end(), r.after.begin(), r.after.end());
        EXPECT_EQ(device.log(), expected);
        EXPECT_EQ(device.mode(), r.mode);
        EXPECT_EQ(state.IsPlaying, r.mode == ModePlaying ? True : False);
        EXPECT_EQ(ProgressBar1.value(), r.bar);
        EXPECT_EQ(LblTitle.text(), QStringLiteral("Demo  \u00b7  Key +2"));

        trans.CmdTrans_Click();
        trans.OptDn[3]->setChecked(true);
        trans.CmdOk->click();
        EXPECT_EQ(LblTitle.text(), QStringLiteral("Demo  \u00b7  Key -4"));
        trans.CmdTrans_Click();
        trans.CmdReset->click();
        EXPECT_EQ(played(), karaokeSong(0));
        EXPECT_EQ(device.mode(), r.mode) << "Reset goes on too";
        EXPECT_EQ(LblTitle.text(), "Demo");
    }
}

// The singer's + and - step the key while the song plays on, as far as the transposer goes
// (six half steps either way), and back to the song's own at 0.
TEST_F(FrmTransTest, TheKeyStepsWhileTheSongPlaysOn) {
    struct Row {
        int asked;
        int key;
        const char* title;
    } rows[] = {{1, 1, "Demo  \u00b7  Key +1"},
                {7, 6, "Demo  \u00b7  Key +6"},
                {-9, -6, "Demo  \u00b7  Key -6"},
                {0, 0, "Demo"}};
    device.open("Input.bin");
    device.play();
    device.advanceTo(12);
    FrmTrans& trans = dialog(notebend);
    for (const Row& r : rows) {
        trans.changeKeyTo(r.asked);
        EXPECT_EQ(trans.key(), r.key);
        EXPECT_EQ(played(), karaokeSong(r.key)) << "asked " << r.asked;
        EXPECT_EQ(LblTitle.text(), QString::fromUtf8(r.title));
        EXPECT_EQ(device.mode(), ModePlaying);
        EXPECT_EQ(device.position(), 12);
        EXPECT_FALSE(trans.isVisible()) << "the keys never show the dialog";
    }
}

TEST_F(FrmTransTest, DownKeepsItsChoiceForTheNextOpening) {
    FrmTrans& trans = dialog(notebend);
    trans.OptDn[2]->setChecked(true);
    EXPECT_EQ(trans.chosenShift(), -3);
    trans.CmdOk->click();
    EXPECT_EQ(played(), karaokeSong(-3));

    trans.close(); // any close only hides it
    trans.CmdTrans_Click();
    EXPECT_TRUE(trans.OptDn[2]->isChecked());
    EXPECT_FALSE(trans.OptUp[0]->isChecked());
}

TEST_F(FrmTransTest, FailuresLeaveTheUntransposedSong) {
    struct Row {
        const char* name;
        std::string libraryFile;
        bool brokenCopy; // "Input.sng" is no song the library accepts
        const char* status;
    } rows[] = {
        {"library missing", "libnotebend-absent.so", false, "Transpose Error."},
        {"library rejects the song", "libnotebend.so", true, "Playing"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        testkit::writeBytes(folder / "Input.bin", karaokeSong(4));
        if (r.brokenCopy)
            testkit::writeBytes(folder / "Input.sng", {'M', 'T', 'h', 'd', 0, 0});
        LblVersion.setText("Playing");
        NotebendLibrary library(appDir(), r.libraryFile);
        FrmTrans& trans = dialog(library);
        trans.CmdOk->click();
        EXPECT_EQ(played(), karaokeSong(0));
        EXPECT_EQ(LblVersion.text(), r.status);
        EXPECT_FALSE(trans.isVisible());
        EXPECT_EQ(device.log().back(), "open Input.bin");
    }
}

TEST_F(FrmTransTest, ASongThatCannotBeOpenedIsReported) {
    FrmTrans& trans = dialog(notebend);
    device.failNextOpen();
    trans.CmdOk->click();
    EXPECT_EQ(LblVersion.text(), "Cannot open input song.");

    TxtPathName.setText("Vanished.kar");
    trans.CmdTrans_Click();
    trans.CmdReset->click();
    EXPECT_EQ(LblVersion.text(), "Cannot open input song.");
    EXPECT_FALSE(trans.isVisible());
}

TEST_F(FrmTransTest, ALongSongOpensButLeavesThePositionControls) {
    HScroll1.setMaximum(40);
    device.setSongLength(32001);
    dialog(notebend).CmdOk->click();
    EXPECT_EQ(LblVersion.text(), "Transpose Ok");
    EXPECT_EQ(state.SongLength, 32001);
    EXPECT_EQ(HScroll1.maximum(), 40);
}
