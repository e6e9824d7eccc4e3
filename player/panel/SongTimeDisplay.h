#pragma once
// The song's position and length as m:ss, either side of the progress bar, in song time
// as it is heard (the tempo changes of the song applied).
#include "lyricsource/TempoMap.h"

#include <QLabel>
#include <cstdint>
#include <optional>
#include <span>

namespace player {

class SongTimeDisplay {
public:
    SongTimeDisplay(QLabel& position, QLabel& length);

    // song: the bytes the device plays; lengthSixteenths: its length as the device reads it.
    // A song whose tempo map cannot be read shows no times.
    void songOpened(std::span<const unsigned char> song, int32_t lengthSixteenths);
    // No song: both sides empty.
    void songClosed();
    // tick: the song's tick being heard.
    void showPosition(int64_t tick);

    // Song time at a tick and the song's length, in milliseconds; 0 without a song. For
    // whoever else tells the time, such as a remote control.
    double milliseconds(int64_t tick) const;
    double lengthMilliseconds() const { return lengthMs_; }

    // "0:05", "3:07", "1:02:03": minutes and seconds (hours once there are any), cut
    // toward zero; negative times show as 0:00.
    static QString minutesAndSeconds(double milliseconds);

private:
    QLabel& position_;
    QLabel& length_;
    std::optional<lyricsource::TempoMap> tempo_;
    double lengthMs_ = 0;
};

} // namespace player
