#pragma once
// Lyric bytes decoded in a named encoding (see EncodingNames.h).
#include <string>
#include <string_view>

namespace encoding {

// Invalid bytes show as U+FFFD; an encoding nobody knows reads as Windows-1252.
std::u32string decodeLyric(std::string_view bytes, std::string_view encoding);

std::string toUtf8(std::u32string_view text);

} // namespace encoding
