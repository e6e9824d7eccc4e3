/*
 * Reads the titles of the named songs of one folder on a worker thread and emits them on the
 * loader's own thread. readTitles loads the cache and keeps other folders' entries. It reuses an
 * entry whose size and modification time still match, and otherwise reads the song through
 * titlesOf, which gives readSongTitles a pread-based reader over a File. shownTitles turns each
 * song's raw titles into one text. The cache is written back only when this folder's entries
 * changed.
 */
#include "SongTitleLoader.h"

#include "SongTitleReader.h"
#include "TitleCache.h"
#include "lyricdata/LyricText.h"

#include <QFile>
#include <QMetaObject>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace player {
namespace {

// Owns one read-only descriptor and closes it only if open succeeded. Copying is deleted, so the
// descriptor is closed exactly once.
class File {
public:
    explicit File(const QByteArray& path) : fd_(::open(path.constData(), O_RDONLY | O_CLOEXEC)) {}
    ~File() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    File(const File&) = delete;
    File& operator=(const File&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

std::vector<std::string> titlesOf(const QByteArray& path) {
    const File file(path);
    if (file.fd() < 0)
        return {};
    return readSongTitles([&](uint64_t offset, size_t length) {
        std::vector<unsigned char> bytes(length);
        // pread reads at an absolute offset and leaves no shared file position. A failed read (-1)
        // or the end of the file (0) gives an empty vector, and a short read is trimmed to what
        // arrived.
        const ssize_t got = ::pread(file.fd(), bytes.data(), length, static_cast<off_t>(offset));
        bytes.resize(got > 0 ? static_cast<size_t>(got) : 0);
        return bytes;
    });
}

// Each title's bytes become text and are trimmed, and blank titles are dropped. For example,
// titles "My song" and "  " give "My song" alone.
QString shownTitles(const std::vector<std::string>& titles) {
    QStringList lines;
    for (const std::string& title : titles)
        if (const QString line = trimSpaces(lyricBytesToText(title)); !line.isEmpty())
            lines << line;
    return lines.join(u'\n');
}

// The cache keeps the entries of other folders, and of this one only the songs it holds.
QStringList readTitles(const QString& folder, const QStringList& names, const QString& cacheFile,
                       const std::stop_token& stop) {
    // An empty cacheFile means no cache is read here and none is written below.
    const TitleCache before = cacheFile.isEmpty() ? TitleCache{} : loadTitleCache(cacheFile);
    const QByteArray prefix = QFile::encodeName(folder) + '/';
    // The test accepts songs directly in the folder only. With prefix "/m/", "/m/a.kar" counts and
    // "/m/x/a.kar" does not.
    const auto inFolder = [&](const QByteArray& path) {
        return path.startsWith(prefix) && !path.sliced(prefix.size()).contains('/');
    };
    TitleCache cache;
    qsizetype stale = 0; // this folder's entries in the file before
    // This folder's old entries are only counted, not copied. They return below for names still
    // listed, so removed songs drop out of the cache.
    for (auto it = before.begin(); it != before.end(); ++it) {
        if (inFolder(it.key()))
            ++stale;
        else
            cache.insert(it.key(), *it);
    }

    QStringList shown;
    shown.reserve(names.size());
    qsizetype reused = 0;
    for (const QString& name : names) {
        // Stop is checked before each song. An interrupted reading returns an empty list and
        // writes no cache.
        if (stop.stop_requested())
            return {};
        const QByteArray path = prefix + QFile::encodeName(name);
        struct stat info {};
        // A song that cannot be stat'ed gets an empty text and no cache entry.
        if (::stat(path.constData(), &info) != 0) {
            shown << QString();
            continue;
        }
        const qint64 modified = qint64{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec;
        const auto known = before.constFind(path);
        CachedTitles entry;
        if (known != before.constEnd() && known->size == info.st_size &&
            known->modified == modified) {
            entry = *known;
            ++reused;
        } else {
            entry = {info.st_size, modified, titlesOf(path)};
        }
        shown << shownTitles(entry.titles);
        cache.insert(path, std::move(entry));
    }
    // Written only when it changed: a folder read before costs no write.
    const bool changed = reused != stale || reused != cache.size() - (before.size() - stale);
    if (changed && !cacheFile.isEmpty())
        saveTitleCache(cacheFile, cache);
    return shown;
}

} // namespace

// The cache file name is kept here so that each worker gets its own copy.
SongTitleLoader::SongTitleLoader(QString cacheFile, QObject* parent)
    : QObject(parent), cacheFile_(std::move(cacheFile)) {}

// The thread is stopped and joined before the object goes; an answer it queued is dropped
// with the object.
SongTitleLoader::~SongTitleLoader() = default;

void SongTitleLoader::request(const QString& folder, const QStringList& names, int reading) {
    // Assigning a new jthread over worker_ first requests stop on the old one and joins it.
    // request therefore waits until the old reading notices, between two songs. The lambda
    // captures copies, so the caller's folder and names are never touched from the thread.
    worker_ = std::jthread([this, folder, names, reading,
                            cacheFile = cacheFile_](const std::stop_token& stop) {
        QStringList titles = readTitles(folder, names, cacheFile, stop);
        // A stop that arrives after the last song still drops the answer.
        if (stop.stop_requested())
            return;
        // The queued call runs titlesRead on the thread that owns this object, through its event
        // loop. The reading number goes back with the titles so the receiver can tell which
        // request they answer.
        QMetaObject::invokeMethod(
            this, [this, reading, titles = std::move(titles)] { emit titlesRead(reading, titles); },
            Qt::QueuedConnection);
    });
}

} // namespace player
