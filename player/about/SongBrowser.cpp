/*
 * CmdBrowse_Click hides the main panel and asks the chooser for a song, starting from the last
 * browse folder or else the song folder. It restores the working folder whatever the outcome. A
 * chosen path that is still a file moves the song folder and its list there, selects the song and
 * fills the path box. BrowseOpen is cleared on every return.
 */
#include "SongBrowser.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace player {

void followSongFolder(PlayerState& state, FileListBox& songs, const QString& folder,
                      const QString& songName) {
    // The two are compared as absolute paths, so the same folder spelt another way does not reread
    // the list.
    if (QDir(folder).absolutePath() != QDir(state.SongFolder).absolutePath()) {
        state.SongFolder = QDir(folder).absolutePath();
        songs.setFolder(state.SongFolder);
        songs.refresh();
        // The count is capped to fit int16_t: 40000 songs are stored as 32767.
        state.SongCount = static_cast<int16_t>(std::min(songs.listCount(), 32767));
    }
    // A name that is not listed leaves the selection as it was.
    const auto listed = songs.findItems(songName, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!listed.isEmpty())
        songs.setListIndex(songs.row(listed.first()));
}

SongBrowser::SongBrowser(PlayerState& state, QWidget& FrmMain, TextBox& TxtPathName,
                         FileListBox& songs, SongChooser& chooser)
    : state_(state), FrmMain_(FrmMain), TxtPathName_(TxtPathName), songs_(songs),
      chooser_(chooser) {}

void SongBrowser::backToWorkFolder() {
    QDir::setCurrent(state_.WorkFolder);
}

void SongBrowser::CmdBrowse_Click() {
    FrmMain_.hide();
    state_.BrowseOpen = True;
    const QString start = state_.BrowseFolder.isEmpty() ? state_.SongFolder : state_.BrowseFolder;
    const SongChoice choice = chooser_.chooseSong(start);

    if (choice.outcome == SongChoice::Outcome::Cancelled) {
        backToWorkFolder();
        FrmMain_.show();
        state_.BrowseOpen = False;
        return;
    }
    if (choice.outcome == SongChoice::Outcome::NoName) {
        // The panel stays away; a double click on the lyric screen brings it back.
        backToWorkFolder();
        state_.BrowseOpen = False;
        return;
    }

    const QString& path = choice.path;
    const QString name = QFileInfo(path).fileName();
    // The folder part keeps its trailing separator: "/m/a.kar" has 8 characters and its name 5, so
    // "/m/" is stored. A bare name gives an empty folder, and the next dialog then starts at the
    // song folder.
    const qsizetype folderLength = path.size() - name.size();
    state_.BrowseFolder = folderLength > 0 ? path.left(folderLength) : QString();
    FrmMain_.show();
    FrmMain_.repaint();
    backToWorkFolder();

    // The file may have gone while the dialog was closing: then nothing is loaded.
    if (!QFileInfo(path).isFile()) {
        FrmMain_.show();
        state_.BrowseOpen = False;
        return;
    }
    const QFileInfo song(path);
    followSongFolder(state_, songs_, song.absolutePath(), song.fileName());
    TxtPathName_.setText(path);
    state_.BrowseOpen = False;
}

} // namespace player
