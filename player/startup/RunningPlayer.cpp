#include "RunningPlayer.h"

#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QPointer>
#include <QTimer>
#include <QtEndian>
#include <RuntimeDir.h>

namespace player {
namespace {

// A request is the path's length (4 bytes, little-endian) and the path as the file system
// spells it, so names that are not valid UTF-8 arrive whole. The answer is one byte.
constexpr char kTaken = 'k';
// A start that connects and says nothing must not hold a connection open for ever.
constexpr int kSilentClientMs = 2000;

} // namespace

QString runningPlayerSocket(const QString& runtimeDir) {
    return QDir(runtimeDir).filePath(QStringLiteral("player.sock"));
}

bool RunningPlayerListener::listen(const QString& socketPath) {
    QLocalServer::removeServer(socketPath);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(socketPath))
        return false;
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] { take(socket); });
            QTimer::singleShot(kSilentClientMs, socket, [socket] { socket->abort(); });
        }
    });
    return true;
}

void RunningPlayerListener::take(QLocalSocket* socket) {
    if (socket->bytesAvailable() < 4)
        return;
    quint32 length = 0;
    socket->peek(reinterpret_cast<char*>(&length), sizeof length);
    length = qFromLittleEndian(length);
    if (length > kMaxPathBytes) {
        socket->abort();
        return;
    }
    if (socket->bytesAvailable() < static_cast<qint64>(sizeof length + length))
        return;
    socket->skip(sizeof length);
    const QByteArray path = socket->read(length);
    // Taken first, then confirmed: the later start ends only when it is done. Taking a song
    // lets pending events run, which may end the connection meanwhile.
    const QPointer<QLocalSocket> connection(socket);
    emit asked(QFile::decodeName(path));
    if (connection.isNull() || connection->state() != QLocalSocket::ConnectedState)
        return;
    socket->write(&kTaken, 1);
    socket->flush();
    socket->disconnectFromServer();
}

bool handOverToRunningPlayer(const QString& path) {
    const auto runtime = platform::runtimeDir();
    return runtime && askRunningPlayer(runningPlayerSocket(QString::fromStdString(*runtime)), path);
}

bool askRunningPlayer(const QString& socketPath, const QString& path, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(socketPath);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    const QByteArray bytes = QFile::encodeName(path);
    const quint32 length = qToLittleEndian(static_cast<quint32>(bytes.size()));
    socket.write(reinterpret_cast<const char*>(&length), sizeof length);
    socket.write(bytes);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    while (socket.bytesAvailable() < 1)
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    char answer = 0;
    return socket.read(&answer, 1) == 1 && answer == kTaken;
}

} // namespace player
