#pragma once
// What the singer hears of the melody line: as written, everything but it (to sing it
// themselves), or it alone (to learn the tune).
namespace player {

enum class MelodyGuide { Normal, Muted, Solo };

} // namespace player
