/*
 * Turns each byte into one character: bytes 0x80 to 0x9F go through a 32-entry table, and every
 * other byte keeps its own value as a code point.
 */
#include "Windows1252.h"

#include <array>

namespace encoding {
namespace {

constexpr std::array<char16_t, 32> kHigh{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

} // namespace

char32_t windows1252(unsigned char byte) {
    // The table index is the byte minus 0x80, so 0x85 reads kHigh[5]. A byte outside the range,
    // such as 0xE9, gives U+00E9.
    return byte >= 0x80 && byte <= 0x9F ? kHigh[byte - 0x80] : byte;
}

std::u32string decodeWindows1252(std::string_view bytes) {
    std::u32string text;
    // There is exactly one character per byte, so the final size is known beforehand.
    text.reserve(bytes.size());
    for (char c : bytes)
        text += windows1252(static_cast<unsigned char>(c));
    return text;
}

} // namespace encoding
