// A song's lyric encoding, judged from real phrases written in each encoding.
#include "encoding/EncodingDetection.h"

#include "Encode.h"
#include "encoding/LyricDecode.h"

#include <gtest/gtest.h>

using namespace encoding;

namespace {

// One phrase, how its bytes are made, and the encoding name detection must give.
struct PhraseCase {
    const char* name;
    const char* writtenIn; // for iconv; empty: the bytes are given as they are
    std::string text;      // UTF-8
    std::string bytes;     // when writtenIn is empty
    // This can differ from the iconv name used to write the bytes. TIS-620 is detected as
    // WINDOWS-874, GBK as GB18030, and TCVN5712-1 as TCVN3.
    const char* detected;
};

// gtest calls this to print a failing row, so a failure shows only the case name.
void PrintTo(const PhraseCase& row, std::ostream* out) {
    *out << row.name;
}

std::string bytesOf(const PhraseCase& row) {
    // An empty writtenIn has '\0' as its first character, which selects the given bytes over an
    // iconv conversion.
    return *row.writtenIn ? encodeAs(row.writtenIn, row.text) : row.bytes;
}

class DetectPhrase : public ::testing::TestWithParam<PhraseCase> {};

// Both checks must hold: the name detection gives, and decoding with that name reproducing the
// original UTF-8 exactly.
TEST_P(DetectPhrase, IsDetectedAndDecodedExactly) {
    const std::string bytes = bytesOf(GetParam());
    const std::string encoding = detectEncoding(bytes);
    EXPECT_EQ(encoding, GetParam().detected);
    // This round trip catches a detection that names a related set which misreads some letters.
    EXPECT_EQ(toUtf8(decodeLyric(bytes, encoding)), GetParam().text);
}

// The phrase is shared by the Windows-1251 and KOI8-R rows, so the same text must be told apart in
// two Cyrillic encodings.
const std::string kRussian = "Ой, то не вечер, то не вечер, мне малым-мало спалось, мне "
                             "малым-мало спалось, ох, да во сне привиделось";
// The phrase is shared by the UTF-8, TCVN3, VISCII and VNI rows, so all four Vietnamese forms are
// judged on identical text.
const std::string kVietnamese =
    "Việt Nam đất nước ta ơi, mênh mông biển lúa đâu trời đẹp hơn. Cánh cò bay lả rập rờn, "
    "mây mờ che đỉnh Trường Sơn sớm chiều";

// The test-name lambda at the end uses each row's name, so each case is reported as
// Phrases/DetectPhrase.<name>.
INSTANTIATE_TEST_SUITE_P(
    Phrases, DetectPhrase,
    ::testing::Values(
        PhraseCase{"Ascii", "", "Twinkle twinkle little star", "Twinkle twinkle little star",
                   "WINDOWS-1252"},
        PhraseCase{"Utf8Vietnamese", "UTF-8", kVietnamese, {}, "UTF-8"},
        PhraseCase{"RussianWindows1251", "WINDOWS-1251", kRussian, {}, "WINDOWS-1251"},
        PhraseCase{"RussianKoi8r", "KOI8-R", kRussian, {}, "KOI8-R"},
        PhraseCase{"GreekWindows1253",
                   "WINDOWS-1253",
                   "Σαν πας στον πηγαιμό για την Ιθάκη, να εύχεσαι νάναι μακρύς ο δρόμος, "
                   "γεμάτος περιπέτειες",
                   {},
                   "WINDOWS-1253"},
        PhraseCase{"ThaiTis620",
                   "TIS-620",
                   "ความรักเหมือนยาขม แต่ฉันยังคงคิดถึงเธอทุกวันทุกคืน ไม่มีวันลืมเลือน",
                   {},
                   "WINDOWS-874"},
        PhraseCase{"JapaneseShiftJis",
                   "SHIFT_JIS",
                   "上を向いて歩こう 涙がこぼれないように 思い出す春の日 一人ぽっちの夜",
                   {},
                   "SHIFT_JIS"},
        PhraseCase{"ChineseGbk",
                   "GBK",
                   "月亮代表我的心 你问我爱你有多深 我爱你有几分 我的情也真 我的爱也真",
                   {},
                   "GB18030"},
        PhraseCase{"ChineseBig5",
                   "BIG5",
                   "月亮代表我的心 你問我愛你有多深 我愛你有幾分 我的情也真 我的愛也真",
                   {},
                   "BIG5"},
        PhraseCase{"KoreanEucKr",
                   "EUC-KR",
                   "아리랑 아리랑 아라리요 아리랑 고개로 넘어간다 나를 버리고 가시는 님은",
                   {},
                   "EUC-KR"},
        PhraseCase{"PolishWindows1250",
                   "WINDOWS-1250",
                   "Płynie Wisła, płynie po polskiej krainie, zobaczyła Kraków, pewnie go nie "
                   "minie",
                   {},
                   "WINDOWS-1250"},
        PhraseCase{"VietnameseTcvn3", "TCVN5712-1", kVietnamese, {}, "TCVN3"},
        PhraseCase{"VietnameseViscii", "VISCII", kVietnamese, {}, "VISCII"},
        // VNI: a vowel, then a byte for its marks.
        PhraseCase{"VietnameseVni", "", kVietnamese,
                   "Vie\xe4t Nam \xf1\x61\xe1t n\xf6\xf4\xf9\x63 ta \xf4i, me\xe2nh mo\xe2ng "
                   "bie\xe5n lu\xf9\x61 \xf1\x61\xe2u tr\xf4\xf8i \xf1\x65\xefp h\xf4n. Ca\xf9nh "
                   "co\xf8 bay la\xfb ra\xe4p r\xf4\xf8n, ma\xe2y m\xf4\xf8 che \xf1\xe6nh "
                   "Tr\xf6\xf4\xf8ng S\xf4n s\xf4\xf9m chie\xe0u",
                   "VNI"},
        // Western text stays as the player always showed it, whatever uchardet thinks of a
        // curly apostrophe or a few accents.
        PhraseCase{"FrenchWindows1252",
                   "WINDOWS-1252",
                   "Au clair de la lune, mon ami Pierrot, prête-moi ta plume pour écrire un "
                   "mot. Ma chandelle est morte, je n'ai plus de feu. À la fenêtre, où es-tu? "
                   "Ça va très bien, élève",
                   {},
                   "WINDOWS-1252"},
        PhraseCase{"FewFrenchAccents", "WINDOWS-1252", "Ça, à où là déjà été", {}, "WINDOWS-1252"},
        PhraseCase{"EnglishCurlyQuotes",
                   "WINDOWS-1252",
                   "I’m singing in the rain, just singing in the rain – what a glorious "
                   "feeling, I’m happy again",
                   {},
                   "WINDOWS-1252"},
        PhraseCase{"SpanishAccents",
                   "WINDOWS-1252",
                   "Bésame, bésame mucho, como si fuera esta noche la última vez. Quiero "
                   "tenerte muy cerca",
                   {},
                   "WINDOWS-1252"}),
    [](const auto& info) { return std::string(info.param.name); });

// With no bytes to judge, detection falls back to the Western default rather than failing.
TEST(DetectEncoding, EmptyLyricIsWestern) {
    EXPECT_EQ(detectEncoding(""), "WINDOWS-1252");
}

// Only inequality is checked here, so any non-UTF-8 answer passes.
TEST(DetectEncoding, BrokenUtf8IsNotUtf8) {
    // A Latin-1 "é" amid UTF-8 letters: the song is not UTF-8 as a whole.
    EXPECT_NE(detectEncoding("Vi\xe1\xbb\x87t caf\xe9"), "UTF-8");
}

} // namespace
