#pragma once
// The lyric of one song, read the way the player reads it: the song copied to the working
// files (rewritten for the extractor where needed), the real extractor run on them in a
// private working folder, the extractor's files read with the player's own readers.
#include "ExportedLyric.h"

#include <QString>
#include <variant>

namespace lyricexport {

// The lyric, or a one-line reason it cannot be had. programFolder holds textpull.
std::variant<ExportedLyric, QString> exportLyric(const QString& songPath,
                                                 const QString& programFolder);

} // namespace lyricexport
