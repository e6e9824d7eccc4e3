// The remote's calls on today's panel: the real pipeline and extractor, the FluidSynth
// device on a manual clock.
#include "mpris/SessionRemote.h"

#include "ManualClockDevice.h"
#include "MidiBuilder.h"
#include "PlayerFixture.h"
#include "SongFixtures.h"
#include "device/DeviceMode.h"

#include <QSignalSpy>
#include <cstdlib>
#include <filesystem>

namespace {

using player::SessionRemote;
using Status = player::RemoteControlled::Status;
namespace fs = std::filesystem;

class SessionRemoteTest : public PlayerFixture<ManualClockDevice> {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        // These tests need the built lyric extractor; without it they are skipped, not failed.
        if (!linkBuiltExtractor())
            GTEST_SKIP() << "textpull is not built";
        testkit::writeBytes(app / "song.kar", fixtures::songWithLyric());
    }

    // True once the panel's version label no longer shows its loading text, or false if waitFor
    // gives up.
    bool loaded() {
        return waitFor([&] { return panel.LblVersion->text() != "Loading. Please wait..."; });
    }

    // Built over the panel, lyric, state and device that the base fixture constructs before this
    // member.
    SessionRemote remote{panel, lyric, state, device};
};

TEST_F(SessionRemoteTest, TheLoadedSongIsDescribedFromItsTitlesAndLyric) {
    // The spy is set up before the path is set, so both announcements count: one for the file's
    // name, and one once the extractor has read the titles and lyric.
    QSignalSpy changed(&remote, &SessionRemote::songChanged);
    panel.TxtPathName->setText("song.kar");
    EXPECT_EQ(remote.song().number, 1u);
    EXPECT_EQ(remote.song().title, "song"); // the file's name until the extractor answers
    ASSERT_TRUE(loaded());
    ASSERT_TRUE(waitFor([&] { return !remote.song().lyric.isEmpty(); }));

    const auto song = remote.song();
    EXPECT_EQ(song.number, 1u);
    EXPECT_EQ(song.path, QString::fromStdString((app / "song.kar").string()));
    EXPECT_EQ(song.title, "My song");
    EXPECT_EQ(song.artist, "Singer");
    EXPECT_EQ(song.lyric, "Hello\nWorld");
    EXPECT_GE(changed.count(), 2);
}

TEST_F(SessionRemoteTest, PlayResumesAPausedSongWhereTheFaceWouldRestartIt) {
    panel.TxtPathName->setText("song.kar");
    ASSERT_TRUE(loaded());
    QSignalSpy changed(&remote, &SessionRemote::statusChanged);
    // Each step is announced once the panel has settled.
    const auto step = [&](void (SessionRemote::*action)(), Status expected) {
        // The count is taken before the command, so the wait below needs exactly one new
        // statusChanged, while the status must already be right straight after the call.
        const auto before = changed.count();
        (remote.*action)();
        EXPECT_EQ(remote.status(), expected);
        EXPECT_TRUE(waitFor([&] { return changed.count() == before + 1; }));
    };

    step(&SessionRemote::play, Status::Playing);
    // Advancing the manual clock by 1000 moves the song forward, so the paused position is past 0.
    device.render(1000);
    step(&SessionRemote::pause, Status::Paused);
    const int32_t pausedAt = device.position();
    ASSERT_GT(pausedAt, 0);
    step(&SessionRemote::play, Status::Playing);
    // Playing from a pause must not rewind: the position is at least where it paused.
    EXPECT_GE(device.position(), pausedAt);
    step(&SessionRemote::playPause, Status::Paused);
    step(&SessionRemote::playPause, Status::Playing);
}

TEST_F(SessionRemoteTest, OpeningASongElsewhereMakesItsFolderTheSongFolder) {
    testkit::TempDir elsewhere;
    testkit::writeBytes(elsewhere / "first.kar", fixtures::songWithLyric());
    testkit::writeBytes(elsewhere / "last.kar", fixtures::songWithLyric());
    const auto at = [&](const char* name) {
        return QString::fromStdString((elsewhere / name).string());
    };

    // A burst of opens loads only the last.
    remote.openFile(at("first.kar"));
    remote.openFile(at("last.kar"));
    ASSERT_TRUE(waitFor([&] { return panel.TxtPathName->text() == at("last.kar"); }));
    EXPECT_EQ(state.SongFolder, QString::fromStdString(elsewhere.path().string()));
    // The burst counts as one song: the number stays 1, and the path is the last file's.
    EXPECT_EQ(remote.song().number, 1u);
    EXPECT_EQ(remote.song().path, at("last.kar"));
}

} // namespace
