#pragma once
// A song's lyric as text: its title lines and its lines of syllables, each syllable with
// the time it is sung in milliseconds from the start of the song (tempo changes applied).
#include <QString>
#include <cstdint>
#include <vector>

namespace lyricexport {

struct TimedSyllable {
    QString text; // without the extractor's line mark
    int64_t ms = 0;
};

struct LyricLine {
    bool opensPage = false; // begun by "\" rather than "/"
    std::vector<TimedSyllable> syllables;
};

struct ExportedLyric {
    QString encoding; // what the lyric's bytes were read as, by name (see EncodingNames.h)
    std::vector<QString> titles;
    std::vector<LyricLine> lines;
};

} // namespace lyricexport
