// The encoding chosen for a song, kept between runs.
#include "encoding/EncodingStore.h"

#include "Encode.h"
#include "TempDir.h"
#include "encoding/SongEncodingChoice.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace player;

namespace {

QString pathIn(const testkit::TempDir& dir, const std::string& name) {
    return QString::fromStdString((dir / name).string());
}

// A choice is keyed by both path and size, and it survives a new EncodingStore reading the same
// file.
TEST(EncodingStore, AChoiceIsKeptForThatSongAndSizeOnly) {
    testkit::TempDir dir;
    const QString file = pathIn(dir, "data/melodeck/encodings.json");
    // choose returns something false when the choice was written. Each store is dropped at once,
    // so the next one must read the file from disk.
    ASSERT_FALSE(EncodingStore(file).choose("/songs/a.kar", 100, "KOI8-R"));
    ASSERT_FALSE(EncodingStore(file).choose("/songs/b.kar", 100, "VNI"));

    const EncodingStore reloaded(file);
    EXPECT_EQ(reloaded.chosen("/songs/a.kar", 100), QStringLiteral("KOI8-R"));
    EXPECT_EQ(reloaded.chosen("/songs/b.kar", 100), QStringLiteral("VNI"));
    // The same name with other content is another song.
    EXPECT_FALSE(reloaded.chosen("/songs/a.kar", 101));

    // The store file must be created readable and writable by its owner only.
    struct stat info {};
    ASSERT_EQ(stat(file.toLocal8Bit().constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST(EncodingStore, ACorruptStoreCountsAsEmpty) {
    testkit::TempDir dir;
    const QString file = pathIn(dir, "encodings.json");
    // Four kinds of bad content: cut-off JSON, an array instead of an object, a number where a
    // name is expected, and bytes that are not UTF-8.
    for (const QByteArray& junk : {QByteArray("{\"100 /a.kar\": "), QByteArray("[1, 2]"),
                                   QByteArray("{\"100 /a.kar\": 7}"), QByteArray("\xff\x00", 2)}) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(junk);
        out.close();
        EncodingStore store(file);
        EXPECT_FALSE(store.chosen("/a.kar", 100)) << junk.toStdString();
        // A corrupt store still accepts a new choice and replaces the bad content.
        EXPECT_FALSE(store.choose("/a.kar", 100, "BIG5"));
        EXPECT_EQ(store.chosen("/a.kar", 100), QStringLiteral("BIG5"));
    }
}

TEST(EncodingStore, AStoreThatCannotBeWrittenSaysWhy) {
    testkit::TempDir dir;
    // A plain file named "file" makes the store's folder path impossible to create.
    testkit::writeBytes(dir / "file", {'x'});
    EncodingStore store(pathIn(dir, "file/melodeck/encodings.json"));
    // A failed write returns a truthy reason instead of false.
    EXPECT_TRUE(store.choose("/a.kar", 1, "BIG5"));
    // A choice that could not be written is not remembered in memory either.
    EXPECT_FALSE(store.chosen("/a.kar", 1));
}

TEST(EncodingStore, FollowsXdgDataHome) {
    const QByteArray previous = qgetenv("XDG_DATA_HOME");
    // An absolute XDG_DATA_HOME is used as given.
    qputenv("XDG_DATA_HOME", "/data/home");
    EXPECT_EQ(EncodingStore::defaultFile(), "/data/home/melodeck/encodings.json");
    // A relative value is ignored, and the home folder's .local/share is used instead.
    qputenv("XDG_DATA_HOME", "relative");
    EXPECT_TRUE(EncodingStore::defaultFile().endsWith("/.local/share/melodeck/encodings.json"));
    // This restores the caller's value so later tests see the environment unchanged.
    qputenv("XDG_DATA_HOME", previous);
}

TEST(SongEncodingChoice, DetectsThenStepsAndRemembersTheChoice) {
    testkit::TempDir dir;
    const QString store = pathIn(dir, "encodings.json");
    const QString song = pathIn(dir, "song.kar");
    // The song must exist on disk, because choices are keyed by path and size.
    testkit::writeBytes(dir / "song.kar", {'M', 'T', 'h', 'd'});
    const std::string lyric =
        encodeAs("WINDOWS-1251", "Ой, то не вечер, то не вечер, мне малым-мало спалось, ох");

    SongEncodingChoice choice{EncodingStore(store)};
    choice.songLoaded(song, lyric);
    EXPECT_EQ(choice.encoding(), "WINDOWS-1251");
    // chooseNext steps from the detected encoding to the next one in the list and returns the
    // status text to show.
    EXPECT_EQ(choice.chooseNext(), QStringLiteral("Encoding: KOI8-R"));

    // A second SongEncodingChoice over the same store file stands for the next run of the player.
    SongEncodingChoice nextRun{EncodingStore(store)};
    nextRun.songLoaded(song, lyric);
    EXPECT_EQ(nextRun.encoding(), "KOI8-R");
    // Another song is detected as ever.
    nextRun.songLoaded(pathIn(dir, "other.kar"), lyric);
    // other.kar has a different path, so the stored choice does not apply and detection runs
    // again.
    EXPECT_EQ(nextRun.encoding(), "WINDOWS-1251");
}

TEST(SongEncodingChoice, AChoiceThatCannotBeKeptIsShownAsAnError) {
    testkit::TempDir dir;
    testkit::writeBytes(dir / "file", {'x'});
    SongEncodingChoice choice{EncodingStore(pathIn(dir, "file/encodings.json"))};
    // "plain" is ASCII, so it is detected as Windows-1252, and the next encoding in the list is
    // Windows-1250.
    choice.songLoaded(pathIn(dir, "song.kar"), "plain");
    const QString status = choice.chooseNext();
    EXPECT_TRUE(status.startsWith("Encoding: Windows-1250, not kept: ")) << status.toStdString();
    EXPECT_TRUE(status.endsWith('.'));
    // Even when the choice cannot be kept, the stepped encoding still applies for this session.
    EXPECT_EQ(choice.encoding(), "WINDOWS-1250");
}

} // namespace
