/*
 * Turns a wait and the time left into a dot count, one dot per started second.
 */
#include "LyricCountdown.h"

#include <cmath>

namespace player {

int countdownDots(double gap, double left) {
    if (gap <= kCountdownAfterGap || left <= 0 || left > kCountdownDots * 1000.0)
        return 0;
    return static_cast<int>(std::ceil(left / 1000.0));
}

} // namespace player
