// The song list window on the player's panel, with the real extractor and the FluidSynth
// device on the manual clock: what a double click, Return and a changed folder do.
#include "ManualClockDevice.h"
#include "MidiBuilder.h"
#include "PlayerFixture.h"
#include "device/DeviceMode.h"

#include <QTest>
#include <cstdlib>
#include <filesystem>

using namespace player;
namespace fs = std::filesystem;

namespace {

// A one-note song at 120 beats a minute with two syllables; its @T text is the title, which the
// tests set to the file name so the lyric window's title label shows it.
testkit::Bytes titledSong(const std::string& title) {
    testkit::TrackBuilder tempo;
    tempo.tempo(0, 500000).endOfTrack(1920);
    testkit::TrackBuilder notes;
    notes.noteOn(0, 0, 60, 100).noteOff(960, 0, 60).endOfTrack();
    testkit::TrackBuilder words;
    words.text(0, "@T" + title).lyric(480, "\\La").lyric(120, "la").endOfTrack(960);
    return testkit::MidiBuilder(1, 480).track(tempo).track(notes).track(words).build();
}

class SongListPanel : public PlayerFixture<ManualClockDevice> {
protected:
    // Three songs whose names sort by number (Song 1, Song 2, Song 10), listed from the player's
    // song folder with the first one selected; the whole fixture is skipped when the extractor is
    // not built.
    void SetUp() override {
        PlayerFixture::SetUp();
        if (!linkBuiltExtractor())
            GTEST_SKIP() << "textpull is not built";
        for (const char* name : {"Song 1.kar", "Song 2.kar", "Song 10.kar"})
            testkit::writeBytes(app / name, titledSong(name));
        list()->setFolder(state.SongFolder);
        list()->refresh();
        list()->setListIndex(0);
    }

    FileListBox* list() { return panel.FileListForm->FileList; }
    void openList() {
        panel.CmdList->click();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.FileListForm));
    }
    // Sends the click, double click and release a window system sends for a double click, at the
    // middle of the row's rectangle.
    void doubleClick(int row) {
        const QRect place = list()->visualRect(list()->model()->index(row, 0));
        // As the window system sends it: a click, then the second press as a double click.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(list()->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseRelease(list()->viewport(), Qt::LeftButton, {}, place.center());
    }
    QString status() const { return panel.LblVersion->text(); }
};

TEST_F(SongListPanel, DoubleClickLoadsAndPlaysTheSong) {
    EXPECT_EQ(list()->fileNames(), (QStringList{"Song 1.kar", "Song 2.kar", "Song 10.kar"}));
    openList();
    // Row 2 is Song 10 after numeric sorting; the double click hides the window, loads the song
    // and plays it once the loader has accepted it.
    doubleClick(2);
    EXPECT_FALSE(panel.FileListForm->isVisible());
    EXPECT_EQ(panel.TxtPathName->text(), "Song 10.kar");
    ASSERT_TRUE(waitFor([&] { return device.mode() == ModePlaying; }));
    EXPECT_EQ(state.IsPlaying, True);
    EXPECT_EQ(lyric.LblTit[0]->text(), "Song 10.kar");
    EXPECT_TRUE(fatal.empty());
}

TEST_F(SongListPanel, NamesWithSpacesQuotesAndLineBreaksPlay) {
    // Doubled spaces, quotes, a line break and non-ASCII UTF-8 must all reach the player
    // unchanged; each song is stopped before the next so every name starts from a song that is not
    // playing.
    for (const char* name : {"two  spaces .kar", "it's \"quoted\".kar", "line\nbreak.kar",
                             "caf\xc3\xa9 \xe2\x99\xaa.kar"}) {
        testkit::writeBytes(app / name, titledSong("odd"));
        // Refreshed each time so the file just written is listed; indexOf finds it by the same
        // bytes read as UTF-8.
        list()->refresh();
        const auto row = list()->fileNames().indexOf(QString::fromUtf8(name));
        ASSERT_GE(row, 0) << name;
        list()->setListIndex(static_cast<int>(row));
        openList();
        QTest::keyClick(list(), Qt::Key_Return);
        ASSERT_TRUE(waitFor([&] { return device.mode() == ModePlaying; })) << name;
        EXPECT_EQ(panel.TxtPathName->text(), QString::fromUtf8(name));
        panel.session().StopSong();
        ASSERT_TRUE(waitFor([&] { return device.mode() != ModePlaying; })) << name;
    }
    EXPECT_TRUE(fatal.empty());
}

TEST_F(SongListPanel, ASongDeletedWhileListedGivesTheMessageAndRefreshShowsTheFolder) {
    // The file goes while the list still shows it, so Return loads a missing path: the status line
    // reports it and nothing plays.
    fs::remove(app / "Song 2.kar");
    openList();
    list()->setListIndex(1);
    QTest::keyClick(list(), Qt::Key_Return);
    EXPECT_EQ(status(), "Input Song not found.");
    EXPECT_NE(device.mode(), ModePlaying);

    openList();
    // Refresh re-reads the folder, and the player's song count follows it.
    panel.FileListForm->CmdRefresh->click();
    EXPECT_EQ(list()->fileNames(), (QStringList{"Song 1.kar", "Song 10.kar"}));
    EXPECT_EQ(state.SongCount, 2);
    EXPECT_TRUE(fatal.empty());
}

TEST_F(SongListPanel, ASongOfAFolderGoneGivesTheMessage) {
    // All three songs move to a sibling folder, so the list is stale for every row; the sibling
    // lies outside app and is removed at the end.
    const fs::path elsewhere = app.path().string() + "-moved";
    fs::create_directory(elsewhere);
    for (const char* name : {"Song 1.kar", "Song 2.kar", "Song 10.kar"})
        fs::rename(app / name, elsewhere / name);
    openList();
    doubleClick(1);
    EXPECT_EQ(status(), "Input Song not found.");
    fs::remove_all(elsewhere);
    EXPECT_TRUE(fatal.empty());
}

} // namespace
