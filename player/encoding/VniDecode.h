#pragma once
// VNI, the Vietnamese font encoding that writes a toned vowel as its base letter followed
// by one byte for its vowel mark and tone ("Vie\xe4t" is "Việt"); ơ, ư, đ and the toned
// i and y forms have bytes of their own.
#include <string>
#include <string_view>

namespace encoding {

// Decoded to precomposed letters (NFC). A mark byte that has no letter to go on, and every
// byte VNI does not use, is the Windows-1252 character, as a VNI font draws it.
std::u32string decodeVni(std::string_view bytes);

} // namespace encoding
