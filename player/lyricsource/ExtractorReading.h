#pragma once
// What the extractor makes of a song, foreseen without running it: it reads only format 1
// songs, walks the first two tracks loosely and stops at the first byte of the third that
// is no event form it knows. The rule here follows it byte for byte, because a song it
// reads with its lyric must reach it untouched.
#include <span>

namespace lyricsource {

// True when the extractor would finish the song and write at least one lyric line (a meta
// event of the third track whose first data byte is "/" or "\").
bool extractorFindsLyric(std::span<const unsigned char> song);

} // namespace lyricsource
