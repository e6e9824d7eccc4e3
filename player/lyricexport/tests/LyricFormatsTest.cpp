/*
 * Checks the LRC and JSON text made from one ExportedLyric: the LRC title tags and time format,
 * and that the JSON keeps each line's page flag, its time and its syllables.
 */
#include "lyricexport/LyricFormats.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

using namespace lyricexport;

TEST(LyricFormats, LrcCutsTimesToHundredthsAndNamesThreeTitles) {
    ExportedLyric lyric;
    lyric.titles = {"Song", "Singer", "Sequenced by", "a fourth"};
    lyric.lines = {{true, {{"a", 0}, {"b", 9}, {"c", 59999}}},
                   {false, {{"d", 60000}, {"e", 6000010}}}};
    // Times are cut to hundredths, not rounded: 9 ms gives 00:00.00 and 59999 ms gives 00:59.99,
    // while 6000010 ms gives 100:00.01, so minutes run past two digits. Only the first three
    // titles become tags, and each line's bracket time is that of its first syllable.
    EXPECT_EQ(toLrc(lyric), "[ti:Song]\n[ar:Singer]\n[by:Sequenced by]\n"
                            "[00:00.00]<00:00.00>a<00:00.00>b<00:59.99>c\n"
                            "[01:00.00]<01:00.00>d<100:00.01>e\n");
}

TEST(LyricFormats, JsonHoldsEverySyllableWithItsLine) {
    ExportedLyric lyric;
    lyric.titles = {QString::fromUtf8("M\xc3\xa8re")};
    lyric.lines = {{true, {{"Hel", 500}, {"lo \"x\"", 625}}}, {false, {{"W", 1000}}}};
    const QJsonObject json = QJsonDocument::fromJson(toJson(lyric)).object();
    EXPECT_EQ(json["titles"].toArray(), QJsonArray{QString::fromUtf8("M\xc3\xa8re")});
    const QJsonArray lines = json["lines"].toArray();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[0].toObject()["page"], true);
    // The line's ms is the ms of its first syllable.
    EXPECT_EQ(lines[0].toObject()["ms"].toInteger(), 500);
    EXPECT_EQ(lines[0].toObject()["syllables"].toArray()[1].toObject()["text"], "lo \"x\"");
    EXPECT_EQ(lines[1].toObject()["page"], false);
    EXPECT_EQ(lines[1].toObject()["syllables"].toArray()[0].toObject()["ms"].toInteger(), 1000);
}
