#include "SongCopy.h"

#include "DiskSpace.h"
#include "SafeFile.h"
#include "device/SongTiming.h"
#include "lyricsource/LyricRewrite.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace player {
namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    // Closes now, for a result: the last write error may only show here.
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// At most limit bytes; no value when a read fails.
std::optional<QByteArray> readUpTo(int fd, qint64 limit) {
    QByteArray bytes;
    char block[64 * 1024];
    while (bytes.size() < limit) {
        const ssize_t got = ::read(
            fd, block, static_cast<size_t>(std::min<qint64>(sizeof block, limit - bytes.size())));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        bytes.append(block, got);
    }
    return bytes;
}

// A new file of ours, whatever was planted under that name (see platform::createFresh).
// 0, or the errno of the failure.
int writeWorkingFile(const char* name, const QByteArray& bytes) {
    errno = 0;
    Descriptor out(platform::createFresh(name));
    if (out.get() >= 0 &&
        platform::writeAll(out.get(), bytes.constData(), static_cast<size_t>(bytes.size())) &&
        out.close())
        return 0;
    return errno != 0 ? errno : EIO;
}

} // namespace

std::optional<QString> copySongToWorkingFiles(const QString& songPath) {
    // The song is the user's own choice, so a link the user made to it is followed. Only a
    // regular file: a folder, a pipe or a device would never give a song.
    const Descriptor in(
        platform::openForReading(QFile::encodeName(songPath).constData(), platform::Links::Follow));
    struct stat info {};
    if (in.get() < 0 || fstat(in.get(), &info) != 0)
        return QStringLiteral("Input Song not found.");
    if (info.st_size > kMaxSongFileBytes)
        return QStringLiteral("Input Song is too large to be a song.");
    const std::optional<QByteArray> bytes = readUpTo(in.get(), kMaxSongFileBytes + 1);
    if (!bytes)
        return QStringLiteral("Input Song not found.");
    const auto rewritten = lyricsource::rewriteForExtractor(
        {reinterpret_cast<const unsigned char*>(bytes->constData()),
         static_cast<size_t>(bytes->size())},
        kMaxSongFileBytes);
    const QByteArray forExtractor =
        rewritten ? QByteArray(reinterpret_cast<const char*>(rewritten->data()),
                               static_cast<qsizetype>(rewritten->size()))
                  : *bytes;
    const std::pair<const char*, const QByteArray*> files[] = {{"Input.sng", &forExtractor},
                                                               {"Input.bin", &*bytes}};
    for (const auto& [name, content] : files)
        if (const int failed = writeWorkingFile(name, *content))
            return isDiskFull(failed) ? diskFullForSongText()
                                      : QStringLiteral("Cannot write %1.").arg(name);
    return std::nullopt;
}

} // namespace player
