/*
 * Refresh closes the open song, clears the title labels and the path box, reads the song list
 * again from its folder and repaints the lyric background. It then counts the songs again. With no
 * songs left it shows a critical message and powers the program off; otherwise the first entry is
 * selected.
 */
#include "FolderRefresh.h"

#include <algorithm>

namespace player {

FolderRefresh::FolderRefresh(PlayerState& state, SequencerDevice& device, Playback& playback,
                             Parts parts, std::function<void(const QString&)> critical,
                             std::function<void()> CmdOff_Click)
    : state_(state), device_(device), playback_(playback), parts_(parts),
      critical_(std::move(critical)), CmdOff_Click_(std::move(CmdOff_Click)) {}

void FolderRefresh::CmdRefresh_Click() {
    device_.close();
    playback_.markClosed();
    parts_.LblTitle.clear();
    // The cleared path makes the pipeline delete the working files and stop there.
    parts_.TxtPathName.setText(QString());
    parts_.FileList.refresh();
    parts_.Image1.repaintPicture();
    for (QLabel* title : parts_.LblTit)
        title->clear();
    // SongCount is 16 bits, so a list of 40000 files counts as 32767.
    state_.SongCount = static_cast<int16_t>(std::min(parts_.FileList.listCount(), 32767));
    if (state_.SongCount == 0) {
        critical_(QStringLiteral("No song to play. Program will stop now."));
        CmdOff_Click_();
        return;
    }
    parts_.FileList.setListIndex(0);
}

} // namespace player
