/*
 * On open, reads the tempo map from the song's bytes, turns the device's length in sixteenths into
 * milliseconds and shows it. Later positions are shown clamped to 0..length. An unreadable tempo
 * map takes the closed path, with empty labels and 0 ms.
 */
#include "SongTimeDisplay.h"

#include <algorithm>
#include <cmath>

namespace player {

SongTimeDisplay::SongTimeDisplay(QLabel& position, QLabel& length)
    : position_(position), length_(length) {}

QString SongTimeDisplay::minutesAndSeconds(double milliseconds) {
    // Rounds toward zero. 1999 ms gives 1 s and "0:01", and 3723000 ms gives 3723 s and "1:02:03".
    const auto seconds = static_cast<int64_t>(std::max(0.0, milliseconds) / 1000.0);
    const int64_t hours = seconds / 3600;
    const int64_t minutes = seconds / 60 % 60;
    const int64_t rest = seconds % 60;
    if (hours > 0)
        return QStringLiteral("%1:%2:%3")
            .arg(hours)
            .arg(minutes, 2, 10, QLatin1Char('0'))
            .arg(rest, 2, 10, QLatin1Char('0'));
    return QStringLiteral("%1:%2").arg(minutes).arg(rest, 2, 10, QLatin1Char('0'));
}

void SongTimeDisplay::songOpened(std::span<const unsigned char> song, int32_t lengthSixteenths) {
    tempo_ = lyricsource::TempoMap::read(song);
    if (!tempo_) {
        songClosed();
        return;
    }
    // The device's length is in sixteenth notes: a quarter of the division each.
    const int64_t endTick = static_cast<int64_t>(lengthSixteenths) * tempo_->division() / 4;
    lengthMs_ = tempo_->milliseconds(endTick);
    length_.setText(minutesAndSeconds(lengthMs_));
    showPosition(0);
}

void SongTimeDisplay::songClosed() {
    tempo_.reset();
    lengthMs_ = 0;
    position_.clear();
    length_.clear();
}

void SongTimeDisplay::showPosition(int64_t tick) {
    if (tempo_)
        position_.setText(minutesAndSeconds(milliseconds(tick)));
}

double SongTimeDisplay::milliseconds(int64_t tick) const {
    // The clamp keeps a shown position between 0 and the song's length.
    return tempo_ ? std::clamp(tempo_->milliseconds(tick), 0.0, lengthMs_) : 0.0;
}

} // namespace player
