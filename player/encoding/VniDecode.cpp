/*
 * Decodes VNI byte by byte. ASCII passes as it is, and a mark byte is folded into the letter just
 * before it when that letter can take it. A byte with a letter of its own adds that letter, and
 * anything else reads as Windows-1252. The upper and lower case of a mark or an own letter share a
 * byte except for bit 0x20.
 */
#include "VniDecode.h"

#include "VietnameseLetters.h"
#include "Windows1252.h"

#include <optional>

namespace encoding {
namespace {

enum class VowelMark { None, Circumflex, Breve };

struct Mark {
    VowelMark vowel;
    Tone tone;
};

// The mark bytes in lower case; the upper-case letters use the same byte less 0x20.
std::optional<Mark> markOf(unsigned char byte) {
    // OR-ing in 0x20 folds upper-case bytes onto lower-case ones, so 0xD9 and 0xF9 both give
    // Acute.
    switch (byte | 0x20) {
    case 0xF8:
        return Mark{VowelMark::None, Tone::Grave};
    case 0xF9:
        return Mark{VowelMark::None, Tone::Acute};
    case 0xFB:
        return Mark{VowelMark::None, Tone::Hook};
    case 0xF5:
        return Mark{VowelMark::None, Tone::Tilde};
    case 0xEF:
        return Mark{VowelMark::None, Tone::DotBelow};
    case 0xE2:
        return Mark{VowelMark::Circumflex, Tone::None};
    case 0xE0:
        return Mark{VowelMark::Circumflex, Tone::Grave};
    case 0xE1:
        return Mark{VowelMark::Circumflex, Tone::Acute};
    case 0xE5:
        return Mark{VowelMark::Circumflex, Tone::Hook};
    case 0xE3:
        return Mark{VowelMark::Circumflex, Tone::Tilde};
    case 0xE4:
        return Mark{VowelMark::Circumflex, Tone::DotBelow};
    case 0xEA:
        return Mark{VowelMark::Breve, Tone::None};
    case 0xE8:
        return Mark{VowelMark::Breve, Tone::Grave};
    case 0xE9:
        return Mark{VowelMark::Breve, Tone::Acute};
    case 0xFA:
        return Mark{VowelMark::Breve, Tone::Hook};
    case 0xFC:
        return Mark{VowelMark::Breve, Tone::Tilde};
    case 0xEB:
        return Mark{VowelMark::Breve, Tone::DotBelow};
    default:
        return std::nullopt;
    }
}

// Letters with a byte of their own, as (base, tone).
std::optional<std::pair<char32_t, Tone>> ownLetterOf(unsigned char byte) {
    switch (byte | 0x20) {
    case 0xF4:
        return std::pair{U'ơ', Tone::None};
    case 0xF6:
        return std::pair{U'ư', Tone::None};
    case 0xF1:
        return std::pair{U'đ', Tone::None};
    case 0xED:
        return std::pair{U'i', Tone::Acute};
    case 0xEC:
        return std::pair{U'i', Tone::Grave};
    case 0xE6:
        return std::pair{U'i', Tone::Hook};
    case 0xF3:
        return std::pair{U'i', Tone::Tilde};
    case 0xF2:
        return std::pair{U'i', Tone::DotBelow};
    case 0xEE:
        return std::pair{U'y', Tone::DotBelow};
    default:
        return std::nullopt;
    }
}

// The letter the mark makes of the one before it, or 0 when it cannot go on it.
char32_t applyMark(char32_t previous, Mark mark) {
    const auto letter = vietnameseLetter(previous);
    if (!letter || !letter->vowel)
        return 0;
    char32_t base = letter->base;
    // A vowel mark changes the base first: "o" with a circumflex becomes "ô", while a circumflex
    // on "i" or "u" gives 0.
    if (mark.vowel == VowelMark::Circumflex) {
        if (base != U'a' && base != U'e' && base != U'o')
            return 0;
        base = base == U'a' ? U'â' : base == U'e' ? U'ê' : U'ô';
    } else if (mark.vowel == VowelMark::Breve) {
        if (base != U'a')
            return 0;
        base = U'ă';
    }
    Tone tone = letter->tone;
    // A letter that is already toned takes no second tone. Its tone is kept when the mark only
    // adds a vowel mark, so "á" followed by 0xE2 makes "ấ".
    if (mark.tone != Tone::None) {
        if (tone != Tone::None)
            return 0;
        tone = mark.tone;
    }
    return composeVietnamese(base, tone, letter->upper);
}

} // namespace

std::u32string decodeVni(std::string_view bytes) {
    std::u32string text;
    text.reserve(bytes.size());
    for (char c : bytes) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            // ASCII is appended as it is, so a mark can land on a plain a to z vowel just before
            // it.
            text += byte;
            continue;
        }
        // A mark byte at the start, or after a letter it cannot mark, matches no own letter
        // either, and so is read as its Windows-1252 character.
        if (const auto mark = markOf(byte); mark && !text.empty()) {
            if (const char32_t marked = applyMark(text.back(), *mark)) {
                text.back() = marked;
                continue;
            }
        }
        if (const auto own = ownLetterOf(byte)) {
            // A clear 0x20 bit marks the upper-case byte: 0xD4 gives "Ơ" and 0xF4 gives "ơ".
            const bool upper = (byte & 0x20) == 0;
            text += composeVietnamese(own->first, own->second, upper);
            continue;
        }
        text += windows1252(byte);
    }
    return text;
}

} // namespace encoding
