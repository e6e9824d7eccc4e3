/*
 * Both lookups read the two tables below, where a row is one vowel base and a column one tone. A
 * letter's row and column give its base and tone, and base and tone give the letter back.
 * Consonants a to z and đ have no row and carry no tone.
 */
#include "VietnameseLetters.h"

#include <array>
#include <string_view>

namespace encoding {
namespace {

// Each row: the base vowel, then its grave, acute, hook, tilde and dot-below forms.
constexpr std::array<std::u32string_view, 12> kLower{U"aàáảãạ", U"ăằắẳẵặ", U"âầấẩẫậ", U"eèéẻẽẹ",
                                                     U"êềếểễệ", U"iìíỉĩị", U"oòóỏõọ", U"ôồốổỗộ",
                                                     U"ơờớởỡợ", U"uùúủũụ", U"ưừứửữự", U"yỳýỷỹỵ"};
// Each row matches the one in kLower letter for letter, in the same column order.
constexpr std::array<std::u32string_view, 12> kUpper{U"AÀÁẢÃẠ", U"ĂẰẮẲẴẶ", U"ÂẦẤẨẪẬ", U"EÈÉẺẼẸ",
                                                     U"ÊỀẾỂỄỆ", U"IÌÍỈĨỊ", U"OÒÓỎÕỌ", U"ÔỒỐỔỖỘ",
                                                     U"ƠỜỚỞỠỢ", U"UÙÚỦŨỤ", U"ƯỪỨỬỮỰ", U"YỲÝỶỸỴ"};

} // namespace

std::optional<VietnameseLetter> vietnameseLetter(char32_t c) {
    for (size_t row = 0; row < kLower.size(); ++row) {
        if (const auto at = kLower[row].find(c); at != std::u32string_view::npos)
            return VietnameseLetter{kLower[row][0], static_cast<Tone>(at), false, true};
        if (const auto at = kUpper[row].find(c); at != std::u32string_view::npos)
            return VietnameseLetter{kLower[row][0], static_cast<Tone>(at), true, true};
    }
    if (c == U'đ' || c == U'Đ')
        return VietnameseLetter{U'đ', Tone::None, c == U'Đ', false};
    // Letters a to z reach here only as consonants, since the vowels are found in the rows above.
    if (c >= U'a' && c <= U'z')
        return VietnameseLetter{c, Tone::None, false, false};
    if (c >= U'A' && c <= U'Z')
        return VietnameseLetter{c - U'A' + U'a', Tone::None, true, false};
    return std::nullopt;
}

char32_t composeVietnamese(char32_t base, Tone tone, bool upper) {
    for (size_t row = 0; row < kLower.size(); ++row)
        if (kLower[row][0] == base)
            return (upper ? kUpper : kLower)[row][static_cast<size_t>(tone)];
    if (tone != Tone::None)
        return 0;
    if (base == U'đ')
        return upper ? U'Đ' : U'đ';
    if (base >= U'a' && base <= U'z')
        return upper ? base - U'a' + U'A' : base;
    return 0;
}

} // namespace encoding
