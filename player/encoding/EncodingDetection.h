#pragma once
// Which encoding a song's lyric is in, judged from all its lyric bytes at once (its lines
// and titles together: one line is too short to tell).
#include <string>
#include <string_view>

namespace encoding {

// Plain ASCII and undetected 8-bit text: Windows-1252, as the lyric always showed. Valid
// UTF-8: UTF-8. Then the Vietnamese font encodings TCVN3, VNI and VISCII when one of them
// reads as Vietnamese, else what uchardet finds.
std::string detectEncoding(std::string_view bytes);

} // namespace encoding
