// The lyric lines file read back as the text a remote shows.
#include "mpris/LyricPlainText.h"

#include "lyricdata/LyricCharset.h"

#include <gtest/gtest.h>

namespace {

// Runs a case's plain text through ConvertStr in place with mode 1, so the file holds what that
// conversion makes of it.
std::string encoded(std::string text) {
    player::ConvertStr(text, 1);
    return text;
}

TEST(LyricPlainText, LinesAndVerses) {
    const struct {
        const char* name;
        std::string file;
        const char* text;
        // Cases that give no fourth value are read as WINDOWS-1252; the last case passes
        // WINDOWS-1251, so the result must follow the encoding that is passed in.
        const char* encoding = "WINDOWS-1252";
    } cases[] = {
        {"nothing", "", ""},
        {"one line", encoded("/Hello world"), "Hello world"},
        {"lines end in CR LF", encoded("/One") + "\r\n" + encoded("/Two"), "One\nTwo"},
        {"a verse is set apart",
         encoded("\\One") + "\r\n" + encoded("/Two") + "\r\n" + encoded("\\Three"),
         "One\nTwo\n\nThree"},
        {"empty lines are passed over", "\r\n" + encoded("/One") + "\r\n\r\n", "One"},
        {"bytes beyond ASCII in Western Latin", encoded("/Caf\xE9"), "Caf\xC3\xA9"},
        {"in the song's own encoding", encoded("/\xCE\xE9"), "\xD0\x9E\xD0\xB9", "WINDOWS-1251"},
    };
    // Each case's name goes into its failure message, so one run reports every failing case.
    for (const auto& c : cases)
        EXPECT_EQ(player::lyricPlainText(c.file, c.encoding).toStdString(), c.text) << c.name;
}

} // namespace
