#include "SongHandOver.h"

#include "SongFolderChoice.h"
#include "about/SongBrowser.h"

#include <QDir>
#include <QFileInfo>

namespace player {

SongHandOver::SongHandOver(PlayerState& state, Parts parts,
                           std::function<void(bool)> chooseSelected)
    : state_(state), parts_(parts), chooseSelected_(std::move(chooseSelected)) {}

void SongHandOver::take(const QString& path) {
    // The open dialog is up: it has the user's attention, and its choice must win.
    if (state_.BrowseOpen == False && !path.isEmpty()) {
        if (QFileInfo(path).isDir())
            takeFolder(path);
        else
            takeSong(path);
    }
    comeToTheFront();
}

void SongHandOver::takeSong(const QString& path) {
    const QFileInfo song(path);
    if (!song.isFile()) {
        parts_.LblVersion.setText(QStringLiteral("%1 not found.").arg(song.fileName()));
        return;
    }
    followSongFolder(state_, parts_.songs, song.absolutePath(), song.fileName());
    // Played as a double click in the list plays it: loaded first, or again from its start.
    if (parts_.songs.fileName() == song.fileName())
        chooseSelected_(true);
    else
        parts_.TxtPathName.setText(song.absoluteFilePath());
}

void SongHandOver::takeFolder(const QString& folder) {
    if (!holdsSongs(folder)) {
        parts_.LblVersion.setText(
            QStringLiteral("No .kar/.mid songs in %1.").arg(QDir(folder).dirName()));
        return;
    }
    followSongFolder(state_, parts_.songs, folder);
    parts_.songs.setListIndex(0);
    chooseSelected_(false);
}

void SongHandOver::comeToTheFront() {
    parts_.FrmLyric.show();
    parts_.FrmLyric.raise();
    parts_.FrmMain.show();
    parts_.FrmMain.raise();
    parts_.FrmMain.activateWindow();
}

} // namespace player
