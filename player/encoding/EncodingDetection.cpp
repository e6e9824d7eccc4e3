#include "EncodingDetection.h"

#include "EncodingNames.h"
#include "IconvDecode.h"
#include "LyricDecode.h"
#include "VietnameseScore.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <uchardet.h>

namespace encoding {
namespace {

struct UchardetDelete {
    void operator()(uchardet_t detector) const { uchardet_delete(detector); }
};

bool hasHighByte(std::string_view bytes) {
    return std::any_of(bytes.begin(), bytes.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

bool hasC1Byte(std::string_view bytes) {
    return std::any_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x80 && byte <= 0x9F;
    });
}

std::string vietnameseFontEncoding(std::string_view bytes) {
    std::string best;
    int bestMargin = 0;
    for (const std::string_view candidate : {kTcvn3, kVni, kViscii}) {
        const VietnameseScore score = scoreVietnamese(decodeLyric(bytes, candidate));
        const int margin = score.syllables - 4 * score.misfits;
        if (readsAsVietnamese(score) && margin > bestMargin) {
            best = candidate;
            bestMargin = margin;
        }
    }
    return best;
}

std::string uchardetGuess(std::string_view bytes) {
    const std::unique_ptr<std::remove_pointer_t<uchardet_t>, UchardetDelete> detector(
        uchardet_new());
    if (!detector || uchardet_handle_data(detector.get(), bytes.data(), bytes.size()) != 0)
        return {};
    uchardet_data_end(detector.get());
    const char* name = uchardet_get_charset(detector.get());
    return name ? std::string(name) : std::string();
}

// uchardet's answers for scripts other than Latin, and the name the song is read in: the
// Windows code page where a song made on Windows is more likely in it than in the ISO set
// uchardet names (they differ in a few letters).
constexpr std::array<std::pair<std::string_view, std::string_view>, 25> kOtherScripts{{
    {"WINDOWS-1251", "WINDOWS-1251"},
    {"MAC-CYRILLIC", "WINDOWS-1251"},
    {"KOI8-R", "KOI8-R"},
    {"ISO-8859-5", "ISO-8859-5"},
    {"IBM866", "IBM866"},
    {"IBM855", "IBM855"},
    {"WINDOWS-1253", "WINDOWS-1253"},
    {"ISO-8859-7", "WINDOWS-1253"},
    {"TIS-620", "WINDOWS-874"},
    {"WINDOWS-874", "WINDOWS-874"},
    {"SHIFT_JIS", "SHIFT_JIS"},
    {"EUC-JP", "EUC-JP"},
    {"GB18030", "GB18030"},
    {"GB2312", "GB18030"},
    {"BIG5", "BIG5"},
    {"EUC-TW", "EUC-TW"},
    {"EUC-KR", "EUC-KR"},
    {"UHC", "EUC-KR"},
    {"WINDOWS-1255", "WINDOWS-1255"},
    {"ISO-8859-8", "WINDOWS-1255"},
    {"WINDOWS-1256", "WINDOWS-1256"},
    {"ISO-8859-6", "ISO-8859-6"},
    {"VISCII", "VISCII"},
    {"WINDOWS-1258", "WINDOWS-1258"},
    {"ISO-2022-JP", "ISO-2022-JP"},
}};

// uchardet's answers for other Latin sets. On short lyric it takes Western text for them
// now and then, so they are taken only when the Western reading is plainly wrong.
constexpr std::array<std::pair<std::string_view, std::string_view>, 9> kOtherLatin{{
    {"WINDOWS-1250", "WINDOWS-1250"},
    {"ISO-8859-2", "ISO-8859-2"},
    {"MAC-CENTRALEUROPE", "WINDOWS-1250"},
    {"WINDOWS-1254", "WINDOWS-1254"},
    {"ISO-8859-9", "WINDOWS-1254"},
    {"WINDOWS-1257", "WINDOWS-1257"},
    {"ISO-8859-13", "WINDOWS-1257"},
    {"ISO-8859-4", "ISO-8859-4"},
    {"ISO-8859-16", "ISO-8859-16"},
}};

bool isLatinLetter(char32_t c) {
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') ||
           (c >= 0xC0 && c <= 0x24F && c != 0xD7 && c != 0xF7);
}

// Western text has no sign such as "³" or "¹" between two letters, and no Icelandic ð or
// þ; Polish, Turkish or Baltic text read as Western has.
bool westernReadingIsWrong(std::string_view bytes) {
    const std::u32string text = decodeLyric(bytes, kWindows1252);
    for (size_t i = 0; i < text.size(); ++i) {
        const char32_t c = text[i];
        if (c == U'ð' || c == U'þ' || c == U'Ð' || c == U'Þ')
            return true;
        if (c >= 0xA1 && c <= 0xBF && i > 0 && i + 1 < text.size() && isLatinLetter(text[i - 1]) &&
            isLatinLetter(text[i + 1]))
            return true;
    }
    return false;
}

std::string fromUchardet(std::string_view bytes) {
    std::string guess = uchardetGuess(bytes);
    std::transform(guess.begin(), guess.end(), guess.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    for (const auto& [name, ours] : kOtherScripts)
        if (guess == name)
            return std::string(ours);
    for (const auto& [name, ours] : kOtherLatin)
        if (guess == name && westernReadingIsWrong(bytes))
            return std::string(ours == "ISO-8859-2" && hasC1Byte(bytes) ? "WINDOWS-1250" : ours);
    // Western Latin, or nothing found: what the player always read 8-bit text as.
    return std::string(kWindows1252);
}

} // namespace

std::string detectEncoding(std::string_view bytes) {
    if (!hasHighByte(bytes))
        return std::string(kWindows1252);
    if (iconvAccepts(bytes, "UTF-8"))
        return std::string(kUtf8);
    if (std::string vietnamese = vietnameseFontEncoding(bytes); !vietnamese.empty())
        return vietnamese;
    return fromUchardet(bytes);
}

} // namespace encoding
