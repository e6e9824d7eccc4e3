// Lyric bytes as the characters they are drawn as.
#include "lyric/LyricCharacters.h"

#include "lyricdata/LyricText.h"

#include <gtest/gtest.h>

using namespace player;

namespace {

struct CharactersCase {
    const char* name;
    std::string bytes;
    QStringList characters;
};

class LyricCharactersTable : public ::testing::TestWithParam<CharactersCase> {};

TEST_P(LyricCharactersTable, SplitsIntoDrawnCharacters) {
    EXPECT_EQ(lyricCharacters(GetParam().bytes), GetParam().characters);
}

INSTANTIATE_TEST_SUITE_P(
    Bytes, LyricCharactersTable,
    ::testing::Values(
        CharactersCase{"Empty", "", {}},
        CharactersCase{"MarkersKept", "\\a/b", {"\\", "a", "/", "b"}},
        // A legacy 8-bit line: one character per byte, through Windows-1252.
        CharactersCase{"Latin1Accent", "\\caf\xe9", {"\\", "c", "a", "f", QString(QChar(0xE9))}},
        CharactersCase{"Cp1252Quote",
                       "\x93"
                       "a",
                       {QString(QChar(0x201C)), "a"}},
        // Valid UTF-8 with a multi-byte sequence is shown as UTF-8.
        CharactersCase{
            "Utf8Vietnamese", "/Vi\xe1\xbb\x87t", {"/", "V", "i", QString(QChar(0x1EC7)), "t"}},
        // A letter and its combining mark are drawn as one character.
        CharactersCase{"Utf8Combining", "e\xcc\x81", {QString::fromUtf8("e\xcc\x81")}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VisibleLyricText, DropsEveryMarker) {
    EXPECT_EQ(visibleLyricText("\\one/two\\"), "onetwo");
}

struct ContinuationCase {
    const char* name;
    QString before;
    QString after;
    qsizetype length;
};

void PrintTo(const ContinuationCase& row, std::ostream* out) {
    *out << row.name;
}

class ContinuationTable : public ::testing::TestWithParam<ContinuationCase> {};

TEST_P(ContinuationTable, CountsWhatFinishesTheLastCharacter) {
    EXPECT_EQ(continuationLength(GetParam().before, GetParam().after), GetParam().length);
}

INSTANTIATE_TEST_SUITE_P(
    Syllables, ContinuationTable,
    ::testing::Values(
        ContinuationCase{"ThaiToneMark", QStringLiteral("\u0e01"), QStringLiteral("\u0e48\u0e32"),
                         1},
        ContinuationCase{"ThaiVowelAndTone", QStringLiteral("\u0e01"),
                         QStringLiteral("\u0e34\u0e49\u0e07"), 2},
        ContinuationCase{"VietnameseCombiningMarks", QStringLiteral("Vie"),
                         QStringLiteral("\u0302\u0323t"), 2},
        ContinuationCase{"EmojiJoinedByZwj", QStringLiteral("\U0001F469"),
                         QStringLiteral("\u200D\U0001F467 x"), 3},
        ContinuationCase{"NewLetter", QStringLiteral("ha"), QStringLiteral("ppy"), 0},
        ContinuationCase{"LineMarker", QStringLiteral("\u0e01"), QStringLiteral("/\u0e48"), 0},
        ContinuationCase{"NothingBefore", QStringLiteral(""), QStringLiteral("\u0e48"), 0},
        ContinuationCase{"AllOfIt", QStringLiteral("e"), QStringLiteral("\u0301"), 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LyricDecoding, ALegacyFontKeepsTheBytesAsItsGlyphs) {
    // Whatever the song's encoding, a legacy font shows each byte's Windows-1252 glyph,
    // and UTF-8 lines as they always were.
    for (const std::string bytes : {"\\\xc4\xe0 \xe4\xe0", "/Vi\xe1\xbb\x87t", "\\V\xd6t"}) {
        EXPECT_EQ((LyricDecoding{"WINDOWS-1251", true}.text(bytes)), lyricBytesToText(bytes));
        EXPECT_EQ((LyricDecoding{"TCVN3", true}.text(bytes)), lyricBytesToText(bytes));
    }
    EXPECT_EQ((LyricDecoding{"TCVN3", false}.text("Vi\xd6t")), QStringLiteral("Vi\u1ec7t"));
    EXPECT_EQ((LyricDecoding{"WINDOWS-1251", false}.text("\xc4\xe0")),
              QStringLiteral("\u0414\u0430"));
}

TEST(LyricDecoding, FontsWithoutTheVietnameseLettersAreLegacyFonts) {
    // Nimbus Sans (URW base 35) stops at Latin-1 and Latin Extended-A, as the legacy
    // lyric fonts' character maps do; DejaVu Sans has every Vietnamese letter.
    EXPECT_FALSE(fontHasVietnameseLetters(QFont(QStringLiteral("Nimbus Sans"))));
    EXPECT_TRUE(fontHasVietnameseLetters(QFont(QStringLiteral("DejaVu Sans"))));
}

} // namespace
