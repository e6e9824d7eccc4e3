#pragma once
// The transport: play, pause and resume, stop; the device's state turned into the
// player's flags; and Timer2, which starts the loaded song after the pause between songs
// in auto-play.
#include "device/SequencerDevice.h"
#include "state/AutoPlayLamps.h"
#include "state/PlayerState.h"
#include "widgets/FormTimer.h"

#include <QLabel>
#include <QObject>
#include <functional>

namespace player {

class Playback : public QObject {
    Q_OBJECT
public:
    // RewindLyric: puts the lyric back to the start, True when the song may play.
    // restartPictureTimer: shows the chosen picture and re-arms the slideshow.
    Playback(PlayerState& state, SequencerDevice& device, FormTimer& Timer2, QLabel& LblVersion,
             AutoPlayLamps& lamps, std::function<int16_t()> RewindLyric,
             std::function<void()> restartPictureTimer);

    void PlaySong();
    void PauseResume();
    void StopSong();
    // The argument is ignored; device notices carry one.
    void UpdateDeviceState(int32_t ignored = 0);
    void PreparePlayback(int32_t ignored = 0);
    void MarkStopped(int32_t ignored = 0);
    // The song was closed, or it ended: nothing plays or waits paused, and the transport
    // faces say so at once. Every place that closes the device or ends a song goes through
    // here, so that Play is never left lit over a song that does not play.
    void markClosed();
    // Plays the open song on from a position, sixteenth notes, with the lyric where it is:
    // the song was opened again (transposed) and goes on as if nothing had happened.
    void playOnFrom(int32_t sixteenths);
    void Timer2_Timer();

    // Milliseconds between status ticks while a song plays.
    static constexpr int32_t kTickInterval = 100;

signals:
    // The flags IsPlaying, IsPaused and IsStopped were set from the device: the transport
    // faces follow them.
    void deviceStateUpdated();

private:
    void notOpened();

    PlayerState& state_;
    SequencerDevice& device_;
    FormTimer& Timer2_;
    QLabel& LblVersion_;
    AutoPlayLamps& lamps_;
    std::function<int16_t()> RewindLyric_;
    std::function<void()> restartPictureTimer_;
};

} // namespace player
