/*
 * Fills the player's state with the next usable line from the loaded lyric files, each passed
 * through ConvertStr. From the records file that is the next non-empty record; from the lines file
 * it is the next line that begins with "/" or "\".
 */
#include "LyricReading.h"

#include "LyricCharset.h"

namespace player {
namespace {

bool beginsLyricLine(const std::string& line) {
    return !line.empty() && (line.front() == '/' || line.front() == '\\');
}

} // namespace

bool LyricDataAtEnd(PlayerState& state) {
    return state.HasLyric == False || state.DatFile.atEnd();
}

bool ReadNextRecord(PlayerState& state) {
    state.RawRecord.clear();
    if (!state.DatFile.isOpen())
        return false;
    // Empty lines are skipped. At the end the record stays empty and the result is still true, so
    // callers must test RawRecord as well.
    while (state.RawRecord.empty() && !state.DatFile.atEnd()) {
        auto line = state.DatFile.readLine();
        if (!line)
            return false;
        ConvertStr(*line, 0);
        state.RawRecord = std::move(*line);
    }
    return true;
}

bool ReadNextLyricLine(PlayerState& state) {
    state.NextLine.clear();
    if (!state.StrFile.isOpen())
        return false;
    while (!beginsLyricLine(state.NextLine) && !state.StrFile.atEnd()) {
        auto line = state.StrFile.readLine();
        if (!line)
            return false;
        ConvertStr(*line, 0);
        state.NextLine = std::move(*line);
    }
    return true;
}

} // namespace player
