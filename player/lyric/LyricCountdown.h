#pragma once
// The dots that count a singer in after a long wait: before the first line of a verse,
// one dot a second over its last seconds.

namespace player {

// Milliseconds of song time as heard. A wait longer than this before a line start earns a
// countdown.
constexpr double kCountdownAfterGap = 8000;
constexpr int kCountdownDots = 4;

// How many dots stand while `left` milliseconds remain before a line whose first syllable
// comes `gap` milliseconds after the syllable before it: 4 in the last four seconds, one
// fewer each second, none once the syllable is due or when the wait was short.
int countdownDots(double gap, double left);

} // namespace player
