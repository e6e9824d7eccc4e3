#pragma once
// The player's start, in its fixed order: songs present, a single instance, the windows
// and screen sizes, the first song handed to the loading pipeline, pictures present, the
// panel painted and shown. The steps that need the windows are the host's.
#include "RunningPlayer.h"
#include "filelist/FileListBox.h"
#include "state/PlayerState.h"
#include "widgets/TextBox.h"

#include <InstanceLock.h>
#include <QString>
#include <memory>

namespace player {

class StartupHost {
public:
    virtual ~StartupHost() = default;
    // A message box with the critical icon, then the program ends at once.
    virtual void fatal(const QString& text) = 0;
    // Another instance runs and took what this start was asked for: the program ends at
    // once, without a word.
    virtual void endSilently() = 0;
    // A later start handed this running player a song or folder (absolute), or nothing
    // when only the panel is wanted in front.
    virtual void anotherStartAsks(const QString& path) = 0;
    // The lyric window and the about box shown, the screen measured, the lyric screen
    // sized and its font set: the panel's load work after the instance check.
    virtual void showWindowsAndMeasure() = 0;
    virtual void PaintPanel() = 0;
    virtual void showPanel() = 0;
};

class StartOrder {
public:
    StartOrder(PlayerState& state, FileListBox& songs, FileListBox& pictures, TextBox& TxtPathName,
               StartupHost& host);

    // The song folder, demo folder and working folder must be set. False when the start
    // ended the program.
    bool run();
    // The file name of the song to load first; the list's first when it is not listed.
    void setFirstSong(const QString& fileName) { firstSong_ = fileName; }
    // What a player already running is handed when this start finds it: the song or folder
    // named on the command line, or nothing.
    void setHandOver(const QString& path) { handOver_ = path; }
    // The instance lock, when the program took it itself before anything else (see
    // handOverToRunningPlayer); the start then holds it.
    void setInstanceLock(std::unique_ptr<platform::InstanceLock> lock) {
        instance_ = std::move(lock);
    }

private:
    PlayerState& state_;
    FileListBox& songs_;
    FileListBox& pictures_;
    QString firstSong_;
    QString handOver_;
    TextBox& TxtPathName_;
    StartupHost& host_;
    // Held for the life of the player: it is what a second start finds.
    std::unique_ptr<platform::InstanceLock> instance_;
    RunningPlayerListener listener_;
};

} // namespace player
