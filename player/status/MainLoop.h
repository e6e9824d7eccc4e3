#pragma once
// The player's main loop, run at every status tick of the device while a song plays: it
// catches a device error, ends the song and applies the auto-play mode, or moves the
// position displays and the lyric on. The lyric follows the song time being heard, and
// between ticks the syllable timer lights each syllable as it is heard.
#include "LyricClock.h"
#include "device/SequencerDevice.h"
#include "lyric/LyricAdvance.h"
#include "lyric/LyricCanvas.h"
#include "panel/SongTimeDisplay.h"
#include "playback/Playback.h"
#include "songlist/SongList.h"
#include "state/AutoPlayLamps.h"
#include "state/PlayerState.h"
#include "status/SyllableTimer.h"
#include "widgets/FormTimer.h"

#include <QLabel>
#include <QProgressBar>
#include <QScrollBar>
#include <array>

namespace player {

class MainLoop {
public:
    struct Parts {
        QScrollBar& HScroll1;
        QProgressBar& ProgressBar1;
        QLabel& LblVersion;
        FormTimer& Timer2;
        QWidget& FrmMain;
        LyricCanvas& Image1; // the lyric screen's background
        std::array<QLabel*, 3> LblTit;
        SongTimeDisplay& times; // the position as m:ss beside the bar
    };

    MainLoop(PlayerState& state, SequencerDevice& device, const LyricClock& clock, Parts parts,
             AutoPlayLamps& lamps, Playback& playback, SongList& songList, LyricAdvance& lyric);

    void StatusTick();
    // The song was moved to `to`: the position shown and the syllable timer follow at once.
    void songMoved(SongTime to);

private:
    void deviceError();
    void endOfSong();
    void showTitles();
    void armRestart();

    PlayerState& state_;
    SequencerDevice& device_;
    const LyricClock& clock_;
    Parts parts_;
    AutoPlayLamps& lamps_;
    Playback& playback_;
    SongList& songList_;
    LyricAdvance& lyric_;
    SyllableTimer syllables_;
};

} // namespace player
