#pragma once
// What the running player does with a later start's request: its panel comes to the front
// (the lyric screen behind it), and a song named there plays, its folder becoming the song
// folder as with the open dialog; a folder named becomes the song folder with its first
// song loaded.
#include "filelist/FileListBox.h"
#include "state/PlayerState.h"
#include "widgets/TextBox.h"

#include <QLabel>
#include <QWidget>
#include <functional>

namespace player {

class SongHandOver {
public:
    struct Parts {
        QWidget& FrmMain;
        QWidget& FrmLyric;
        FileListBox& songs;
        TextBox& TxtPathName;
        QLabel& LblVersion;
    };
    // chooseSelected: what choosing the list's selected entry does in the song list window,
    // playAtOnce as a double click (loaded and played), or not as "Select" (loaded only).
    SongHandOver(PlayerState& state, Parts parts, std::function<void(bool)> chooseSelected);

    // path: a song or folder, absolute; empty for the panel alone.
    void take(const QString& path);

private:
    void takeSong(const QString& path);
    void takeFolder(const QString& folder);
    void comeToTheFront();

    PlayerState& state_;
    Parts parts_;
    std::function<void(bool)> chooseSelected_;
};

} // namespace player
