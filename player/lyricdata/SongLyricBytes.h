#pragma once
// All the lyric bytes of the extracted song, from the lyric files of the current folder:
// what the song's encoding is judged from.
#include <string>

namespace player {

// The titles of "Input.tit", the lines of "Input.str" and the syllables of "Input.dat",
// each undone from the files' ring encoding, one per line. Missing files add nothing.
std::string readSongLyricBytes();

} // namespace player
