#include "MainLoop.h"

#include "device/DeviceMode.h"
#include "state/AutoPlayOff.h"

namespace player {
namespace {

constexpr int32_t kLongestShown = 32000; // the position displays' range

} // namespace

MainLoop::MainLoop(PlayerState& state, SequencerDevice& device, const LyricClock& clock,
                   Parts parts, AutoPlayLamps& lamps, Playback& playback, SongList& songList,
                   LyricAdvance& lyric)
    : state_(state), device_(device), clock_(clock), parts_(parts), lamps_(lamps),
      playback_(playback), songList_(songList), lyric_(lyric),
      syllables_(state, device, clock, lyric) {}

void MainLoop::StatusTick() {
    if (device_.error() != 0) {
        deviceError();
        return;
    }
    const int32_t mode = device_.mode();
    if (mode == ModeSeeking)
        return;
    const int32_t position = device_.position();
    // A device may hold a song that played to its end as paused rather than stopped.
    if (mode == ModePaused && position < state_.SongLength)
        return;
    if (mode == ModePaused || mode == ModeStopped) {
        endOfSong();
        return;
    }

    state_.IsPlaying = True;
    state_.IsStopped = False;
    if (position <= kLongestShown) {
        parts_.HScroll1.setValue(position);
        parts_.ProgressBar1.setValue(position);
    }
    // The position read above is the rendered one, which runs ahead of the speakers by
    // the sound output's buffer; the lyric and the time shown take the time of what is heard.
    const SongTime heard = device_.audibleTime();
    parts_.times.showPosition(heard.tick);
    lyric_.AdvanceLyric(clock_.at(heard.tick));
    syllables_.aim();
}

void MainLoop::songMoved(SongTime to) {
    if (to.sixteenths <= kLongestShown) {
        parts_.HScroll1.setValue(to.sixteenths);
        parts_.ProgressBar1.setValue(to.sixteenths);
    }
    parts_.times.showPosition(to.tick);
    syllables_.aim();
}

void MainLoop::deviceError() {
    device_.setTickInterval(0);
    syllables_.stop();
    parts_.LblVersion.setText(QStringLiteral("MCI device error."));
    AutoPlayOff(state_, lamps_);
    device_.stop();
    playback_.UpdateDeviceState(0);
    parts_.FrmMain.show();
}

void MainLoop::endOfSong() {
    device_.setTickInterval(0);
    syllables_.stop();
    playback_.markClosed();
    state_.PictureChangeDue = False;
    // The song is back at its start, which is where the next Play begins.
    parts_.HScroll1.setValue(0);
    parts_.ProgressBar1.setValue(0);
    parts_.times.showPosition(0);
    parts_.Image1.repaintPicture();

    switch (state_.AutoMode) {
    case 0:
        showTitles();
        parts_.FrmMain.show();
        parts_.Timer2.setInterval(0);
        parts_.Timer2.setEnabled(false);
        break;
    case 1:
        showTitles();
        armRestart();
        break;
    case 2:
    case 3:
        songList_.loadFollowingSong();
        armRestart();
        break;
    default:
        break;
    }
}

void MainLoop::showTitles() {
    for (QLabel* title : parts_.LblTit)
        title->show();
    state_.TitlesVisible = True;
}

void MainLoop::armRestart() {
    parts_.Timer2.setInterval(SongList::kRestartDelay);
    parts_.Timer2.setEnabled(true);
}

} // namespace player
