#pragma once
// The exported lyric as enhanced LRC or as JSON, both UTF-8.
#include "ExportedLyric.h"

#include <QByteArray>

namespace lyricexport {

// "[ti:...]", "[ar:...]" and "[by:...]" for the title lines, then one line per lyric line:
// "[mm:ss.xx]<mm:ss.xx>Hel<mm:ss.xx>lo", the line's time being its first syllable's.
// Hundredths are cut, never rounded up, so no word is shown as sung before its time.
QByteArray toLrc(const ExportedLyric& lyric);

// {"titles": [...], "lines": [{"page": bool, "ms": first syllable's,
//   "syllables": [{"text": ..., "ms": ...}]}]}
QByteArray toJson(const ExportedLyric& lyric);

} // namespace lyricexport
