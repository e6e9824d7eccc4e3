/*
 * Loads and saves the title cache as text. The file starts with a fixed first line, then holds one
 * line per song: the path in hex, the size, the modification time, then each title in hex, all
 * separated by spaces. Hex keeps spaces and newlines inside paths and titles from breaking the
 * line format. Loading gives an empty cache for a file that is missing, too large, of another
 * first line or has a malformed entry. Saving builds the whole text, writes it to a temporary file
 * and renames that over the old one.
 */
#include "TitleCache.h"

#include "SafeFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace player {
namespace {

const QByteArray kFirstLine = QByteArrayLiteral("melodeck song titles 1");
// Files larger than 64 MiB are not read at all.
constexpr qint64 kLargestFile = 64 * 1024 * 1024;

// The path comes back through the out parameter. A line with fewer than three fields, numbers that
// do not parse, or an empty path is rejected. Exactly three fields means a song with no titles.
std::optional<CachedTitles> parseEntry(const QByteArray& line, QByteArray& path) {
    const QList<QByteArray> fields = line.split(' ');
    if (fields.size() < 3)
        return std::nullopt;
    bool sizeOk = false;
    bool timeOk = false;
    CachedTitles entry;
    entry.size = fields[1].toLongLong(&sizeOk);
    entry.modified = fields[2].toLongLong(&timeOk);
    path = QByteArray::fromHex(fields[0]);
    if (!sizeOk || !timeOk || path.isEmpty())
        return std::nullopt;
    for (qsizetype i = 3; i < fields.size(); ++i)
        entry.titles.push_back(QByteArray::fromHex(fields[i]).toStdString());
    return entry;
}

} // namespace

TitleCache loadTitleCache(const QString& file) {
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly) || in.size() > kLargestFile)
        return {};
    // A final newline leaves an empty last element, which the loop skips.
    const QList<QByteArray> lines = in.readAll().split('\n');
    if (lines.isEmpty() || lines.front() != kFirstLine)
        return {};
    TitleCache cache;
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i].isEmpty())
            continue;
        QByteArray path;
        auto entry = parseEntry(lines[i], path);
        // One bad line discards the whole cache, not just that entry.
        if (!entry)
            return {};
        // For a path that appears twice, the later line replaces the earlier one.
        cache.insert(path, std::move(*entry));
    }
    return cache;
}

bool saveTitleCache(const QString& file, const TitleCache& cache) {
    const QString folder = QFileInfo(file).absolutePath();
    // mkpath makes only the parent of the cache folder. The cache folder itself is then made by
    // mkdir with mode 0700, so a new one is the owner's alone.
    if (!QDir().mkpath(QFileInfo(folder).absolutePath()))
        return false;
    ::mkdir(QFile::encodeName(folder).constData(), 0700); // an existing one is kept as it is
    QByteArray text = kFirstLine + '\n';
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        text += it.key().toHex() + ' ' + QByteArray::number(it->size) + ' ' +
                QByteArray::number(it->modified);
        for (const std::string& title : it->titles)
            text += ' ' + QByteArray::fromStdString(title).toHex();
        text += '\n';
    }
    // mkstemp makes the file readable by its owner only.
    QByteArray temporary = QFile::encodeName(file) + ".XXXXXX";
    // mkstemp fills in the X's of temporary in place and creates the file in the same folder as
    // the target. The rename then stays on one file system.
    const int fd = mkstemp(temporary.data());
    if (fd < 0)
        return false;
    const bool written = platform::writeAll(fd, text.constData(), static_cast<size_t>(text.size()));
    // close is checked too, since a write error can first show there. On any failure the temporary
    // file is removed and the old cache is left as it was.
    if (::close(fd) != 0 || !written ||
        ::rename(temporary.constData(), QFile::encodeName(file).constData()) != 0) {
        ::unlink(temporary.constData());
        return false;
    }
    return true;
}

QString defaultTitleCacheFile() {
    QString base = qEnvironmentVariable("XDG_CACHE_HOME");
    // A relative XDG_CACHE_HOME is ignored as if unset.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.cache");
    return base + QStringLiteral("/melodeck/song-titles");
}

} // namespace player
