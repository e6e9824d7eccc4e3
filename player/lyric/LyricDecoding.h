#pragma once
// How the lyric's bytes become the text that is drawn.
#include <QFont>
#include <QString>
#include <string>
#include <string_view>

namespace player {

struct LyricDecoding {
    // The song's encoding (encoding/EncodingNames.h); empty before a song is known.
    std::string encoding;
    // Drawn through a legacy lyric font, one made for one 8-bit Vietnamese encoding: each
    // byte is the glyph at its Windows-1252 code, whatever the song's encoding, since the
    // font alone makes the letters of its bytes.
    bool byteGlyphs = true;

    QString text(std::string_view bytes) const;
};

// Whether the font draws the Vietnamese letters at their Unicode places; a legacy lyric
// font keeps them at the bytes of its own encoding instead.
bool fontHasVietnameseLetters(const QFont& font);

} // namespace player
