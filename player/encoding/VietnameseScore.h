#pragma once
// How much a decoded text reads as Vietnamese: its words that carry a mark either make a
// Vietnamese syllable (an initial consonant, one to three vowels with at most one tone, a
// final consonant) or do not. Text in another language read through a Vietnamese font
// encoding gives toned letters too, but rarely in that shape.
#include <string_view>

namespace encoding {

struct VietnameseScore {
    int syllables = 0;  // marked words that are Vietnamese syllables
    int misfits = 0;    // marked words that are not, and characters no letter at all
    int plainWords = 0; // words of letters a to z alone
};

VietnameseScore scoreVietnamese(std::u32string_view text);

// Whether the score is that of Vietnamese text: enough syllables, few misfits, and marks
// on a good part of the words, as Vietnamese writing has them.
bool readsAsVietnamese(const VietnameseScore& score);

} // namespace encoding
