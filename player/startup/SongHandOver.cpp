#include "SongHandOver.h"

#include "SongFolderChoice.h"
#include "about/SongBrowser.h"

#include <QDir>
#include <QFileInfo>

namespace player {

SongHandOver::SongHandOver(PlayerState& state, Parts parts, std::function<void()> playWhenLoaded,
                           std::function<void()> playNow)
    : state_(state), parts_(parts), playWhenLoaded_(std::move(playWhenLoaded)),
      playNow_(std::move(playNow)) {}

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
    // A song of the list goes by its bare name, as when it is picked there.
    const bool listed = parts_.songs.fileName() == song.fileName() &&
                        QDir(state_.SongFolder) == QDir(song.absolutePath());
    const QString choice = listed ? song.fileName() : song.absoluteFilePath();
    if (parts_.TxtPathName.text() == choice) {
        playNow_();
        return;
    }
    playWhenLoaded_();
    parts_.TxtPathName.setText(choice);
}

void SongHandOver::takeFolder(const QString& folder) {
    if (!holdsSongs(folder)) {
        parts_.LblVersion.setText(
            QStringLiteral("No .kar/.mid songs in %1.").arg(QDir(folder).dirName()));
        return;
    }
    followSongFolder(state_, parts_.songs, folder);
    parts_.songs.setListIndex(0);
    parts_.TxtPathName.setText(parts_.songs.fileName());
}

void SongHandOver::comeToTheFront() {
    parts_.FrmLyric.show();
    parts_.FrmLyric.raise();
    parts_.FrmMain.show();
    parts_.FrmMain.raise();
    parts_.FrmMain.activateWindow();
}

} // namespace player
