// Decoding lyric bytes in a named encoding, and the names the user steps through.
#include "encoding/LyricDecode.h"

#include "encoding/EncodingNames.h"

#include <gtest/gtest.h>

using namespace encoding;

namespace {

std::string decoded(std::string_view bytes, std::string_view encoding) {
    return toUtf8(decodeLyric(bytes, encoding));
}

struct DecodeCase {
    const char* name;
    std::string bytes;
    const char* encoding;
    std::string text;
};

void PrintTo(const DecodeCase& row, std::ostream* out) {
    *out << row.name;
}

class DecodeBytes : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeBytes, GivesTheText) {
    EXPECT_EQ(decoded(GetParam().bytes, GetParam().encoding), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, DecodeBytes,
    ::testing::Values(
        // A byte that is no character where it stands shows as U+FFFD, and the rest is read.
        DecodeCase{"Utf8StrayByte",
                   "a\xff"
                   "b",
                   "UTF-8", "a\uFFFDb"},
        DecodeCase{"Utf8CutAtTheEnd", "ph\xe1\xbb", "UTF-8", "ph\uFFFD\uFFFD"},
        DecodeCase{"ShiftJisLeadByteAtTheEnd", "\x82\xa0\x82", "SHIFT_JIS", "あ\uFFFD"},
        DecodeCase{"EucKrBadTrail",
                   "\xb0\x20"
                   "a",
                   "EUC-KR", "\uFFFD a"},
        // Windows-1252's five unassigned codes keep the value the player always gave them.
        DecodeCase{"Windows1252Unassigned", "\x81\x80", "WINDOWS-1252", "\u0081€"},
        DecodeCase{"UnknownEncodingReadsAsWestern", "caf\xe9", "NO-SUCH-SET", "café"},
        // TCVN3 (ABC) through glibc's TCVN 5712: the letters at the bytes the ABC fonts use.
        DecodeCase{"Tcvn3Letters",
                   "\xb8\xb5\xb6\xb7\xb9 \xa8\xbe\xbb\xbc\xbd\xc6 \xa9\xca\xc7\xc8\xc9\xcb \xae "
                   "\xd0\xcc\xce\xcf\xd1 \xaa\xd5\xd2\xd3\xd4\xd6 \xdd\xd7\xd8\xdc\xde "
                   "\xe3\xdf\xe1\xe2\xe4 \xab\xe8\xe5\xe6\xe7\xe9 \xac\xed\xea\xeb\xec\xee "
                   "\xf3\xef\xf1\xf2\xf4 \xad\xf8\xf5\xf6\xf7\xf9 \xfd\xfa\xfb\xfc\xfe "
                   "\xa1\xa2\xa3\xa4\xa5\xa6\xa7",
                   "TCVN3",
                   "áàảãạ ăắằẳẵặ âấầẩẫậ đ éèẻẽẹ êếềểễệ íìỉĩị óòỏõọ ôốồổỗộ ơớờởỡợ úùủũụ "
                   "ưứừửữự ýỳỷỹỵ ĂÂÊÔƠƯĐ"},
        DecodeCase{"VisciiLetters", "Vi\xaet Nam", "VISCII", "Việt Nam"},
        // VNI: the marks go on the vowel before them, in either case.
        DecodeCase{"VniMarks", "Vie\xe4t \xf1\xf6\xf4\xf8ng Tie\xe1ng", "VNI", "Việt đường Tiếng"},
        DecodeCase{"VniUpperCase", "VIE\xc4T NAM \xd1\xd6\xd4\xd8NG", "VNI", "VIỆT NAM ĐƯỜNG"},
        DecodeCase{"VniBreve", "a\xea \x61\xe9 \x61\xeb", "VNI", "ă ắ ặ"},
        DecodeCase{"VniOwnLetters", "\xed\xec\xe6\xf3\xf2 \xee", "VNI", "íìỉĩị ỵ"},
        // A mark with no vowel to go on, or a second tone, is the Western character.
        DecodeCase{"VniMarkAfterConsonant", "n\xf9 \xf9", "VNI", "nù ù"},
        DecodeCase{"VniSecondTone", "a\xf9\xf8", "VNI", "áø"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EncodingNames, NextStepsThroughAllAndWraps) {
    const auto all = choosableEncodings();
    std::string_view at = all.front().name;
    for (size_t i = 1; i < all.size(); ++i) {
        at = nextEncoding(at);
        EXPECT_EQ(at, all[i].name);
    }
    EXPECT_EQ(nextEncoding(at), all.front().name);
    EXPECT_EQ(nextEncoding("EUC-JP"), all.front().name);
}

TEST(EncodingNames, DisplayNames) {
    EXPECT_EQ(displayName("WINDOWS-1251"), "Windows-1251");
    EXPECT_EQ(displayName("TCVN3"), "TCVN3 (ABC)");
    EXPECT_EQ(displayName("EUC-JP"), "EUC-JP");
}

TEST(EncodingNames, EveryChoosableEncodingDecodes) {
    // A name iconv does not know would silently read as Western; these bytes differ from
    // Western in every other encoding of the list.
    const std::string_view probe = "\xe0\xe1\xa4\xd2\xf0";
    for (const NamedEncoding& e : choosableEncodings()) {
        if (e.name == kWindows1252)
            continue;
        EXPECT_NE(decoded(probe, e.name), decoded(probe, kWindows1252)) << e.name;
    }
}

} // namespace
