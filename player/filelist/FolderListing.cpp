#include "FolderListing.h"

#include "FileOrder.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <dirent.h>
#include <memory>
#include <strings.h>
#include <sys/stat.h>

namespace player {
namespace {

struct DirCloser {
    void operator()(DIR* dir) const { closedir(dir); }
};

bool matches(const char* name, size_t length, const std::vector<QByteArray>& suffixes) {
    return std::any_of(suffixes.begin(), suffixes.end(), [&](const QByteArray& suffix) {
        const auto n = static_cast<size_t>(suffix.size());
        return length > n && strncasecmp(name + length - n, suffix.constData(), n) == 0;
    });
}

bool isFile(int folder, const dirent& entry) {
    if (entry.d_type == DT_REG)
        return true;
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return false;
    struct stat info {};
    return fstatat(folder, entry.d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
}

} // namespace

std::vector<FolderEntry> listFolder(const QString& folder, const QStringList& patterns) {
    std::vector<QByteArray> suffixes;
    for (const QString& pattern : patterns)
        suffixes.push_back(pattern.sliced(pattern.startsWith(u'*') ? 1 : 0).toUtf8());

    std::vector<FolderEntry> entries;
    const std::unique_ptr<DIR, DirCloser> dir(opendir(QFile::encodeName(folder).constData()));
    if (!dir)
        return entries;
    while (const dirent* entry = readdir(dir.get())) {
        const size_t length = std::strlen(entry->d_name);
        if (!matches(entry->d_name, length, suffixes) || !isFile(dirfd(dir.get()), *entry))
            continue;
        const QByteArray raw(entry->d_name, static_cast<qsizetype>(length));
        QString name = QFile::decodeName(raw);
        const bool usable = QFile::encodeName(name) == raw;
        entries.push_back({std::move(name), usable});
    }
    std::sort(entries.begin(), entries.end(), [](const FolderEntry& a, const FolderEntry& b) {
        return fileNameLess(a.name, b.name);
    });
    return entries;
}

} // namespace player
