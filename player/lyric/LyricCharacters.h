#pragma once
// Lyric text as the characters it is drawn as: whole user-perceived characters (a base
// letter with its combining marks, a Thai consonant with its vowel and tone marks), so
// that a letter is measured and lit as one.
#include "LyricDecoding.h"

#include <QString>
#include <QStringList>
#include <string_view>

namespace player {

// Whether the character is a line marker, "/" or "\": markers are drawn as nothing.
bool isLyricMarker(const QString& character);

// The grapheme clusters of the text, in order.
QStringList graphemes(const QString& text);

// The characters the bytes show, in order, decoded as the lyric font expects.
QStringList lyricCharacters(std::string_view bytes, const LyricDecoding& decoding = {});

// The text of the bytes without their markers: what is measured and what is seen.
QString visibleLyricText(std::string_view bytes, const LyricDecoding& decoding = {});

// How many code units at the start of after continue the last character of before (a
// tone mark sung with the syllable after its letter's): they belong to that character.
qsizetype continuationLength(const QString& before, const QString& after);

} // namespace player
