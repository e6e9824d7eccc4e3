/*
 * Reads a lyric file whole through the player's text file table and keeps its lines shared. Each
 * copy moves its own line cursor over them and holds the table, so the file stays open while any
 * copy lives.
 */
#include "LyricFile.h"

#include <algorithm>

namespace player {

LyricFile LyricFile::read(const std::string& path) {
    auto files = std::make_shared<TextFileTable>();
    const int16_t number = files->openForInput(path);
    if (number == 0)
        return {};
    auto lines = std::make_shared<std::vector<std::string>>();
    while (!files->atEnd(number)) {
        auto line = files->readLine(number);
        // A failed read drops every line read so far, so the result is a file that is not open.
        if (!line)
            return {};
        lines->push_back(std::move(*line));
    }
    LyricFile file;
    file.lines_ = std::move(lines);
    file.held_ = std::move(files);
    return file;
}

std::optional<std::string> LyricFile::readLine() {
    if (atEnd())
        return std::nullopt;
    return (*lines_)[next_++];
}

bool LyricFile::rewind() {
    next_ = 0;
    return isOpen();
}

void LyricFile::seek(size_t line) {
    next_ = std::min(line, lineCount());
}

const std::string& LyricFile::lineAt(size_t line) const {
    static const std::string none;
    return line < lineCount() ? (*lines_)[line] : none;
}

} // namespace player
