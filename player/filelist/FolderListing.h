#pragma once
// The files of one folder whose names end in one of a set of extensions, read with one
// pass over the folder: no call per file, except for the links and the entries whose kind
// the file system does not tell, which are looked at to keep only files.
#include <QString>
#include <QStringList>
#include <vector>

namespace player {

struct FolderEntry {
    QString name;
    // False when the name on disk is not valid UTF-8: it is shown with replacement
    // characters, and that text names no file.
    bool nameUsable = true;
};

// Patterns are "*.<extension>", matched without regard to letter case. The entries come
// in fileNameLess order; a folder that cannot be read lists nothing.
std::vector<FolderEntry> listFolder(const QString& folder, const QStringList& patterns);

} // namespace player
