#pragma once
// Windows-1252, the encoding of undetected 8-bit lyric: one character per byte.
#include <string>
#include <string_view>

namespace encoding {

// The five codes Windows-1252 leaves unassigned keep their Latin-1 control value, as the
// player always showed them.
char32_t windows1252(unsigned char byte);

std::u32string decodeWindows1252(std::string_view bytes);

} // namespace encoding
