#include "SongUri.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace player {
namespace {

const QString kErrorPrefix = QStringLiteral("org.mpris.MediaPlayer2.melodeck.Error.");

UriRefusal refusal(const char* name, const QString& message) {
    return {kErrorPrefix + QLatin1String(name), message};
}

struct Fd {
    int fd;
    ~Fd() {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

std::variant<QString, UriRefusal> songFileOfUri(const QString& uri) {
    const QUrl url(uri);
    const bool localHost = url.host().isEmpty() || url.host() == QLatin1String("localhost");
    // A NUL would cut the path short where the system reads it.
    if (!url.isValid() || !url.isLocalFile() || !localHost ||
        !QDir::isAbsolutePath(url.toLocalFile()) || url.toLocalFile().contains(QChar(0)))
        return refusal("NotAFileUri",
                       QStringLiteral("Only file:// URIs of songs on this computer can be "
                                      "opened, not %1.")
                           .arg(uri.left(200)));

    const QString named = QDir::cleanPath(url.toLocalFile());
    const QString path = QFileInfo(named).canonicalFilePath();
    if (path.isEmpty())
        return refusal("NoSuchFile", QStringLiteral("There is no file %1.").arg(named));

    // Folders, devices and pipes are refused before anything opens them: opening a pipe
    // would block the player, reading a device could never end.
    const QByteArray native = QFile::encodeName(path);
    struct stat info {};
    if (::stat(native.constData(), &info) != 0 || !S_ISREG(info.st_mode))
        return refusal("NotAFile", QStringLiteral("%1 is not a regular file.").arg(path));

    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix != QLatin1String("kar") && suffix != QLatin1String("mid"))
        return refusal(
            "NotASong",
            QStringLiteral("%1 is not a song: its name must end in .kar or .mid.").arg(path));

    // O_NONBLOCK: the file may have been swapped for a pipe since it was looked at.
    const Fd file{::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0)
        return refusal("Unreadable", QStringLiteral("%1 cannot be read: %2.")
                                         .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    std::array<char, 4> head{};
    if (::fstat(file.fd, &info) != 0 || !S_ISREG(info.st_mode))
        return refusal("NotAFile", QStringLiteral("%1 is not a regular file.").arg(path));
    if (::read(file.fd, head.data(), head.size()) != static_cast<ssize_t>(head.size()) ||
        std::memcmp(head.data(), "MThd", head.size()) != 0)
        return refusal("NotMidi", QStringLiteral("%1 is not a MIDI file.").arg(path));
    return path;
}

} // namespace player
