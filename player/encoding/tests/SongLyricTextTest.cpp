// A song's lines decoded together: one encoding for the whole song.
#include "encoding/SongLyricText.h"

#include "Encode.h"

#include <gtest/gtest.h>

using namespace encoding;

namespace {

TEST(SongLyricText, OneEncodingJudgedFromAllLines) {
    // "Да" alone is too short to tell; with the other lines it reads as Windows-1251.
    const std::vector<std::string> lines{
        encodeAs("WINDOWS-1251", "Да"),
        encodeAs("WINDOWS-1251", "Ой, то не вечер, то не вечер, мне малым-мало спалось"),
        encodeAs("WINDOWS-1251", "ох, да во сне привиделось, мне малым-мало спалось")};
    const SongLyricText song = decodeSongLyric(lines);
    EXPECT_EQ(song.encoding, "WINDOWS-1251");
    ASSERT_EQ(song.lines.size(), 3u);
    EXPECT_EQ(song.lines[0], "Да");
}

TEST(SongLyricText, TheChosenEncodingWins) {
    const std::vector<std::string> lines{encodeAs("KOI8-R", "Ой, то не вечер")};
    const SongLyricText song = decodeSongLyric(lines, "KOI8-R");
    EXPECT_EQ(song.encoding, "KOI8-R");
    EXPECT_EQ(song.lines, std::vector<std::string>{"Ой, то не вечер"});
}

TEST(SongLyricText, NoLines) {
    const SongLyricText song = decodeSongLyric({});
    EXPECT_EQ(song.encoding, "WINDOWS-1252");
    EXPECT_TRUE(song.lines.empty());
}

} // namespace
