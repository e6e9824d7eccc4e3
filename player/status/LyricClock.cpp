#include "LyricClock.h"

#include <algorithm>

namespace player {

void LyricClock::setOffset(int32_t milliseconds) {
    offset_ = std::clamp(milliseconds, -kLongestOffset, kLongestOffset);
}

SongTime LyricClock::inSixteenths(int64_t tick) const {
    const int64_t perSixteenth =
        state_.TicksPer16th > 0 ? state_.TicksPer16th : (tempo_ ? tempo_->division() / 4 : 0);
    return {perSixteenth > 0 ? static_cast<int32_t>(tick / perSixteenth) : 0, tick};
}

// An offset of real time is that much song time scaled by the tempo the song plays at.
SongTime LyricClock::at(int64_t heardTick) const {
    if (offset_ == 0 || !tempo_)
        return inSixteenths(heardTick);
    const double ms = tempo_->milliseconds(heardTick) - offset_ * device_.tempo();
    return inSixteenths(tempo_->tickAt(ms));
}

int32_t LyricClock::millisecondsUntil(int64_t tick) const {
    if (offset_ == 0 || !tempo_)
        return device_.millisecondsUntil(tick);
    const double heardMs = tempo_->milliseconds(tick) + offset_ * device_.tempo();
    if (heardMs < 0)
        return device_.millisecondsUntil(0) < 0 ? -1 : 0;
    // Rounded up, so the timer never fires before the tick is due and finds it unlit.
    const int64_t heardTick = tempo_->tickAt(heardMs) + 1;
    return device_.millisecondsUntil(heardTick);
}

} // namespace player
