/*
 * Builds test bytes by converting UTF-8 text to a named encoding through one iconv call, and
 * throws when the converter or the conversion fails.
 */
#pragma once
// Test bytes: a UTF-8 phrase written in another encoding by glibc's iconv.
#include <array>
#include <iconv.h>
#include <stdexcept>
#include <string>

inline std::string encodeAs(const char* encoding, const std::string& utf8) {
    iconv_t cd = iconv_open(encoding, "UTF-8");
    if (cd == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error(std::string("no converter to ") + encoding);
    // Four output bytes per input byte, plus 16, leaves room for any target. The unused tail is
    // cut off at the end.
    std::string out(utf8.size() * 4 + 16, '\0');
    // iconv takes a non-const char** even though it only reads the input.
    char* in = const_cast<char*>(utf8.data());
    size_t inLeft = utf8.size();
    char* to = out.data();
    size_t toLeft = out.size();
    const size_t done = iconv(cd, &in, &inLeft, &to, &toLeft);
    iconv_close(cd);
    // iconv returns (size_t)-1 when a character cannot be written in the target encoding, or when
    // the input is cut short.
    if (done == static_cast<size_t>(-1))
        throw std::runtime_error(std::string("cannot write the phrase in ") + encoding);
    out.resize(out.size() - toLeft);
    return out;
}
