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
    // playWhenLoaded: the song about to be chosen plays once it is loaded; playNow: the
    // loaded song plays (from its start when it was not playing).
    SongHandOver(PlayerState& state, Parts parts, std::function<void()> playWhenLoaded,
                 std::function<void()> playNow);

    // path: a song or folder, absolute; empty for the panel alone.
    void take(const QString& path);

private:
    void takeSong(const QString& path);
    void takeFolder(const QString& folder);
    void comeToTheFront();

    PlayerState& state_;
    Parts parts_;
    std::function<void()> playWhenLoaded_;
    std::function<void()> playNow_;
};

} // namespace player
