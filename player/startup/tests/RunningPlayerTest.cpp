// The meeting of a later start with the running player: what arrives, and what is refused.
#include "startup/RunningPlayer.h"

#include "TempDir.h"

#include <QLocalSocket>
#include <QTest>
#include <atomic>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

using namespace player;

namespace {

// Asks from another thread, as a second process would, while this thread serves.
bool askFromAnotherStart(const QString& socket, const QString& path) {
    std::atomic<bool> done = false;
    std::atomic<bool> taken = false;
    std::thread start([&] {
        taken = askRunningPlayer(socket, path);
        done = true;
    });
    EXPECT_TRUE(QTest::qWaitFor([&] { return done.load(); }, 10000));
    start.join();
    return taken;
}

} // namespace

TEST(RunningPlayer, PathsArriveWhole) {
    testkit::TempDir runtime;
    const QString socket = runningPlayerSocket(QString::fromStdString(runtime.path().string()));
    // A socket left by a player that was killed is in the way of the new one.
    std::ofstream(runtime / "player.sock") << "stale";
    RunningPlayerListener listener;
    ASSERT_TRUE(listener.listen(socket));
    QStringList asked;
    QObject::connect(&listener, &RunningPlayerListener::asked,
                     [&](const QString& path) { asked << path; });

    const QStringList paths{QString(), QStringLiteral("/home/me/Karaoke"),
                            QStringLiteral("/songs/with space, 'quote' and \"more\".kar"),
                            QStringLiteral("/songs/new\nline.mid"),
                            QStringLiteral("/песни/Катюша.kar")};
    for (const QString& path : paths)
        EXPECT_TRUE(askFromAnotherStart(socket, path)) << path.toStdString();
    EXPECT_EQ(asked, paths);
}

TEST(RunningPlayer, RequestsThatCannotBeTakenAreRefused) {
    testkit::TempDir runtime;
    const QString socket = runningPlayerSocket(QString::fromStdString(runtime.path().string()));
    EXPECT_FALSE(askRunningPlayer(socket, QStringLiteral("/a.kar"), 500)) << "nobody listens";

    RunningPlayerListener listener;
    ASSERT_TRUE(listener.listen(socket));
    int asked = 0;
    QObject::connect(&listener, &RunningPlayerListener::asked, [&] { ++asked; });
    const QString tooLong(static_cast<int>(RunningPlayerListener::kMaxPathBytes) + 1, u'a');
    EXPECT_FALSE(askFromAnotherStart(socket, tooLong));

    // A client that connects and never finishes its request is cut off, and the next is
    // served all the same.
    QLocalSocket silent;
    silent.connectToServer(socket);
    ASSERT_TRUE(silent.waitForConnected(1000));
    silent.write("\x10\x00", 2);
    silent.flush();
    EXPECT_TRUE(askFromAnotherStart(socket, QStringLiteral("/b.kar")));
    EXPECT_EQ(asked, 1);
    QTRY_COMPARE_WITH_TIMEOUT(silent.state(), QLocalSocket::UnconnectedState, 5000);
}
