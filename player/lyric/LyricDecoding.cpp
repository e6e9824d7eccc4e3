#include "LyricDecoding.h"

#include "lyricdata/LyricText.h"

#include <QRawFont>

namespace player {

QString LyricDecoding::text(std::string_view bytes) const {
    if (byteGlyphs || encoding.empty())
        return lyricBytesToText(bytes);
    return lyricBytesToText(bytes, encoding);
}

bool fontHasVietnameseLetters(const QFont& font) {
    const QRawFont raw = QRawFont::fromFont(font);
    // ạ and ư: letters only a font with the Vietnamese Unicode letters has.
    return raw.isValid() && raw.supportsCharacter(QChar(0x1EA1)) &&
           raw.supportsCharacter(QChar(0x01B0));
}

} // namespace player
