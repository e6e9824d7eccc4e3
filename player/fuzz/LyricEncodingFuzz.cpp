// libFuzzer target for the lyric's encoding: detection over any bytes, and decoding in the
// detected encoding and in every one the user can choose. A decoded text must hold only
// Unicode scalar values, and every byte must show as something.
#include "encoding/EncodingDetection.h"
#include "encoding/EncodingNames.h"
#include "encoding/LyricDecode.h"
#include "encoding/SongLyricText.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

void checkDecoded(std::string_view bytes, std::string_view encoding) {
    const std::u32string text = encoding::decodeLyric(bytes, encoding);
    if (!bytes.empty() && text.empty())
        __builtin_trap();
    for (char32_t c : text)
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    checkDecoded(bytes, encoding::detectEncoding(bytes));
    for (const encoding::NamedEncoding& e : encoding::choosableEncodings())
        checkDecoded(bytes, e.name);

    std::vector<std::string> lines;
    for (size_t start = 0; start <= bytes.size();) {
        const size_t end = std::min(bytes.find('\n', start), bytes.size());
        lines.emplace_back(bytes.substr(start, end - start));
        start = end + 1;
    }
    if (encoding::decodeSongLyric(lines).lines.size() != lines.size())
        __builtin_trap();
    return 0;
}
