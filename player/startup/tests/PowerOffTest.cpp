// Power-off leaves nothing of the session in the working folder, and the song folder as it was.
#include "startup/PowerOff.h"

#include "TempDir.h"
#include "device/FakeDevice.h"

#include <QDir>
#include <gtest/gtest.h>
#include <set>

using namespace player;

namespace {

// The names go into a set, so two folders compare equal whatever order the directory iterator
// yields them in.
std::set<std::string> namesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename().string());
    return names;
}

} // namespace

TEST(PowerOffTest, EmptiesTheWorkingFolderAndLeavesTheSongFolderAlone) {
    testkit::TempDir work, songs;
    const QString previous = QDir::currentPath();
    // Power-off works on the current folder, so the test moves into the scratch working folder and
    // moves back at the end.
    QDir::setCurrent(QString::fromStdString(work.path().string()));
    // The song folder holds names like those of working files, so the test can show that only the
    // working folder is emptied.
    const std::set<std::string> songFiles{"Song.kar", "a.bmp", "Input.sng", "sty.err"};
    for (const std::string& name : songFiles)
        testkit::writeBytes(songs / name, {1});
    // One of the nine is missing: it is skipped, the others still go, and so does what the
    // extractor leaves besides them.
    for (const char* name : kPowerOffFiles)
        if (std::string(name) != "Input.tit")
            testkit::writeBytes(work / name, {1});
    // An empty file is left as well, so the test shows that a zero-length leftover is removed too.
    testkit::writeBytes(work / "sty.err", {});

    PlayerState state;
    state.WorkFolder = QString::fromStdString(work.path().string());
    state.SongFolder = QString::fromStdString(songs.path().string());
    state.IsPlaying = True;
    // openForInput returns 0 when it cannot open the file, so a nonzero number shows that a lyric
    // file is really open for power-off to close.
    const int16_t dat = state.OpenFiles.openForInput("Input.dat");
    ASSERT_NE(dat, 0);
    FakeDevice device;
    device.open("Input.bin");
    QWidget panel, lyric;
    FormTimer Timer2, Timer3;
    Timer2.setInterval(10000);
    Timer3.setInterval(25000);
    bool ended = false;
    PowerOff off(state, device, {panel, lyric, {&Timer2, &Timer3}}, [&] { ended = true; });

    off.CmdOff_Click();

    EXPECT_TRUE(namesIn(work.path()).empty());
    EXPECT_EQ(namesIn(songs.path()), songFiles);
    EXPECT_TRUE(ended);
    EXPECT_FALSE(device.canPlay());
    EXPECT_FALSE(state.IsPlaying);
    EXPECT_TRUE(state.IsStopped);
    EXPECT_FALSE(state.OpenFiles.isOpen(dat));
    EXPECT_FALSE(panel.isEnabled());
    EXPECT_FALSE(lyric.isEnabled());
    EXPECT_FALSE(Timer2.isTicking());
    EXPECT_FALSE(Timer3.isTicking());
    QDir::setCurrent(previous);
}
