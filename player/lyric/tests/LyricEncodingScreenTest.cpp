// Songs in other scripts on the lyric screen: a Russian song in Windows-1251 and a
// Vietnamese one in TCVN3, built in code, go through the real extractor; their titles and
// lines show in their own letters, and the key E steps the song to another encoding that
// the player keeps for it.
#include "Encode.h"
#include "ManualClockDevice.h"
#include "MidiBuilder.h"
#include "PlayerFixture.h"
#include "device/FakeDevice.h"
#include "device/SoundFontChoice.h"
#include "encoding/EncodingStore.h"

#include <QTest>
#include <cstdlib>
#include <filesystem>

using namespace player;
namespace fs = std::filesystem;

namespace {

// The player's per-user data goes to a folder of the test's own; made before the windows.
class DataHome {
protected:
    DataHome() : previous_(qgetenv("XDG_DATA_HOME")) {
        qputenv("XDG_DATA_HOME", QByteArray::fromStdString(dataHome.path().string()));
    }
    ~DataHome() {
        if (previous_.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", previous_);
    }
    testkit::TempDir dataHome;

private:
    QByteArray previous_;
};

class LegacyFontKeyBase : private DataHome, public PlayerFixture<FakeDevice> {};

struct SongCase {
    const char* name;
    const char* writtenIn;
    std::vector<std::string> titles; // UTF-8
    std::vector<std::string> lines;  // UTF-8, each word one syllable
    const char* detected;
    const char* next; // the encoding E steps to, as the status line names it
};

void PrintTo(const SongCase& song, std::ostream* out) {
    *out << song.name;
}

// A format-1 song: tempo, a held note, and the words track with titles and syllables,
// every text written in the song's encoding.
testkit::Bytes songOf(const SongCase& song) {
    testkit::TrackBuilder tempo;
    tempo.tempo(0, 500000).endOfTrack(480 * 16);
    testkit::TrackBuilder notes;
    notes.noteOn(0, 0, 60, 100).noteOff(480 * 16, 0, 60).endOfTrack();
    testkit::TrackBuilder words;
    words.text(0, "@KKaraoke");
    for (const auto& title : song.titles)
        words.text(0, "@T" + encodeAs(song.writtenIn, title));
    uint32_t delta = 960;
    for (const auto& line : song.lines) {
        size_t start = 0;
        while (start < line.size()) {
            const size_t space = line.find(' ', start);
            const size_t end = space == std::string::npos ? line.size() : space + 1;
            words.lyric(delta, encodeAs(song.writtenIn, line.substr(start, end - start)));
            delta = 240;
            start = end;
        }
    }
    words.endOfTrack(480);
    return testkit::MidiBuilder(1, 480).track(tempo).track(notes).track(words).build();
}

class LyricEncodingScreen : private DataHome,
                            public PlayerFixture<ManualClockDevice>,
                            public ::testing::WithParamInterface<SongCase> {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        if (!linkBuiltExtractor())
            GTEST_SKIP() << "textpull is not built";
        ASSERT_TRUE(chooseSoundFont("")) << "the system GM SoundFont is missing";
        testkit::writeBytes(app / "song.kar", songOf(GetParam()));

        showLyricScreen();
        ASSERT_TRUE(loadSong(QStringLiteral("song.kar")));
        ASSERT_EQ(state.HasLyric, True);
    }

    void saveShot(const char* moment) {
        if (const char* folder = std::getenv("MELODECK_TEST_SHOTS"))
            lyric.grab().save(QStringLiteral("%1/encoding-%2-%3.png")
                                  .arg(QString::fromUtf8(folder),
                                       QString::fromUtf8(GetParam().name),
                                       QString::fromUtf8(moment)));
    }

    void pressE(QWidget& window) { QTest::keyClick(&window, Qt::Key_E); }
};

TEST_P(LyricEncodingScreen, ShowsTheSongInItsScriptAndKeepsTheUsersChoice) {
    const SongCase& song = GetParam();
    EXPECT_EQ(panel.encodingChoice().encoding(), song.detected);
    EXPECT_EQ(lyric.LblTit[0]->text().toStdString(), song.titles[0]);
    EXPECT_EQ(lyric.LblTit[1]->text().toStdString(), song.titles[1]);

    panel.session().PlaySong();
    for (int tick = 0; tick < 40 && state.LineReady == False; ++tick) {
        device.render(100);
        panel.session().StatusTick();
    }
    ASSERT_NE(state.LineReady, False) << "the first line is drawn";
    saveShot("detected");

    // E on the lyric screen: the next encoding, named in cyan, the titles and the line
    // drawn again in it.
    const QImage before = lyric.Image1->surface().copy();
    pressE(lyric);
    EXPECT_EQ(panel.LblVersion->text(), QStringLiteral("Encoding: %1").arg(song.next));
    EXPECT_NE(lyric.LblTit[0]->text().toStdString(), song.titles[0]);
    EXPECT_NE(lyric.Image1->surface(), before);
    saveShot("next");

    // Kept for this song: loading it again shows the choice.
    const auto kept = EncodingStore().chosen(QString::fromStdString((app / "song.kar").string()),
                                             static_cast<qint64>(fs::file_size(app / "song.kar")));
    ASSERT_TRUE(kept.has_value());
    EXPECT_EQ(kept->toStdString(), panel.encodingChoice().encoding());
}

INSTANTIATE_TEST_SUITE_P(Songs, LyricEncodingScreen,
                         ::testing::Values(SongCase{"Russian",
                                                    "WINDOWS-1251",
                                                    {"Ой, то не вечер", "Русская народная песня"},
                                                    {"\\Ой, то не вечер, то не вечер,",
                                                     "/Мне малым-мало спалось,"},
                                                    "WINDOWS-1251",
                                                    "KOI8-R"},
                                           SongCase{"Vietnamese",
                                                    "TCVN5712-1",
                                                    {"Việt Nam quê hương tôi", "Dân ca"},
                                                    {"\\Việt Nam đất nước ta ơi,",
                                                     "/Mênh mông biển lúa đâu trời đẹp hơn"},
                                                    "TCVN3",
                                                    "VNI"}),
                         [](const auto& info) { return std::string(info.param.name); });

using EncodingKey = LegacyFontKeyBase;

TEST_F(EncodingKey, WithALegacyFontTheStatusSaysWhyNothingChanges) {
    lyric.Image1->setFontFamily(QStringLiteral("Nimbus Sans"));
    panel.NextEncoding();
    EXPECT_EQ(panel.LblVersion->text(),
              QStringLiteral("Encoding: Windows-1250 (the lyric font draws its own letters)"));
    lyric.Image1->setFontFamily(QStringLiteral("DejaVu Sans"));
    panel.NextEncoding();
    EXPECT_EQ(panel.LblVersion->text(), QStringLiteral("Encoding: Windows-1251"));
}

} // namespace
