#include "TimedSyllables.h"

#include "LyricCharset.h"
#include "SplitRecord.h"

namespace player {

std::vector<TimedSyllable> timedSyllables(const LyricFile& dat) {
    std::vector<TimedSyllable> syllables;
    PlayerState scratch; // a record is split as the lyric advance splits it
    for (size_t line = 0; line < dat.lineCount(); ++line) {
        scratch.RawRecord = dat.lineAt(line);
        ConvertStr(scratch.RawRecord, 0);
        SplitRecord(scratch);
        if (!scratch.NextSyllable.empty())
            syllables.push_back({line, scratch.NextTick, scratch.NextSyllable});
    }
    return syllables;
}

} // namespace player
