#pragma once
// The Vietnamese letters as a base letter (its vowel marks included: ă, â, ê, ô, ơ, ư) and
// one of six tones.
#include <optional>

namespace encoding {

enum class Tone { None, Grave, Acute, Hook, Tilde, DotBelow };

struct VietnameseLetter {
    char32_t base; // lower case, without tone: a, ă, â, ..., y, or a consonant
    Tone tone;
    bool upper;
    bool vowel;
};

// No value for a character that is not a Vietnamese letter (a to z, đ, the toned vowels).
std::optional<VietnameseLetter> vietnameseLetter(char32_t c);

// The letter of that base (lower case, without tone), tone and case; 0 when there is none.
char32_t composeVietnamese(char32_t base, Tone tone, bool upper);

} // namespace encoding
