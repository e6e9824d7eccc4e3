// Stepping through the song list and cycling the auto-play mode.
#include "songlist/SongList.h"

#include "TempDir.h"
#include "device/DeviceMode.h"
#include "device/FakeDevice.h"
#include "songlist/FrmFileList.h"

#include <QApplication>
#include <QTest>
#include <fstream>
#include <gtest/gtest.h>

using namespace player;

namespace {

// The fixture is itself the lamp panel, because it passes *this as the AutoPlayLamps to both
// Playback and SongList. Every lamp change therefore lands in lamps_, where each test can compare
// all three lamps at once.
class SongListTest : public ::testing::Test, public AutoPlayLamps {
protected:
    // Three songs let a step move inside the list and also wrap at either end. Row 0 is selected
    // before each test starts.
    void SetUp() override { makeList({"a.kar", "b.kar", "c.kar"}); }

    void makeList(const std::vector<std::string>& songs) {
        // Each song file holds one byte, which is enough for the list to find it by name.
        for (const auto& song : songs)
            std::ofstream(dir_ / song) << "x";
        FileList_.setFolder(QString::fromStdString(dir_.path().string()));
        FileList_.refresh();
        FileList_.setListIndex(0);
        // Every change of the path box is recorded in loads_. A test can then see which songs were
        // loaded, in order, and how many times.
        QObject::connect(&TxtPathName_, &TextBox::Change,
                         [this] { loads_.push_back(TxtPathName_.text()); });
    }

    // Indexes 0 to 2 stand for modes 1 to 3: mode 1 lights lamp 0, as the cycling test below
    // checks.
    void setLampLit(int index, bool lit) override { lamps_[static_cast<size_t>(index)] = lit; }

    // Members are built in declaration order. Everything that playback_ and songs_ hold references
    // to is declared above them, and faces_ connects only once playback_ exists.
    testkit::TempDir dir_;
    PlayerState state_;
    FakeDevice device_;
    // Only files that match this pattern are listed.
    FileListBox FileList_{QStringLiteral("*.kar;*.mid")};
    TextBox TxtPathName_;
    FormTimer Timer2_;
    QLabel LblVersion_;
    std::array<bool, 3> lamps_{};
    QStringList loads_;
    int plays_ = 0;
    // Every play from the start rewinds the lyric first: that is what is counted.
    Playback playback_{state_,
                       device_,
                       Timer2_,
                       LblVersion_,
                       *this,
                       [this] {
                           ++plays_;
                           // The fake device goes back to position 0, so every counted play starts
                           // the song from its beginning.
                           device_.setStartPosition(0);
                           return True;
                       },
                       [] {}};
    // This counts the deviceStateUpdated signals; a step between songs must send exactly one.
    int facesShown_ = 0;
    QMetaObject::Connection faces_ =
        QObject::connect(&playback_, &Playback::deviceStateUpdated, [this] { ++facesShown_; });
    // Built last, after every member it takes by reference.
    SongList songs_{state_,  device_, playback_,   FileList_,         TxtPathName_,
                    Timer2_, *this,   LblVersion_, [] { return 0.0; }};
};

// One press of the Auto button and what must follow it: the mode number, the three lamps and the
// status text.
struct ModeStep {
    int32_t mode;
    std::array<bool, 3> lamps;
    const char* text;
};

TEST_F(SongListTest, AutoCyclesThroughTheModesWithTheirLampsAndTexts) {
    // The order is the cycle: 1, 2, 3, then back to 0. Each mode lights only its own lamp and off
    // lights none. The texts are compared exactly, spelling included.
    const std::vector<ModeStep> steps{{1, {true, false, false}, "Auto Repeate Play ON"},
                                      {2, {false, true, false}, "Auto Sequence Play ON"},
                                      {3, {false, false, true}, "Auto Random Play ON"},
                                      {0, {false, false, false}, "Auto Play is now OFF"}};
    for (const ModeStep& step : steps) {
        // Four presses from mode 0 run once round the cycle and end where they began.
        songs_.CmdAuto_Click();
        EXPECT_EQ(state_.AutoMode, step.mode);
        EXPECT_EQ(lamps_, step.lamps) << "mode " << step.mode;
        EXPECT_EQ(LblVersion_.text(), step.text);
        // Stopped: a mode other than off starts the loaded song after the pause.
        EXPECT_EQ(Timer2_.isTicking(), step.mode != 0) << "mode " << step.mode;
    }
}

// With a song open and playing (length 100), choosing a mode sets AutoMode to 1 but leaves Timer2_
// idle. When stopped, the same press starts the timer.
TEST_F(SongListTest, AModeChosenWhilePlayingWaitsForTheEnd) {
    device_.setSongLength(100);
    device_.open("a.kar");
    device_.play();
    songs_.CmdAuto_Click();
    EXPECT_FALSE(Timer2_.isTicking());
    EXPECT_EQ(state_.AutoMode, 1);
}

// Here from is the selected row before the step (-1 for none), next chooses NextSong over
// PrevSong, and to is the row expected afterwards.
struct StepCase {
    const char* name;
    int from;
    bool next;
    int to;
};

// gtest prints the case name in failure messages and test names instead of the struct's bytes.
void PrintTo(const StepCase& c, std::ostream* os) {
    *os << c.name;
}

class Stepping : public SongListTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(Stepping, ClosesTheSongAndLoadsTheNeighbourWithoutPlaying) {
    const auto& c = GetParam();
    // The state before the step is a sequence-play song that is paused, with its lamp lit. The
    // step has to undo all of it.
    FileList_.setListIndex(c.from);
    state_.AutoMode = 2;
    state_.IsPaused = True;
    lamps_ = {false, true, false};
    c.next ? songs_.NextSong() : songs_.PrevSong();
    EXPECT_EQ(FileList_.listIndex(), c.to);
    // There is exactly one load, and it is the row the step landed on.
    EXPECT_EQ(loads_, QStringList{FileList_.fileName()});
    // The fake device logs only a close, never a play.
    EXPECT_EQ(device_.log(), std::vector<std::string>{"close"});
    EXPECT_EQ(state_.AutoMode, 0);
    EXPECT_EQ(lamps_, (std::array<bool, 3>{}));
    EXPECT_EQ(state_.IsStopped, True);
    EXPECT_EQ(state_.IsPaused, False) << "a closed song waits paused on nothing";
    EXPECT_EQ(facesShown_, 1) << "the transport faces were not told";
    EXPECT_TRUE(Timer2_.isTicking());
}

// With three rows, Next from 2 wraps to 0 and Prev from 0 wraps to 2. With nothing selected (-1),
// Prev lands on the last row.
INSTANTIATE_TEST_SUITE_P(Neighbours, Stepping,
                         ::testing::Values(StepCase{"NextInside", 0, true, 1},
                                           StepCase{"NextWraps", 2, true, 0},
                                           StepCase{"PrevInside", 2, false, 1},
                                           StepCase{"PrevWraps", 0, false, 2},
                                           StepCase{"PrevWithNothingSelected", -1, false, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// This test is built without the fixture because it needs a list of one song. With nothing to step
// to, neither call changes the mode, touches the device or loads a path.
TEST(SongListAlone, WithOneSongNextAndPreviousDoNothing) {
    testkit::TempDir dir;
    std::ofstream(dir / "only.kar") << "x";
    PlayerState state;
    // The mode starts at 1, so the test can see it kept; in a longer list a step sets it to 0.
    state.AutoMode = 1;
    FakeDevice device;
    FileListBox list(QStringLiteral("*.kar;*.mid"));
    list.setFolder(QString::fromStdString(dir.path().string()));
    list.refresh();
    list.setListIndex(0);
    TextBox path;
    FormTimer timer;
    QLabel status;
    // These lamps ignore every change, since this test checks none.
    struct : AutoPlayLamps {
        void setLampLit(int, bool) override {}
    } lamps;
    Playback playback(
        state, device, timer, status, lamps, [] { return True; }, [] {});
    SongList songs(state, device, playback, list, path, timer, lamps, status, [] { return 0.0; });
    songs.NextSong();
    songs.PrevSong();
    EXPECT_EQ(state.AutoMode, 1);
    EXPECT_TRUE(device.log().empty());
    EXPECT_EQ(path.text(), "");
}

// The list window over the song list, with a loader that opens and accepts each song at
// once, as the pipeline does when the extractor answers.
class SongListWindow : public ::testing::Test, public AutoPlayLamps {
protected:
    // The same three songs as the fixture above, but in the window's own list. songChosen carries
    // whether to play, and chooseSelected receives it.
    void SetUp() override {
        for (const char* song : {"a.kar", "b.kar", "c.kar"})
            std::ofstream(dir_ / song) << "x";
        window_.FileList->setFolder(QString::fromStdString(dir_.path().string()));
        window_.FileList->refresh();
        window_.FileList->setListIndex(0);
        QObject::connect(&window_, &FrmFileList::songChosen,
                         [this](bool play) { songs_.chooseSelected(play); });
        // A length of 100 lets a loaded song be played and then stopped half way, at 40.
        device_.setSongLength(100);
        QObject::connect(&TxtPathName_, &TextBox::Change, [this] {
            loads_.push_back(TxtPathName_.text());
            // This stands in for the loader: it opens the named song on the fake device and
            // accepts it at once. An empty path is never opened, and with acceptAtOnce_ false a
            // test accepts by hand.
            if (acceptAtOnce_ && !TxtPathName_.text().isEmpty()) {
                device_.open(TxtPathName_.text().toStdString());
                songs_.songAccepted();
            }
        });
    }
    void setLampLit(int, bool) override {}

    void open() {
        settle(); // the window system's answer to the last hide comes first
        // The window is shown and activated, then the test waits until it is active so that key
        // presses reach it.
        window_.show();
        window_.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window_));
    }
    void doubleClick(int row) {
        // The click lands at the centre of the row's rectangle, in viewport coordinates.
        const QRect place = window_.FileList->visualRect(window_.FileList->model()->index(row, 0));
        // As the window system sends it: a click, then the second press as a double click.
        QTest::mouseClick(window_.FileList->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseDClick(window_.FileList->viewport(), Qt::LeftButton, {}, place.center());
        QTest::mouseRelease(window_.FileList->viewport(), Qt::LeftButton, {}, place.center());
    }
    QStringList shown() const {
        // These are the names of the rows the filter leaves visible, in list order.
        QStringList names;
        for (int row = 0; row < window_.FileList->listCount(); ++row)
            if (!window_.FileList->isRowHidden(row))
                names << window_.FileList->fileNames()[row];
        return names;
    }
    // Lets the queued start of a loaded song run.
    static void settle() { QTest::qWait(20); }

    testkit::TempDir dir_;
    PlayerState state_;
    FakeDevice device_;
    TextBox TxtPathName_;
    FormTimer Timer2_;
    QLabel LblVersion_;
    FrmFileList window_;
    QStringList loads_;
    bool acceptAtOnce_ = true;
    int plays_ = 0;
    Playback playback_{state_,
                       device_,
                       Timer2_,
                       LblVersion_,
                       *this,
                       [this] {
                           ++plays_;
                           device_.setStartPosition(0);
                           return True;
                       },
                       [] {}};
    // The SongList works on the window's list, so a choice made in the window moves the player's
    // place.
    SongList songs_{state_,  device_, playback_,   *window_.FileList, TxtPathName_,
                    Timer2_, *this,   LblVersion_, [] { return 0.0; }};
};

TEST_F(SongListWindow, SelectLoadsTheSongAndLeavesItForPlay) {
    open();
    // Select on row 1 loads b.kar, leaves it stopped and hides the window.
    window_.FileList->setListIndex(1);
    window_.CmdSelect->click();
    settle();
    EXPECT_FALSE(window_.isVisible());
    EXPECT_EQ(loads_, QStringList{"b.kar"});
    EXPECT_EQ(plays_, 0);
    EXPECT_EQ(device_.mode(), ModeStopped);

    open();
    // Choosing the loaded song again adds no load.
    window_.CmdSelect->click(); // the same song again
    settle();
    EXPECT_EQ(loads_.size(), 1);
    EXPECT_EQ(plays_, 0);
}

TEST_F(SongListWindow, DoubleClickAndReturnLoadAndPlay) {
    open();
    // A double-click both loads and plays. Return on a row does the same, as the next part shows.
    doubleClick(1);
    settle();
    EXPECT_FALSE(window_.isVisible());
    EXPECT_EQ(loads_, QStringList{"b.kar"});
    EXPECT_EQ(plays_, 1);
    EXPECT_EQ(device_.mode(), ModePlaying);

    open();
    // On reopening, the list has the focus, so Down moves from b to c and Return loads and plays
    // c.
    EXPECT_EQ(window_.focusWidget(), window_.FileList) << "the list takes the keys";
    QTest::keyClick(window_.FileList, Qt::Key_Down);
    QTest::keyClick(window_.FileList, Qt::Key_Return);
    settle();
    EXPECT_FALSE(window_.isVisible());
    EXPECT_EQ(loads_, (QStringList{"b.kar", "c.kar"}));
    EXPECT_EQ(plays_, 2);

    // The song loaded and playing: nothing happens to it.
    open();
    QTest::keyClick(window_.FileList, Qt::Key_Return);
    settle();
    EXPECT_EQ(loads_.size(), 2);
    EXPECT_EQ(plays_, 2);

    // Loaded and stopped half way: played again from its start.
    device_.advanceTo(40);
    device_.stop();
    // The log is cleared so that only the new start shows; "play from 0" confirms a restart from
    // the beginning.
    device_.clearLog();
    open();
    QTest::keyClick(window_.FileList, Qt::Key_Return);
    settle();
    EXPECT_EQ(loads_.size(), 2);
    EXPECT_EQ(plays_, 3);
    EXPECT_EQ(device_.log(), (std::vector<std::string>{"play from 0"}));
}

TEST_F(SongListWindow, ASongChosenToPlayThatIsNotLoadedYetPlaysOnlyIfItIsStillTheChoice) {
    acceptAtOnce_ = false; // a slow loader: the song is accepted later
    open();
    // b.kar is chosen to play but never accepted, because the slow loader only recorded the path.
    doubleClick(1);
    open();
    window_.FileList->setListIndex(2);
    window_.CmdSelect->click(); // another song chosen before the first was ready
    device_.open("c.kar");
    // c.kar, chosen with Select, is the song accepted. The earlier wish to play b does not carry
    // over to it.
    songs_.songAccepted();
    settle();
    EXPECT_EQ(loads_, (QStringList{"b.kar", "c.kar"}));
    EXPECT_EQ(plays_, 0) << "the song chosen with Select waits for Play";

    // Chosen to play, it plays when the loader accepts it.
    open();
    window_.FileList->setListIndex(0);
    // Return chooses a.kar to play. Nothing plays until songAccepted, and then it plays exactly
    // once.
    QTest::keyClick(window_.FileList, Qt::Key_Return);
    device_.open("a.kar");
    EXPECT_EQ(plays_, 0);
    songs_.songAccepted();
    settle();
    EXPECT_EQ(plays_, 1);
}

TEST_F(SongListWindow, TypingFiltersAndEscapeShowsAllAgain) {
    // Three more songs join the three from SetUp, six in all. "LEMON" matches both lemon names, so
    // the filter ignores case. Typing in the list moves the keys into the filter box.
    for (const char* name : {"Lemon tree.kar", "lemonade.mid", "Sunny.kar"})
        std::ofstream(dir_ / name) << "x";
    window_.FileList->refresh();
    window_.FileList->setListIndex(0);
    open();
    QTest::keyClicks(window_.FileList, "LEMON");
    EXPECT_EQ(window_.TxtFilter->text(), "LEMON");
    EXPECT_EQ(QApplication::focusWidget(), window_.TxtFilter);
    EXPECT_EQ(shown(), (QStringList{"Lemon tree.kar", "lemonade.mid"}));
    EXPECT_EQ(window_.FileList->listIndex(), 0) << "typing does not move the player's place";

    // The first Escape clears the filter and shows every row again. The second, with nothing to
    // clear, hides the window.
    QTest::keyClick(window_.TxtFilter, Qt::Key_Escape);
    EXPECT_EQ(window_.TxtFilter->text(), "");
    EXPECT_FALSE(window_.FileList->isRowHidden(0));
    EXPECT_TRUE(window_.isVisible());
    QTest::keyClick(window_.FileList, Qt::Key_Escape);
    EXPECT_FALSE(window_.isVisible()) << "with nothing to clear, Escape hides the list";

    // Return in the filter plays the first song it shows.
    open();
    // "sun" leaves only Sunny.kar. Return in the filter loads and plays it and makes it the list's
    // current file, while the list still holds all six.
    QTest::keyClicks(window_.FileList, "sun");
    QTest::keyClick(window_.TxtFilter, Qt::Key_Return);
    settle();
    EXPECT_EQ(loads_, QStringList{"Sunny.kar"});
    EXPECT_EQ(plays_, 1);
    EXPECT_EQ(window_.FileList->fileName(), "Sunny.kar");
    EXPECT_EQ(window_.FileList->listCount(), 6);
}

TEST_F(SongListWindow, OpeningShowsTheCurrentSongSelectedInView) {
    // 300 more songs put row 250 far outside the first screenful, so opening has to scroll to it,
    // select it and give the list the focus.
    for (int i = 0; i < 300; ++i)
        std::ofstream(dir_ / ("song " + std::to_string(i) + ".kar")) << "x";
    window_.FileList->refresh();
    window_.FileList->setListIndex(250);
    open();
    const QRect row = window_.FileList->visualRect(window_.FileList->currentIndex());
    EXPECT_TRUE(window_.FileList->viewport()->rect().contains(row));
    EXPECT_TRUE(window_.FileList->selectionModel()->isRowSelected(250, {}));
    EXPECT_EQ(QApplication::focusWidget(), window_.FileList);
}

TEST_F(SongListWindow, ANameThatIsNotUtf8GetsAClearMessage) {
    // A name whose bytes are not valid UTF-8. Since the order of the listed names is not fixed,
    // the loop below finds its row through fileNameUsable.
    std::ofstream(dir_ / std::string("\xe9t\xe9.kar")) << "x";
    window_.FileList->refresh();
    int bad = -1;
    for (int row = 0; row < window_.FileList->listCount(); ++row) {
        window_.FileList->setListIndex(row);
        if (!window_.FileList->fileNameUsable())
            bad = row;
    }
    ASSERT_GE(bad, 0);
    window_.FileList->setListIndex(bad);
    open();
    // Return on that row loads nothing and puts the message in the status label.
    QTest::keyClick(window_.FileList, Qt::Key_Return);
    EXPECT_TRUE(loads_.isEmpty());
    EXPECT_EQ(LblVersion_.text(), "This file name is not valid UTF-8: rename the song to play it.");
}

} // namespace
