/*
 * Decides the song folder from the first command-line argument, ~/Karaoke and the demo folder, in
 * that order, returning at the first that serves. An argument that serves neither as a song folder
 * nor as a song leaves a message in problem, and the search goes on. holdsSongs stops at the first
 * match, and handOver tells a running player what was named.
 */
#include "SongFolderChoice.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace player {
namespace {

const QStringList kSongPatterns{QStringLiteral("*.kar"), QStringLiteral("*.mid")};

bool isSong(const QFileInfo& file) {
    const QString suffix = file.suffix().toLower();
    // A folder called "x.kar" is no song, and "A.KAR" is one, because the suffix is lowercased.
    return file.isFile() && (suffix == QLatin1String("kar") || suffix == QLatin1String("mid"));
}

} // namespace

// One song is enough to know: the first match ends the look, so a folder of thousands costs
// no more than a folder of one. A song that cannot be read says so when it is chosen.
bool holdsSongs(const QString& folder) {
    QDirIterator songs(folder, kSongPatterns, QDir::Files);
    return songs.hasNext();
}

QString SongFolderChoice::handOver() const {
    if (!song.isEmpty())
        return song;
    // A folder is handed over only when it came from the command line, never ~/Karaoke or the
    // demo.
    return named ? folder : QString();
}

QString demoFolder(const QString& programFolder) {
    // For a program folder "/usr/local/lib/melodeck" this gives "/usr/local/share/melodeck/demo"
    // once cleaned.
    const QString installed =
        QDir(programFolder).absoluteFilePath(QStringLiteral("../../share/melodeck/demo"));
    if (QFileInfo(installed).isDir())
        return QDir::cleanPath(installed);
    return programFolder;
}

SongFolderChoice chooseSongFolder(const QStringList& arguments, const QString& home,
                                  const QString& demoFolder) {
    SongFolderChoice choice;
    if (!arguments.isEmpty()) {
        const QFileInfo named(arguments.first());
        choice.named = true;
        if (named.isDir() && holdsSongs(named.absoluteFilePath())) {
            choice.folder = named.absoluteFilePath();
            return choice;
        }
        if (isSong(named)) {
            choice.folder = named.absolutePath();
            choice.song = named.absoluteFilePath();
            return choice;
        }
        // Reset so the folder chosen below is not taken as the one named, and handOver returns
        // nothing.
        choice.named = false;
        if (!named.exists())
            choice.problem = QStringLiteral("%1 does not exist.").arg(arguments.first());
        else if (named.isDir())
            choice.problem =
                QStringLiteral("%1 holds no songs (.kar or .mid files).").arg(arguments.first());
        else
            choice.problem =
                QStringLiteral("%1 is no song (a .kar or .mid file).").arg(arguments.first());
    }
    const QString karaoke = QDir(home).filePath(QStringLiteral("Karaoke"));
    // The empty check keeps an unknown home from becoming a relative "Karaoke" folder.
    if (!home.isEmpty() && holdsSongs(karaoke)) {
        choice.folder = QDir(karaoke).absolutePath();
        return choice;
    }
    // The demo folder is the last choice and is used whether it holds songs or not; run() then
    // reports the empty list.
    choice.folder = QDir(demoFolder).absolutePath();
    return choice;
}

} // namespace player
