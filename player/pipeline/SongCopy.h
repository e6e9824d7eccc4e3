#pragma once
#include <QString>
#include <optional>

namespace player {

// Copies the chosen song to "Input.sng" and "Input.bin" in the current folder, made afresh
// (mode 0600; a link or file planted under either name is replaced, never written
// through). The song must be a regular file; a link to it is followed. "Input.bin", which
// is played, is always the song's own bytes; "Input.sng", which the extractor reads, is
// the rewritten copy (lyricsource/LyricRewrite.h) when the extractor could not read the
// song's lyric otherwise. Returns the status text of a failure.
std::optional<QString> copySongToWorkingFiles(const QString& songPath);

} // namespace player
