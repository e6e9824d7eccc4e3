#pragma once
// A song's lyric as plain text for a remote's lyric view, from the lyric lines file.
#include <QString>
#include <string_view>

namespace player {

// The lyric lines file holds lines of encoded lyric bytes, each begun by "/" (a new line)
// or "\" (a new verse). The text has one line per lyric line, a blank line before each
// verse but the first, and the marks left out; the bytes read in the song's encoding.
QString lyricPlainText(std::string_view encodedLines, std::string_view encoding);

} // namespace player
