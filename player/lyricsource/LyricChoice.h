#pragma once
// Which of a song's text and lyric events are its lyric, and that lyric in the form the
// extractor reads: one text per syllable, a line begun by "/" and a page by "\".
#include "MidiReader.h"

#include <optional>
#include <string>
#include <vector>

namespace lyricsource {

struct Syllable {
    int64_t tick = 0;
    std::string bytes; // never holds CR or LF
};

struct SongLyric {
    std::vector<std::string> headers; // "@" texts (titles and tags), each once
    std::vector<Syllable> syllables;  // the first begins with "\"
};

// The lyric of the track named for it ("Words", "Lyric", "Lyrics", "Text") or holding "@"
// header texts, else of the track with the most syllables; of one kind of event only. No
// value when no track holds a syllable that reads as text.
std::optional<SongLyric> chooseLyric(const MidiSong& song);

} // namespace lyricsource
