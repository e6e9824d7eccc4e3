/*
 * Splits decoded text into runs of word characters and sorts each run. A run all below 0x80 is a
 * plain word, a run with a higher character is tested as a syllable, and stray signs or U+FFFD
 * between runs count as misfits. The three counts then decide readsAsVietnamese.
 */
#include "VietnameseScore.h"

#include "VietnameseLetters.h"

#include <array>
#include <string>

namespace encoding {
namespace {

constexpr int kLeastSyllables = 3;
constexpr int kSyllablesPerMisfit = 4;
constexpr int kPlainWordsPerMarked = 3;

constexpr std::array<std::u32string_view, 27> kInitials{
    U"ngh", U"ng", U"gh", U"gi", U"kh", U"nh", U"ph", U"th", U"tr", U"ch", U"qu", U"b", U"c", U"d",
    U"đ",   U"g",  U"h",  U"k",  U"l",  U"m",  U"n",  U"p",  U"r",  U"s",  U"t",  U"v", U"x"};
constexpr std::array<std::u32string_view, 9> kFinals{U"",   U"c",  U"ch", U"m", U"n",
                                                     U"ng", U"nh", U"p",  U"t"};
constexpr std::u32string_view kVowels = U"aăâeêioôơuưy";

bool isWordCharacter(char32_t c) {
    if (c < 0x80)
        return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
    // Latin-1's signs and punctuation, the general punctuation and the replacement
    // character part words like spaces do.
    return c >= 0xC0 && c != 0xD7 && c != 0xF7 && !(c >= 0x2000 && c <= 0x206F) && c != 0xFFFD;
}

// Counts the leading vowels, which must number one to three, and needs what is left to be one of
// kFinals, the empty one included: "uong" is "uo" followed by the final "ng".
bool vowelsThenFinal(std::u32string_view rest) {
    size_t vowels = 0;
    while (vowels < rest.size() && kVowels.find(rest[vowels]) != std::u32string_view::npos)
        ++vowels;
    if (vowels == 0 || vowels > 3)
        return false;
    const std::u32string_view final = rest.substr(vowels);
    for (const auto candidate : kFinals)
        if (final == candidate)
            return true;
    return false;
}

// The word, lower case and without tones, when it is made of Vietnamese letters with at
// most one tone; empty otherwise.
std::u32string untonedWord(std::u32string_view word) {
    std::u32string bases;
    int tones = 0;
    for (char32_t c : word) {
        const auto letter = vietnameseLetter(c);
        if (!letter)
            return {};
        tones += letter->tone != Tone::None;
        bases += letter->base;
    }
    return tones <= 1 ? bases : std::u32string();
}

bool isSyllable(std::u32string_view word) {
    const std::u32string bases = untonedWord(word);
    if (bases.empty())
        return false;
    if (vowelsThenFinal(bases))
        return true;
    // For example, "nguyên" gives the bases "nguyên". "ngh" does not match, but "ng" leaves
    // "uyên", which is three vowels followed by the final "n", so the word is a syllable.
    for (const auto initial : kInitials)
        if (bases.starts_with(initial) &&
            vowelsThenFinal(std::u32string_view(bases).substr(initial.size())))
            return true;
    return false;
}

} // namespace

VietnameseScore scoreVietnamese(std::u32string_view text) {
    VietnameseScore score;
    size_t i = 0;
    while (i < text.size()) {
        if (!isWordCharacter(text[i])) {
            // A byte that decodes to no character, or to a sign amid the letters.
            score.misfits += text[i] == 0xFFFD || (text[i] >= 0x80 && text[i] < 0xC0);
            ++i;
            continue;
        }
        size_t end = i;
        bool marked = false;
        // A run is marked once any of its characters is at or above 0x80, so a word of a to z
        // alone never counts as a syllable or a misfit.
        while (end < text.size() && isWordCharacter(text[end]))
            marked |= text[end++] >= 0x80;
        const std::u32string_view word = text.substr(i, end - i);
        if (!marked)
            ++score.plainWords;
        else if (isSyllable(word))
            ++score.syllables;
        else
            ++score.misfits;
        i = end;
    }
    return score;
}

bool readsAsVietnamese(const VietnameseScore& score) {
    const int marked = score.syllables + score.misfits;
    // For example, 10 syllables with 2 misfits pass only with at most 36 plain words, while 10
    // syllables with 3 misfits fail, since 10 is below 12.
    return score.syllables >= kLeastSyllables &&
           score.syllables >= kSyllablesPerMisfit * score.misfits &&
           score.plainWords <= kPlainWordsPerMarked * marked;
}

} // namespace encoding
