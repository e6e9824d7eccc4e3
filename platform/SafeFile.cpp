/*
 * Opens working files by descriptor so that a link or special file standing at the path is never
 * written through or waited on. Writing first removes a link or regular file of that name, then
 * creates exclusively. Reading opens without blocking, checks the type on the opened descriptor,
 * and only then turns blocking back on. The stream forms wrap those descriptors with fdopen and
 * close the descriptor if that fails, and openErrorText puts into words the errno these calls
 * leave.
 */
#include "SafeFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

int createFresh(const char* path) {
    struct stat entry {};
    // A missing entry goes straight to the open; a folder, pipe or other entry is left in place
    // for O_EXCL to refuse with EEXIST.
    if (lstat(path, &entry) == 0 && (S_ISLNK(entry.st_mode) || S_ISREG(entry.st_mode)) &&
        unlink(path) != 0)
        return -1;
    // O_EXCL with O_CREAT never follows a link: one planted after the unlink fails the call.
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0)
        (void)fchmod(fd, 0600); // the umask may only take bits away; make the mode exact
    return fd;
}

std::FILE* createFreshStream(const char* path) {
    const int fd = createFresh(path);
    if (fd < 0)
        return nullptr;
    std::FILE* stream = fdopen(fd, "w");
    if (!stream) {
        // close may change errno; saving it lets the caller see why fdopen failed.
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return stream;
}

int openForReading(const char* path, Links links) {
    // Non-blocking so that a pipe in the file's place cannot hold the open forever.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK;
    if (links == Links::Refuse)
        flags |= O_NOFOLLOW;
    const int fd = ::open(path, flags);
    if (fd < 0)
        return -1;
    struct stat info {};
    int error = 0;
    // The type is judged on the opened descriptor rather than the path, so the entry cannot be
    // swapped between the check and the use.
    if (fstat(fd, &info) != 0)
        error = errno;
    else if (S_ISDIR(info.st_mode))
        error = EISDIR;
    else if (!S_ISREG(info.st_mode))
        error = EINVAL;
    else if (fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        error = errno;
    if (error != 0) {
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

std::FILE* openStreamForReading(const char* path, Links links) {
    const int fd = openForReading(path, links);
    if (fd < 0)
        return nullptr;
    std::FILE* stream = fdopen(fd, "r");
    if (!stream) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return stream;
}

bool writeAll(int fd, const char* bytes, size_t size) {
    for (size_t done = 0; done < size;) {
        const ssize_t put = ::write(fd, bytes + done, size - done);
        // An interrupted write is tried again from the same offset.
        if (put < 0 && errno == EINTR)
            continue;
        if (put < 0)
            return false;
        // A write of zero bytes would loop for ever, so it is reported as an I/O error.
        if (put == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<size_t>(put);
    }
    return true;
}

std::string openErrorText(int error) {
    switch (error) {
    case ELOOP:
        return "it is a symbolic link, or links lead in a loop";
    case EISDIR:
        return "it is a folder";
    case EINVAL:
        return "it is not a regular file";
    case EEXIST:
        return "something that is not a file stands in its place";
    default:
        return std::strerror(error);
    }
}

} // namespace platform
