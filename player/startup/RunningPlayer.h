#pragma once
// A second start of the player does not end without a word: it hands what it was asked
// for (a song, a folder, or nothing) to the player already running, which comes to the
// front and takes it. They meet on a local socket in the private runtime folder, so only
// the same user's starts reach it.
#include <QLocalServer>
#include <QObject>
#include <QString>

namespace player {

// Where the running player listens: "player.sock" in the runtime folder.
QString runningPlayerSocket(const QString& runtimeDir);

class RunningPlayerListener : public QObject {
    Q_OBJECT
public:
    // Only the holder of the instance lock listens: a socket left by a killed player is
    // replaced. False when it cannot listen; the player then runs on without it.
    bool listen(const QString& socketPath);

    // The longest path a request may carry; longer ones are dropped.
    static constexpr quint32 kMaxPathBytes = 64 * 1024;

signals:
    // path: a song or a folder, absolute; empty when only the panel is wanted in front.
    void asked(const QString& path);

private:
    void take(class QLocalSocket* socket);

    QLocalServer server_{this}; // a child, so that it moves with the listener
};

// Asks the running player; true once it confirmed. False when nobody listens or it did
// not answer within the time.
bool askRunningPlayer(const QString& socketPath, const QString& path, int timeoutMs = 3000);

// Asks the running player of this user, at its socket in the runtime folder.
bool handOverToRunningPlayer(const QString& path);

} // namespace player
