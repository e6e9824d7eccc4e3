/*
 * Wraps iconv so that each call opens its own converter to UTF-32LE, which its handle closes, and
 * output comes in 4096-byte rounds appended to a u32string. Decoding steps over each byte iconv
 * refuses and puts U+FFFD in its place. Checking stops at the first such byte, and knowing only
 * tries to open a converter.
 */
#include "IconvDecode.h"

#include <array>
#include <cerrno>
#include <iconv.h>
#include <memory>

namespace encoding {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';

struct IconvClose {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using IconvHandle = std::unique_ptr<void, IconvClose>;

// iconv_open signals failure with (iconv_t)-1, not null, so it is turned into an empty handle that
// callers can test as a bool.
IconvHandle openDecoder(const char* iconvName) {
    iconv_t cd = iconv_open("UTF-32LE", iconvName);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return nullptr;
    return IconvHandle(cd);
}

void appendUtf32(std::u32string& text, const char* begin, const char* end) {
    // Each four bytes, least significant first, make one character: bytes 41 00 00 00 give U+0041.
    for (const char* p = begin; p + 4 <= end; p += 4) {
        const auto* u = reinterpret_cast<const unsigned char*>(p);
        text += static_cast<char32_t>(u[0] | u[1] << 8 | u[2] << 16 | uint32_t{u[3]} << 24);
    }
}

// Writes out what the converter still holds (a base letter waiting for a combining mark).
void flush(iconv_t cd, std::u32string& text) {
    std::array<char, 64> buffer{};
    char* out = buffer.data();
    size_t outLeft = buffer.size();
    // Null input asks iconv to write out what it holds. The 64 bytes of room take sixteen
    // characters.
    iconv(cd, nullptr, nullptr, &out, &outLeft);
    appendUtf32(text, buffer.data(), out);
}

} // namespace

bool iconvKnows(const char* iconvName) {
    return openDecoder(iconvName) != nullptr;
}

std::optional<std::u32string> iconvDecode(std::string_view bytes, const char* iconvName) {
    const IconvHandle handle = openDecoder(iconvName);
    if (!handle)
        return std::nullopt;
    const auto cd = static_cast<iconv_t>(handle.get());
    std::u32string text;
    text.reserve(bytes.size());
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    std::array<char, 4096> buffer{};
    while (inLeft > 0) {
        char* out = buffer.data();
        size_t outLeft = buffer.size();
        const size_t converted = iconv(cd, &in, &inLeft, &out, &outLeft);
        appendUtf32(text, buffer.data(), out);
        // E2BIG only means the buffer is full. What fitted is already appended, and the loop goes
        // on with a fresh buffer from where iconv stopped.
        if (converted != static_cast<size_t>(-1) || errno == E2BIG)
            continue;
        // EILSEQ, or EINVAL for a sequence cut off by the end of the line: this byte is no
        // character here. It shows as a replacement, and reading goes on after it.
        flush(cd, text);
        text += kReplacement;
        ++in;
        --inLeft;
    }
    flush(cd, text);
    return text;
}

bool iconvAccepts(std::string_view bytes, const char* iconvName) {
    const IconvHandle handle = openDecoder(iconvName);
    if (!handle)
        return false;
    const auto cd = static_cast<iconv_t>(handle.get());
    char* in = const_cast<char*>(bytes.data());
    size_t inLeft = bytes.size();
    std::array<char, 4096> buffer{};
    while (inLeft > 0) {
        char* out = buffer.data();
        size_t outLeft = buffer.size();
        if (iconv(cd, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1) && errno != E2BIG)
            return false;
    }
    return true;
}

} // namespace encoding
