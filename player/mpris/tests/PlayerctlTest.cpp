// The service as the desktop's own remote, playerctl, sees it on a private session bus.
#include "FakeRemote.h"
#include "MidiBuilder.h"
#include "PrivateBus.h"
#include "TempDir.h"
#include "mpris/MprisService.h"

#include <QProcess>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

using mpristest::FakeRemote;
using mpristest::PrivateBus;
using Status = player::RemoteControlled::Status;

// What a playerctl run gave: its exit code (-1 when it crashed or was killed) and its trimmed
// output and error text.
struct Outcome {
    int exitCode = -1;
    QString out;
    QString err;
};

class PlayerctlTest : public ::testing::Test {
protected:
    void SetUp() override {
        fake.current = {3, QStringLiteral("/songs/Moon River.kar"), QStringLiteral("Moon River"),
                        QStringLiteral("A Singer"),
                        QStringLiteral("Moon river\nwider than a mile")};
        // 150000000 microseconds, read back below as mpris:length.
        fake.lengthNow = 150000000;
        const auto problem = service.start(bus.connect(QStringLiteral("service")));
        ASSERT_FALSE(problem) << problem->toStdString();
    }

    // playerctl aimed at this player, while the service answers it.
    Outcome playerctl(const QStringList& arguments) {
        QProcess process;
        // The private bus becomes playerctl's session bus, and --player picks out this service by
        // its name.
        process.setProcessEnvironment(bus.environment());
        process.start(QStringLiteral("playerctl"), QStringList{"--player=melodeck"} + arguments);
        // The service answers on this thread, so the thread must keep serving while playerctl
        // waits. A run still going after 10 s is killed and reported as -1.
        mpristest::serveUntil([&] { return process.state() == QProcess::NotRunning; });
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()).trimmed(),
                QString::fromUtf8(process.readAllStandardError()).trimmed()};
    }

    PrivateBus bus;
    FakeRemote fake;
    player::MprisService service{fake};
};

TEST_F(PlayerctlTest, CommandsReachThePlayer) {
    const std::pair<const char*, const char*> cases[] = {
        {"play", "play"}, {"pause", "pause"}, {"play-pause", "playPause"},
        {"stop", "stop"}, {"next", "next"},   {"previous", "previous"},
    };
    for (const auto& [command, reaches] : cases) {
        fake.calls.clear();
        const Outcome run = playerctl({QString::fromLatin1(command)});
        EXPECT_EQ(run.exitCode, 0) << command << ": " << run.err.toStdString();
        EXPECT_EQ(fake.calls, QStringList{reaches}) << command;
    }
}

TEST_F(PlayerctlTest, ReadsStatusPositionAndMetadata) {
    fake.state = Status::Paused;
    fake.positionNow = 4500000;
    EXPECT_EQ(playerctl({"status"}).out, "Paused");
    // playerctl reports position in seconds: 4500000 microseconds reads back as 4.5.
    EXPECT_EQ(playerctl({"position"}).out.toDouble(), 4.5);
    // The format prints the track id quoted, as an object path.
    EXPECT_EQ(playerctl({"metadata", "--format",
                         "{{xesam:title}}|{{xesam:artist}}|{{mpris:trackid}}|{{mpris:length}}"})
                  .out.toStdString(),
              "Moon River|A Singer|'/org/melodeck/song/3'|150000000");
    EXPECT_EQ(playerctl({"metadata", "xesam:asText"}).out.toStdString(),
              "Moon river\nwider than a mile");
}

TEST_F(PlayerctlTest, OpensASongAndRefusesWhatIsNone) {
    testkit::TempDir folder;
    // A header-only MIDI file with an ending in capitals must still count as a song.
    testkit::writeBytes(folder / "Song.KAR", testkit::MidiBuilder(0).build());
    testkit::writeBytes(folder / "notes.kar", {'n', 'o', 't', 'e', 's'});
    const QString song = QString::fromStdString((folder / "Song.KAR").string());

    Outcome run = playerctl({"open", QUrl::fromLocalFile(song).toString()});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(fake.calls, QStringList{"open " + song});

    fake.calls.clear();
    run = playerctl(
        {"open",
         QUrl::fromLocalFile(QString::fromStdString((folder / "notes.kar").string())).toString()});
    EXPECT_NE(run.exitCode, 0);
    // The service's refusal message reaches playerctl's error output as text, and the exit code is
    // nonzero.
    EXPECT_TRUE(run.err.contains("is not a MIDI file.")) << run.err.toStdString();
    EXPECT_TRUE(fake.calls.isEmpty());
}

} // namespace
