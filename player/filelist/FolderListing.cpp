/*
 * Reads a folder with one opendir/readdir pass, keeps the regular files whose names end in a
 * pattern's suffix, and returns them in fileNameLess order. Sorting compares each name's
 * precomputed fileSortKey first and calls fileNameLess only when two keys are equal.
 */
#include "FolderListing.h"

#include "FileOrder.h"

#include <QFile>
#include <QUtf8StringView>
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
        // Requiring length > n means a name that is only the suffix, such as ".kar", does not
        // match.
        return length > n && strncasecmp(name + length - n, suffix.constData(), n) == 0;
    });
}

bool isFile(int folder, const dirent& entry) {
    if (entry.d_type == DT_REG)
        return true;
    // Directories, devices and other known kinds are rejected without a system call. Links and
    // entries of unknown kind need fstatat.
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return false;
    struct stat info {};
    // Flags 0 follow a link, so a link to a regular file is kept and a dangling link is not.
    return fstatat(folder, entry.d_name, &info, 0) == 0 && S_ISREG(info.st_mode);
}

} // namespace

std::vector<FolderEntry> listFolder(const QString& folder, const QStringList& patterns) {
    std::vector<QByteArray> suffixes;
    for (const QString& pattern : patterns)
        suffixes.push_back(pattern.sliced(pattern.startsWith(u'*') ? 1 : 0).toUtf8());

    std::vector<FolderEntry> entries;
    // The unique_ptr closes the folder on every return path.
    const std::unique_ptr<DIR, DirCloser> dir(opendir(QFile::encodeName(folder).constData()));
    if (!dir)
        return entries;
    while (const dirent* entry = readdir(dir.get())) {
        const size_t length = std::strlen(entry->d_name);
        if (!matches(entry->d_name, length, suffixes) || !isFile(dirfd(dir.get()), *entry))
            continue;
        const QUtf8StringView raw(entry->d_name, static_cast<qsizetype>(length));
        // Validity is checked on the raw bytes, because the decoded name would hide invalid UTF-8
        // behind replacement characters.
        entries.push_back({QFile::decodeName(entry->d_name), raw.isValidUtf8()});
    }
    // Thousands of names: each gets its key once.
    std::vector<std::pair<QString, size_t>> keys;
    keys.reserve(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        keys.emplace_back(fileSortKey(entries[i].name), i);
    std::sort(keys.begin(), keys.end(), [&](const auto& a, const auto& b) {
        if (a.first != b.first)
            return a.first < b.first;
        // Equal keys happen for names differing only in case or leading zeros, such as "a1" and
        // "A01". fileNameLess gives these a fixed order.
        return fileNameLess(entries[a.second].name, entries[b.second].name);
    });
    std::vector<FolderEntry> sorted;
    sorted.reserve(entries.size());
    for (const auto& key : keys)
        sorted.push_back(std::move(entries[key.second]));
    return sorted;
}

} // namespace player
