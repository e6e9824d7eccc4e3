#pragma once
// Decoding through glibc's iconv, every byte that is not valid where it stands shown as
// U+FFFD and the text after it read on.
#include <optional>
#include <string>
#include <string_view>

namespace encoding {

// No value when iconv does not know the encoding.
std::optional<std::u32string> iconvDecode(std::string_view bytes, const char* iconvName);

// Whether iconv can decode from this encoding.
bool iconvKnows(const char* iconvName);

} // namespace encoding

namespace encoding {

// Whether every byte is valid in the encoding.
bool iconvAccepts(std::string_view bytes, const char* iconvName);

} // namespace encoding
