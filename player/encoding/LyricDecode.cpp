#include "LyricDecode.h"

#include "EncodingNames.h"
#include "IconvDecode.h"
#include "VniDecode.h"
#include "Windows1252.h"

namespace encoding {
namespace {

// The converter that reads what songs in that encoding really hold: the Windows code pages
// that extend the standard ones, glibc's TCVN 5712 (whose letters at the bytes the TCVN3
// fonts use are the same, checked in the tests).
std::string converterFor(std::string_view encoding) {
    if (encoding == kTcvn3)
        return "TCVN5712-1";
    if (encoding == "SHIFT_JIS")
        return "CP932";
    if (encoding == "EUC-KR")
        return "CP949";
    if (encoding == "GB2312" || encoding == "GBK")
        return "GB18030";
    return std::string(encoding);
}

} // namespace

std::u32string decodeLyric(std::string_view bytes, std::string_view encoding) {
    if (encoding == kWindows1252)
        return decodeWindows1252(bytes);
    if (encoding == kVni)
        return decodeVni(bytes);
    if (auto text = iconvDecode(bytes, converterFor(encoding).c_str()))
        return std::move(*text);
    return decodeWindows1252(bytes);
}

std::string toUtf8(std::u32string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (char32_t c : text) {
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        if (c < 0x80) {
            bytes += static_cast<char>(c);
        } else if (c < 0x800) {
            bytes += static_cast<char>(0xC0 | c >> 6);
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes += static_cast<char>(0xE0 | c >> 12);
            bytes += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | c >> 18);
            bytes += static_cast<char>(0x80 | (c >> 12 & 0x3F));
            bytes += static_cast<char>(0x80 | (c >> 6 & 0x3F));
            bytes += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return bytes;
}

} // namespace encoding
