// The built melodeck-lyric run on songs written here, with the real extractor beside it.
#include "Encode.h"
#include "MidiBuilder.h"
#include "TempDir.h"
#include "encoding/EncodingStore.h"
#include "encoding/LyricDecode.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace fs = std::filesystem;
using testkit::Bytes;
using testkit::MidiBuilder;
using testkit::TrackBuilder;

namespace {

// What one run of the command left: its exit code (-1 when it did not exit normally) and both
// output streams.
struct CommandRun {
    int code = -1;
    QString out;
    QString err;
};

// A single tempo of 500000 microseconds a quarter. At the division these songs use, 480 ticks are
// 0.5 s.
TrackBuilder conductor() {
    TrackBuilder t;
    t.tempo(0, 500000).endOfTrack(1920);
    return t;
}

TrackBuilder melody() {
    TrackBuilder t;
    // A note on channel 0 for the first 960 ticks, so the song has something to play.
    t.program(0, 0, 0).noteOn(0, 0, 60, 100).noteOff(960, 0, 60).endOfTrack(960);
    return t;
}

// The words every layout below holds, sung at 480, 600 and 960 ticks.
TrackBuilder softKaraokeWords() {
    TrackBuilder t;
    // The @T texts become the two title lines. The word texts follow with delta times, so "Hel"
    // falls at tick 480, "lo " at 600 and "Wörld" at 960.
    t.trackName(0, "Words").text(0, "@LENGL").text(0, "@TMy song").text(0, "@TSinger");
    t.noteOn(0, 1, 67, 80).text(480, "\\Hel").text(120, "lo ").text(360, "/W\xc3\xb6rld");
    t.noteOff(960, 1, 67).endOfTrack();
    return t;
}

class LyricCommand : public ::testing::Test {
protected:
    // The test is skipped unless MELODECK_APP_DIR holds both built programs. The tmp folder is
    // made inside the test's own temporary folder.
    void SetUp() override {
        const char* app = std::getenv("MELODECK_APP_DIR");
        if (!app || !fs::exists(fs::path(app) / "melodeck-lyric") ||
            !fs::exists(fs::path(app) / "textpull"))
            GTEST_SKIP() << "melodeck-lyric or textpull is not built";
        program_ = QString::fromStdString((fs::path(app) / "melodeck-lyric").string());
        fs::create_directory(temp / "tmp");
    }

    CommandRun run(const QStringList& args) {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Its private working folder goes here, to be seen gone afterwards.
        environment.insert("TMPDIR", QString::fromStdString((temp / "tmp").string()));
        // The user's encoding choices are read from here, never from the real home.
        environment.insert("XDG_DATA_HOME", dataHome());
        process.setProcessEnvironment(environment);
        process.start(program_, args);
        // Waits up to 20 s. A run that does not end normally reports code -1.
        process.waitForFinished(20000);
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }

    // Writes the bytes into the test folder and returns the full path. A later call with the same
    // name overwrites the file.
    QString song(const std::string& name, const Bytes& bytes) {
        testkit::writeBytes(temp / name, bytes);
        return QString::fromStdString((temp / name).string());
    }

    // Every run must leave TMPDIR empty. This shows the command removed its working folder on
    // every path, failures included.
    bool workingFoldersGone() const { return fs::is_empty(temp / "tmp"); }
    QString dataHome() const { return QString::fromStdString((temp / "data").string()); }

    testkit::TempDir temp;
    QString program_;
};

} // namespace

// Every layout must give the same two title tags and two timed lines, with nothing on standard
// error.
TEST_F(LyricCommand, PrintsTheSameLyricForEveryLayoutOfTheSong) {
    TrackBuilder runningWords;
    runningWords.trackName(0, "Words").text(0, "@LENGL").text(0, "@TMy song").text(0, "@TSinger");
    // Two data bytes with no status byte reuse the note-on status before them: key 64 at velocity
    // 0.
    runningWords.noteOn(0, 0, 64, 90).raw(480, {64, 0}).text(0, "\\Hel").text(120, "lo ");
    runningWords.text(360, "/W\xc3\xb6rld").endOfTrack(960);
    TrackBuilder twoEnds;
    // An end of track at tick 0, followed by another at 1920.
    twoEnds.tempo(0, 500000).endOfTrack(0).endOfTrack(1920);
    TrackBuilder lyricEvents;
    // These are lyric events with no line marks, the second ending in CR LF. They must still give
    // the same two lines.
    lyricEvents.text(0, "@TMy song").text(0, "@TSinger").lyric(480, "Hel").lyric(120, "lo \r\n");
    lyricEvents.lyric(360, "W\xc3\xb6rld").endOfTrack(960);
    struct Case {
        const char* name;
        Bytes song;
    };
    const Case cases[] = {
        {"lyric in track 3",
         MidiBuilder(1).track(conductor()).track(melody()).track(softKaraokeWords()).build()},
        {"format 0", MidiBuilder(0).track(softKaraokeWords()).build()},
        {"running status in the words track",
         MidiBuilder(1).track(conductor()).track(melody()).track(runningWords).build()},
        {"a second end of track",
         MidiBuilder(1).track(twoEnds).track(melody()).track(softKaraokeWords()).build()},
        {"lyric events on track 5", MidiBuilder(1)
                                        .track(conductor())
                                        .track(melody())
                                        .track(melody())
                                        .track(melody())
                                        .track(lyricEvents)
                                        .build()},
    };
    for (const Case& c : cases) {
        const CommandRun r = run({song("song.kar", c.song)});
        EXPECT_EQ(r.code, 0) << c.name << ": " << r.err.toStdString();
        EXPECT_EQ(r.err, "") << c.name;
        // At 0.5 s a quarter, 480 ticks are 500 ms, and 600 ticks are 625 ms, cut to hundredths as
        // 00:00.62.
        EXPECT_EQ(r.out, QString::fromUtf8("[ti:My song]\n"
                                           "[ar:Singer]\n"
                                           "[00:00.50]<00:00.50>Hel<00:00.62>lo \n"
                                           "[00:01.00]<00:01.00>W\xc3\xb6rld\n"))
            << c.name;
        EXPECT_TRUE(workingFoldersGone()) << c.name;
    }
}

TEST_F(LyricCommand, TimesEverySyllableThroughTheTempoChangesToTheMillisecond) {
    TrackBuilder tempi;
    tempi.tempo(0, 600000).tempo(480, 1000000).tempo(240, 333333).endOfTrack();
    TrackBuilder words;
    // Delta times put a to f at ticks 0, 240, 480, 600, 840 and 847. d lies 120 ticks into the 1 s
    // tempo, so it falls at 600 + 250 = 850 ms.
    words.text(0, "\\a").text(240, "b").text(240, "c").text(120, "/d").text(240, "e");
    words.text(7, "f").endOfTrack();
    const CommandRun r = run(
        {song("tempo.kar", MidiBuilder(1, 480).track(tempi).track(melody()).track(words).build()),
         "--format", "json"});
    ASSERT_EQ(r.code, 0) << r.err.toStdString();
    const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
    // This words track has no @T texts, so there are no titles.
    EXPECT_EQ(json["titles"].toArray().size(), 0);
    std::vector<std::pair<QString, qint64>> timed;
    std::vector<bool> pages;
    for (const auto& line : json["lines"].toArray()) {
        pages.push_back(line.toObject()["page"].toBool());
        for (const auto& syllable : line.toObject()["syllables"].toArray())
            timed.emplace_back(syllable.toObject()["text"].toString(),
                               syllable.toObject()["ms"].toInteger());
    }
    // 0.6 s a quarter to tick 480, 1 s to 720, then 0.333333 s: 120 ticks after it are
    // 83.33 ms and 127 ticks 88.19 ms, rounded to the nearest millisecond.
    EXPECT_EQ(timed, (std::vector<std::pair<QString, qint64>>{
                         {"a", 0}, {"b", 300}, {"c", 600}, {"d", 850}, {"e", 1183}, {"f", 1188}}));
    // Only "a" carries the page mark; "d" opens a plain line.
    EXPECT_EQ(pages, (std::vector<bool>{true, false}));
}

TEST_F(LyricCommand, FailsWithOneLineForEverySongWithoutALyric) {
    // A valid song padded to 16 MiB plus one byte, which is refused for its size alone.
    const QString big = QString::fromStdString((temp / "big.kar").string());
    {
        testkit::writeBytes(temp / "big.kar", MidiBuilder(0).track(softKaraokeWords()).build());
        fs::resize_file(temp / "big.kar", 16 * 1024 * 1024 + 1);
    }
    struct Case {
        const char* name;
        QStringList args;
        QString message;
        int code;
    };
    const QString missing = QString::fromStdString((temp / "missing.kar").string());
    // The file starts with a RIFF header rather than MIDI chunks.
    const QString junk = song("junk.kar", {'R', 'I', 'F', 'F', 0, 0, 0, 4, 'R', 'M', 'I', 'D'});
    const QString plain =
        song("plain.mid", MidiBuilder(1).track(conductor()).track(melody()).build());
    // A format 0 song with no words. Here the failure is the extractor's, and its first message
    // line follows "no lyric:".
    const QString plain0 = song("plain0.mid", MidiBuilder(0).track(melody()).build());
    const Case cases[] = {
        {"a missing file", {missing}, missing + ": Input Song not found.", 1},
        {"not MIDI", {junk}, junk + ": not a Standard MIDI song", 1},
        {"no lyric", {plain}, plain + ": the song holds no lyric", 1},
        {"no lyric the extractor can read", {plain0}, plain0 + ": no lyric: Midi format = 0", 1},
        {"over the size limit", {big}, big + ": Input Song is too large to be a song.", 1},
        {"no song named", {}, "name one song (see --help)", 2},
        {"an unknown format", {plain, "--format", "srt"}, "unknown format srt: lrc or json", 2},
    };
    for (const Case& c : cases) {
        const CommandRun r = run(c.args);
        EXPECT_EQ(r.code, c.code) << c.name;
        // Exactly one line on standard error, prefixed with the program name.
        EXPECT_EQ(r.err, "melodeck-lyric: " + c.message + "\n") << c.name;
        EXPECT_EQ(r.out, "") << c.name;
        EXPECT_TRUE(workingFoldersGone()) << c.name;
    }
}

// Words that are not Western Latin come out as the text they are, in the encoding judged
// from the whole song, or in the one the user chose for the song in the player.
TEST_F(LyricCommand, PrintsEachScriptAsItsOwnText) {
    struct Case {
        const char* name;
        const char* iconvName;          // the song's bytes; empty: `bytes` below as they are
        std::vector<std::string> words; // UTF-8; the first opens the page, the fourth a line
        std::string bytes;              // the words' bytes, space-separated, when not iconv's
        const char* chosen;             // the user's choice for the song, or empty
        const char* encoding;           // what the command says it read
    };
    const Case cases[] = {
        {"Russian in Windows-1251",
         "WINDOWS-1251",
         {"Ой,", "то", "не", "вечер,", "то", "не", "вечер,", "мне", "малым-мало", "спалось"},
         "",
         "",
         "WINDOWS-1251"},
        {"Korean in EUC-KR",
         "EUC-KR",
         {"아리랑", "아리랑", "아라리요", "아리랑", "고개로", "넘어간다", "나를", "버리고"},
         "",
         "",
         "EUC-KR"},
        {"Vietnamese in TCVN3",
         "TCVN5712-1",
         {"Việt", "Nam", "đất", "nước", "ta", "ơi,", "mênh", "mông", "biển", "lúa", "đâu", "trời",
          "đẹp", "hơn"},
         "",
         "",
         "TCVN3"},
        {"Vietnamese in VNI",
         "",
         {"Việt", "Nam", "đất", "nước", "ta", "ơi,", "mênh", "mông", "biển", "lúa", "đâu", "trời",
          "đẹp", "hơn"},
         "Vie\xe4t Nam \xf1\x61\xe1t n\xf6\xf4\xf9\x63 ta \xf4i, me\xe2nh mo\xe2ng bie\xe5n "
         "lu\xf9\x61 \xf1\x61\xe2u tr\xf4\xf8i \xf1\x65\xefp h\xf4n",
         "",
         "VNI"},
        {"Russian the user reads as Windows-1251 though it is KOI8-R",
         "KOI8-R",
         {"Ой,", "то", "не", "вечер,", "то", "не", "вечер,", "мне", "малым-мало", "спалось"},
         "",
         "WINDOWS-1251",
         "WINDOWS-1251"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> stored;
        // When an iconv name is given, the words are made by encodeAs under that name. The VNI
        // case spells out its bytes in the table instead, split at spaces.
        if (*c.iconvName != 0) {
            for (const std::string& word : c.words)
                stored.push_back(encodeAs(c.iconvName, word));
        } else {
            std::istringstream split(c.bytes);
            for (std::string word; split >> word;)
                stored.push_back(word);
        }
        ASSERT_EQ(stored.size(), c.words.size());
        TrackBuilder words;
        // The title line is the first two stored words, so titles are decoded in the same encoding
        // as the syllables.
        words.trackName(0, "Words").text(0, "@T" + stored[0] + " " + stored[1]);
        for (size_t i = 0; i < stored.size(); ++i)
            words.text(i == 0 ? 480 : 240, (i == 0 ? "\\" : i == 3 ? "/" : "") + stored[i] + " ");
        words.endOfTrack();
        const QString path =
            song(std::string("script") + ".kar",
                 MidiBuilder(1).track(conductor()).track(melody()).track(words).build());
        // Clears any choice left by the previous case, so only this case's choice can be read.
        fs::remove_all(temp / "data");
        if (*c.chosen != 0)
            player::EncodingStore(dataHome() + QStringLiteral("/melodeck/encodings.json"))
                .choose(QFileInfo(path).absoluteFilePath(), QFileInfo(path).size(),
                        QString::fromLatin1(c.chosen));

        // The choice is read through XDG_DATA_HOME, which run() points at the test's data folder.
        const CommandRun r = run({path, "--format", "json"});
        ASSERT_EQ(r.code, 0) << r.err.toStdString();
        const QJsonObject json = QJsonDocument::fromJson(r.out.toUtf8()).object();
        EXPECT_EQ(json["encoding"].toString(), QString::fromLatin1(c.encoding));
        QStringList sung;
        for (const auto& line : json["lines"].toArray())
            for (const auto& syllable : line.toObject()["syllables"].toArray())
                sung << syllable.toObject()["text"].toString().trimmed();
        QStringList expected;
        if (*c.chosen != 0) {
            // Read in the wrong encoding on purpose: what that encoding makes of the bytes.
            for (const std::string& word : stored)
                expected
                    << QString::fromStdU32String(encoding::decodeLyric(word, c.chosen)).trimmed();
        } else {
            for (const std::string& word : c.words)
                expected << QString::fromStdString(word);
            // Titles are checked only when the encoding was judged; there they must read as the
            // first two words.
            EXPECT_EQ(json["titles"].toArray().first().toString(),
                      QString::fromStdString(c.words[0] + " " + c.words[1]));
        }
        EXPECT_EQ(sung, expected);
    }
}
