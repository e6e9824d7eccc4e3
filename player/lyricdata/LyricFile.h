#pragma once
// One of the extractor's lyric files, read whole when the song loads and kept in memory
// for as long as the song is loaded; a reader moves over its lines as over an open file.
// Nothing reads the disk while the song plays, and any line can be reached at once, which
// is what jumping within a song needs. The file itself stays open as long as the song is
// loaded, as the loader always kept it: whoever looks at the player sees the song in use.
// Copies share the lines and the open file, and keep their own place.
#include "state/TextFileTable.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace player {

class LyricFile {
public:
    // Not open: reads nothing and is at its end.
    LyricFile() = default;

    // Every line of the file, as the player's text files split them (a line ends at LF, a
    // CR before it belongs to the line end). Not open when it cannot be read, is a symbolic
    // link or is not a regular file.
    static LyricFile read(const std::string& path);

    bool isOpen() const { return lines_ != nullptr; }
    void close() { *this = LyricFile(); }

    // The next line; no value at the end or when not open.
    std::optional<std::string> readLine();
    bool atEnd() const { return !lines_ || next_ >= lines_->size(); }
    // False when not open.
    bool rewind();

    // The place as a line number from 0, and a move to one (clamped to the end).
    size_t tell() const { return next_; }
    void seek(size_t line);
    size_t lineCount() const { return lines_ ? lines_->size() : 0; }
    // The line at a number, without moving; empty past the end.
    const std::string& lineAt(size_t line) const;

private:
    std::shared_ptr<const std::vector<std::string>> lines_;
    std::shared_ptr<TextFileTable> held_;
    size_t next_ = 0;
};

} // namespace player
