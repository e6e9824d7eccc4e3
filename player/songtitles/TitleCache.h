#pragma once
// The song titles kept between runs, so a large folder is read once: one small text file
// of entries keyed by the song's path, size and modification time. A file that is damaged
// or of another version is ignored as a whole (it is written anew); writing replaces it at
// once (a new file renamed over it), readable by its owner only.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <string>
#include <vector>

namespace player {

struct CachedTitles {
    qint64 size = 0;
    qint64 modified = 0; // nanoseconds since the epoch
    std::vector<std::string> titles;
};

// Keyed by the song's path as the file system spells it.
using TitleCache = QHash<QByteArray, CachedTitles>;

// Empty when the file is missing, damaged or of another version.
TitleCache loadTitleCache(const QString& file);
// False when the folder or the file cannot be written; the old file is then left as it was.
bool saveTitleCache(const QString& file, const TitleCache& cache);

// $XDG_CACHE_HOME/melodeck/song-titles, with ~/.cache where that variable is unset or not
// an absolute path.
QString defaultTitleCacheFile();

} // namespace player
