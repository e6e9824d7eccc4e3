/*
 * Tells a disk-full write failure from others by its errno, checks free room with statvfs, and
 * gives the status texts for the disk-full case.
 */
#include "DiskSpace.h"

#include <QFile>
#include <cerrno>
#include <sys/statvfs.h>

namespace player {

bool isDiskFull(int writeErrno) {
    return writeErrno == ENOSPC || writeErrno == EDQUOT || writeErrno == EFBIG;
}

bool hasLessRoomThan(const QString& folder, uint64_t needed) {
    struct statvfs disk {};
    // A failed statvfs returns false, so an unreadable folder never counts as short of room.
    if (statvfs(QFile::encodeName(folder).constData(), &disk) != 0)
        return false;
    // Free room is the blocks free to unprivileged users times the fragment size; for example,
    // 1000 × 4096 = 4096000 bytes.
    return static_cast<uint64_t>(disk.f_bavail) * disk.f_frsize < needed;
}

QString diskFullForSongText() {
    return QStringLiteral("Disk full: cannot copy the song.");
}

QString diskFullForLyricText() {
    return QStringLiteral("Disk full: playing without lyric.");
}

} // namespace player
