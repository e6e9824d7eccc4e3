// The small rules of the loading pipeline that need no window.
#include "FileSizeLimit.h"
#include "TempDir.h"
#include "device/FakeDevice.h"
#include "device/SongTiming.h"
#include "pipeline/DiskSpace.h"
#include "pipeline/MidiReset.h"
#include "pipeline/SongCopy.h"
#include "pipeline/SongTitle.h"

#include <QDir>
#include <cerrno>
#include <cstdint>
#include <gtest/gtest.h>

using namespace player;

namespace {

// Each row is a path and its expected title. The cut falls at the first ".kar" in any letter case,
// even inside a folder name, but a path that begins with ".kar" is kept whole.
TEST(SongTitle, CutsAtTheFirstKarUnlessItStartsThePath) {
    const std::pair<const char*, const char*> rows[] = {{"mysong.kar", "mysong"},
                                                        {"Song.KAR", "Song"},
                                                        {"mysong.mid", "mysong.mid"},
                                                        {"/music/a.kar/b.kar", "/music/a"},
                                                        {".kar", ".kar"},
                                                        {"a.ka", "a.ka"},
                                                        {"x.kar", "x"},
                                                        {".karaoke.kar", ".karaoke.kar"}};
    for (const auto& [path, title] : rows)
        EXPECT_EQ(songTitle(path), title) << path;
}

// A successful reset returns no text and logs the open, 16 channels times three controllers (121
// with 0, 7 with 127, 10 with 64) and the close: 2 + 48 entries. Entry 48 is channel 15's last
// controller.
TEST(MidiReset, ThreeControllersPerChannelInOrder) {
    FakeDevice out;
    EXPECT_FALSE(sendMidiReset(out));
    const auto& log = out.log();
    ASSERT_EQ(log.size(), 2u + 48u);
    EXPECT_EQ(log.front(), "open output");
    EXPECT_EQ(log[1], "cc 0 121 0");
    EXPECT_EQ(log[2], "cc 0 7 127");
    EXPECT_EQ(log[3], "cc 0 10 64");
    EXPECT_EQ(log[4], "cc 1 121 0");
    EXPECT_EQ(log[48], "cc 15 10 64");
    EXPECT_EQ(log.back(), "close output");
}

// kBusy has its own message and any other code, such as 2, gets the generic one. After a failed
// open nothing is sent and no close is logged.
TEST(MidiReset, AnOutputThatCannotOpenSaysWhyAndGetsNothing) {
    const std::pair<int, const char*> rows[] = {
        {MidiOutput::kBusy, "MidiDevice is busy or NotInstalled."},
        {2, "Cannot open MIDI device."}};
    for (const auto& [code, text] : rows) {
        FakeDevice out;
        out.failOutputOpen(code);
        EXPECT_EQ(sendMidiReset(out), QString(text));
        EXPECT_EQ(out.log(), std::vector<std::string>{"open output"});
    }
}

// The copies are made under relative names, so each test makes its temporary folder current and
// TearDown puts the previous one back.
class SongCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(dir_.path().string()));
    }
    void TearDown() override { QDir::setCurrent(previous_); }

    testkit::TempDir dir_;
    QString previous_;
};

// The old Input.bin is longer than the song. Reading back exactly "MThd" shows that the file is
// replaced whole rather than overwritten in place.
TEST_F(SongCopyTest, BothWorkingCopiesGetTheSongReplacingOldOnes) {
    testkit::writeBytes(dir_ / "Input.bin", {'o', 'l', 'd', '!', '!', '!'});
    testkit::writeBytes(dir_ / "a.kar", {'M', 'T', 'h', 'd'});
    EXPECT_FALSE(copySongToWorkingFiles("a.kar"));
    EXPECT_EQ(testkit::readText(dir_ / "Input.sng"), "MThd");
    EXPECT_EQ(testkit::readText(dir_ / "Input.bin"), "MThd");
}

// Someone who can write the program's folder plants links where the copies go.
TEST_F(SongCopyTest, WorkingFilesLinkedElsewhereAreReplacedNeverWrittenThrough) {
    testkit::writeBytes(dir_ / "a.kar", {'M', 'T', 'h', 'd'});
    // Each round plants a link in place of one working copy in turn.
    for (const char* planted : {"Input.sng", "Input.bin"}) {
        testkit::TempDir outside;
        testkit::writeBytes(outside / "victim", {'k', 'e', 'e', 'p'});
        std::filesystem::remove(dir_ / planted);
        std::filesystem::create_symlink(outside / "victim", dir_ / planted);

        EXPECT_FALSE(copySongToWorkingFiles("a.kar")) << planted;

        // The linked file keeps its content. Both copies end up as regular files readable and
        // writable by the owner only, holding the song.
        EXPECT_EQ(testkit::readText(outside / "victim"), "keep") << planted;
        for (const char* copy : {"Input.sng", "Input.bin"}) {
            const auto status = std::filesystem::symlink_status(dir_ / copy);
            EXPECT_EQ(status.type(), std::filesystem::file_type::regular)
                << planted << ": " << copy;
            EXPECT_EQ(status.permissions(),
                      std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
                << planted << ": " << copy;
            EXPECT_EQ(testkit::readText(dir_ / copy), "MThd") << planted << ": " << copy;
        }
    }
}

// A song file that is itself a link is followed, and its target is copied.
TEST_F(SongCopyTest, ASongTheUserLinkedToIsFollowed) {
    testkit::TempDir elsewhere;
    testkit::writeBytes(elsewhere / "real.kar", {'M', 'T', 'h', 'd'});
    std::filesystem::create_symlink(elsewhere / "real.kar", dir_ / "a.kar");
    EXPECT_FALSE(copySongToWorkingFiles("a.kar"));
    EXPECT_EQ(testkit::readText(dir_ / "Input.sng"), "MThd");
}

// A missing file, a folder and a device file get the same refusal, and no working copy is made.
TEST_F(SongCopyTest, WhatIsNoSongFileIsNotCopied) {
    std::filesystem::create_directory(dir_ / "folder.kar");
    EXPECT_EQ(copySongToWorkingFiles("missing.kar"), "Input Song not found.");
    EXPECT_EQ(copySongToWorkingFiles("folder.kar"), "Input Song not found.");
    EXPECT_EQ(copySongToWorkingFiles("/dev/zero"), "Input Song not found.");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "Input.sng"));
}

// Seeking to kMaxSongFileBytes and writing one byte makes a file of kMaxSongFileBytes + 1 bytes,
// one past the limit, without writing its content. It is refused before Input.sng is made.
TEST_F(SongCopyTest, AHugeFileIsRefusedBeforeItIsRead) {
    {
        std::ofstream huge(dir_ / "huge.kar", std::ios::binary);
        huge.seekp(kMaxSongFileBytes);
        huge.put('x');
    }
    EXPECT_EQ(copySongToWorkingFiles("huge.kar"), "Input Song is too large to be a song.");
    EXPECT_FALSE(std::filesystem::exists(dir_ / "Input.sng"));
}

// A 4096-byte song is copied under a 1024-byte limit, and the write failure is reported as a full
// disk.
TEST_F(SongCopyTest, AFullDiskIsCalledSo) {
    testkit::writeBytes(dir_ / "a.kar", std::vector<unsigned char>(4096, 'M'));
    const testkit::FileSizeLimit fullDisk(1024);
    EXPECT_EQ(copySongToWorkingFiles("a.kar"), "Disk full: cannot copy the song.");
}

TEST_F(SongCopyTest, AWorkingFileThatCannotBeWrittenIsNamed) {
    testkit::writeBytes(dir_ / "a.kar", {'M'});
    // A folder named Input.bin blocks that copy, and the message names the file.
    std::filesystem::create_directory(dir_ / "Input.bin"); // stands in its way
    EXPECT_EQ(copySongToWorkingFiles("a.kar"), "Cannot write Input.bin.");
}

} // namespace

namespace {

// ENOSPC, EDQUOT and EFBIG count as a full disk. hasLessRoomThan is never true for 0 bytes and
// always true for UINT64_MAX, and a folder whose free space cannot be read counts as not full.
TEST(DiskSpace, FullDisksAreToldFromOtherFailures) {
    for (const int full : {ENOSPC, EDQUOT, EFBIG})
        EXPECT_TRUE(isDiskFull(full)) << full;
    for (const int other : {0, EIO, EACCES, EISDIR, ENOENT})
        EXPECT_FALSE(isDiskFull(other)) << other;
    const QString here = QDir::tempPath();
    EXPECT_FALSE(hasLessRoomThan(here, 0));
    EXPECT_TRUE(hasLessRoomThan(here, UINT64_MAX));
    EXPECT_FALSE(hasLessRoomThan(QStringLiteral("/no/such/folder"), UINT64_MAX))
        << "what cannot be told is no full disk";
}

} // namespace
