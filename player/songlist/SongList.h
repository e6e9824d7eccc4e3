#pragma once
// Moving through the song list and the auto-play mode that decides what follows a song:
// 0 off, 1 repeat, 2 sequence, 3 random. The selected entry of the list is the current
// place in it.
#include "device/SequencerDevice.h"
#include "filelist/FileListBox.h"
#include "playback/Playback.h"
#include "random/RandomPick.h"
#include "state/AutoPlayLamps.h"
#include "state/PlayerState.h"
#include "widgets/FormTimer.h"
#include "widgets/TextBox.h"

#include <QLabel>
#include <QTimer>

namespace player {

class SongList {
public:
    // playback: what the Play face does, which plays the loaded song from its start, and
    // what tells the transport faces a song was closed.
    SongList(PlayerState& state, SequencerDevice& device, Playback& playback, FileListBox& FileList,
             TextBox& TxtPathName, FormTimer& Timer2, AutoPlayLamps& lamps, QLabel& LblVersion,
             UniformDraw draw);

    // The next auto-play mode, its lamp and its status text.
    void CmdAuto_Click();

    // Close the song and load the next or previous entry (wrapping round), not started.
    void NextSong();
    void PrevSong();

    // The entry the user chose in the list window. "Select" loads it (nothing more when it is
    // loaded already) and leaves it for Play; a double click or Return loads it and plays it
    // as soon as it is ready, or plays it again from its start when it is the song loaded
    // and does not play.
    void chooseSelected(bool playAtOnce);

    // At the end of a song in sequence or random mode: selects and loads the song that
    // follows. With a single song that is the same one. playAtOnce: it plays as soon as it
    // is loaded.
    void loadFollowingSong(bool playAtOnce = false);

    // A song the player refused (damaged): in sequence and random play, after the usual
    // pause with the reason on the status line, the next song is loaded and plays as soon
    // as it is ready. False when auto-play does not move on: it is off or repeats, or every
    // song of the list was refused in a row (a folder of damaged songs is not gone round
    // for ever).
    bool moveOnAfterRefusal();
    // A song was opened: the refusals in a row start again from none, and a song loaded to
    // be played at once (chosen so in the list, or following a refused one) starts.
    void songAccepted();

    // Milliseconds from the end of a song to the start of the next, in auto-play.
    static constexpr int kRestartDelay = 10000;

private:
    void step(int forward);
    void load(int index, bool playAtOnce = false);
    // Puts the selected entry into TxtPathName, or the reason its name cannot be opened on
    // the status line.
    void loadSelected(bool playAtOnce);

    PlayerState& state_;
    SequencerDevice& device_;
    Playback& playback_;
    FileListBox& FileList_;
    TextBox& TxtPathName_;
    FormTimer& Timer2_;
    AutoPlayLamps& lamps_;
    QLabel& LblVersion_;
    UniformDraw draw_;
    int refusedInARow_ = 0;
    QTimer moveOn_;
    QString refused_; // the path of the song refused, while the pause runs
    // The song to play once the loader accepts it; empty when none waits. A song chosen
    // meanwhile, or one that never loads, is not played by it.
    QString playWhenLoaded_;
    QTimer playSoon_;
};

} // namespace player
