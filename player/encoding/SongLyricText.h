#pragma once
// A song's lyric lines as text: the encoding judged from all of them together (or the one
// the user chose for the song), and each line decoded with it.
#include <string>
#include <string_view>
#include <vector>

namespace encoding {

struct SongLyricText {
    std::string encoding;           // see EncodingNames.h
    std::vector<std::string> lines; // UTF-8, one per line given
};

// lines: the song's lyric bytes, already undone from the lyric files' ring encoding.
// chosen: the user's encoding for the song, empty to detect it.
SongLyricText decodeSongLyric(const std::vector<std::string>& lines, std::string_view chosen = {});

} // namespace encoding
