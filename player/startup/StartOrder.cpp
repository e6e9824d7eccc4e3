/*
 * Runs the start in a fixed order. It loads the song list and ends if it is empty, checks the
 * instance lock and hands over to a running player, then clears leftovers and listens for later
 * starts. After that it shows the windows, picks the first song and looks for pictures. The host
 * does the window work and ends the program.
 */
#include "StartOrder.h"

#include "StartupTexts.h"

#include <QDir>
#include <RuntimeDir.h>
#include <StaleSessionFiles.h>
#include <WorkFolder.h>

namespace player {

StartOrder::StartOrder(PlayerState& state, FileListBox& songs, FileListBox& pictures,
                       TextBox& TxtPathName, StartupHost& host)
    : state_(state), songs_(songs), pictures_(pictures), TxtPathName_(TxtPathName), host_(host) {}

bool StartOrder::run() {
    QDir::setCurrent(state_.WorkFolder);
    songs_.setFolder(state_.SongFolder);
    songs_.refresh();
    state_.SongCount = static_cast<int16_t>(std::min(songs_.listCount(), 32767));
    if (state_.SongCount <= 0) {
        host_.fatal(noSongsText(state_.SongFolder));
        return false;
    }

    state_.PictureInterval = 25000;
    state_.PictureLead = 4;
    // The lock may already come from setInstanceLock; it is made here only when none was given.
    if (!instance_)
        instance_ = std::make_unique<platform::InstanceLock>("melodeck");
    if (instance_->previousInstance()) {
        // A player that took the request ends this start silently; one that never answered gets a
        // critical message.
        if (handOverToRunningPlayer(handOver_))
            host_.endSilently();
        else
            host_.fatal(runningPlayerSilentText());
        return false;
    }
    const auto runtime = platform::runtimeDir();
    // Only the one player of this user may clear what a killed one left.
    if (runtime) {
        platform::removeStaleSessionFiles(*runtime);
        QObject::connect(&listener_, &RunningPlayerListener::asked,
                         [this](const QString& path) { host_.anotherStartAsks(path); });
        listener_.listen(runningPlayerSocket(QString::fromStdString(*runtime)));
    }
    platform::clearFolder(state_.WorkFolder.toStdString());
    host_.showWindowsAndMeasure();
    // Index 3 selects 26 as the starting font size.
    state_.FontSizes = {20, 22, 24, 26, 28, 0};
    state_.FontSizeIndex = 3;
    state_.AutoLyricResize = True;
    state_.PictureMode = True;

    const auto named = songs_.findItems(firstSong_, Qt::MatchExactly | Qt::MatchCaseSensitive);
    // An exact, case-sensitive match on the file name. When the first song is not listed, row 0 is
    // used.
    songs_.setListIndex(named.isEmpty() ? 0 : songs_.row(named.first()));
    TxtPathName_.setText(songs_.fileName());

    state_.PicturesAvailable = False;
    state_.PictureChangeDue = False;
    // The song folder's own pictures, else the demo's; with fewer than two anywhere there
    // is no slideshow and the built-in background stays.
    for (const QString& folder : {state_.SongFolder, state_.DemoFolder}) {
        pictures_.setFolder(folder);
        pictures_.refresh();
        if (pictures_.listCount() >= 2)
            break;
    }
    // Checked again because the loop can end without a break.
    if (pictures_.listCount() >= 2) {
        pictures_.setListIndex(0);
        state_.PicturesAvailable = True;
    }

    host_.PaintPanel();
    host_.showPanel();
    return true;
}

} // namespace player
