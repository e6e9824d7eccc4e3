// The titles kept between runs, and their reading in the background.
#include "songtitles/TitleCache.h"

#include "MidiBuilder.h"
#include "TempDir.h"
#include "songtitles/SongTitleLoader.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace player;
namespace fs = std::filesystem;

namespace {

testkit::Bytes titledSong(const std::string& title) {
    testkit::TrackBuilder empty;
    empty.endOfTrack();
    testkit::TrackBuilder words;
    words.text(0, "@T" + title).lyric(0, "la").endOfTrack();
    return testkit::MidiBuilder(1, 480).track(empty).track(empty).track(words).build();
}

QString q(const fs::path& path) {
    return QString::fromStdString(path.string());
}

TEST(TitleCache, KeepsEveryPathAndTitleByteThroughTheFile) {
    testkit::TempDir dir;
    const QString file = q(dir / "cache" / "titles");
    TitleCache cache;
    cache.insert(QByteArray("/songs/a b\n\"c\".kar"),
                 {12, 345, {"First", std::string("\xff\x00 x", 4)}});
    cache.insert(QByteArray("/songs/\xe9t\xe9.kar"), {0, -1, {}});
    ASSERT_TRUE(saveTitleCache(file, cache));
    const TitleCache back = loadTitleCache(file);
    ASSERT_EQ(back.size(), 2);
    for (auto it = cache.begin(); it != cache.end(); ++it) {
        ASSERT_TRUE(back.contains(it.key()));
        EXPECT_EQ(back[it.key()].size, it->size);
        EXPECT_EQ(back[it.key()].modified, it->modified);
        EXPECT_EQ(back[it.key()].titles, it->titles);
    }
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(file).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir / "cache"), fs::directory_iterator{}), 1)
        << "no temporary file is left";
}

TEST(TitleCache, ADamagedFileOrOneOfAnotherVersionIsIgnored) {
    testkit::TempDir dir;
    const fs::path file = dir / "titles";
    for (const std::string& text : {std::string("melodeck song titles 2\n2f61 1 1\n"),
                                    std::string("melodeck song titles 1\n2f61 x 1\n"),
                                    std::string("melodeck song titles 1\n2f61\n"),
                                    std::string("\x00\xff garbage", 10), std::string()}) {
        testkit::writeBytes(file, {text.begin(), text.end()});
        EXPECT_TRUE(loadTitleCache(q(file)).isEmpty()) << text;
    }
    EXPECT_TRUE(loadTitleCache(q(dir / "missing")).isEmpty());
}

TEST(TitleCache, TheFolderComesFromXdgCacheHomeElseTheHome) {
    const QByteArray saved = qgetenv("XDG_CACHE_HOME");
    qputenv("XDG_CACHE_HOME", "/x/cache");
    EXPECT_EQ(defaultTitleCacheFile(), "/x/cache/melodeck/song-titles");
    qputenv("XDG_CACHE_HOME", "relative/cache");
    EXPECT_EQ(defaultTitleCacheFile(), QDir::homePath() + "/.cache/melodeck/song-titles");
    qputenv("XDG_CACHE_HOME", saved);
}

class SongTitleLoading : public ::testing::Test {
protected:
    QStringList read(const QStringList& names) {
        SongTitleLoader loader(cacheFile_);
        QSignalSpy answers(&loader, &SongTitleLoader::titlesRead);
        loader.request(q(songs_.path()), names, 7);
        EXPECT_TRUE(answers.wait(5000));
        if (answers.isEmpty())
            return {};
        EXPECT_EQ(answers.front()[0].toInt(), 7);
        return answers.front()[1].toStringList();
    }

    testkit::TempDir songs_;
    testkit::TempDir cache_;
    QString cacheFile_ = q(cache_ / "melodeck" / "song-titles");
};

TEST_F(SongTitleLoading, ReadsTitlesOnceAndThenFromTheCache) {
    testkit::writeBytes(songs_ / "one.kar", titledSong("Song one"));
    testkit::writeBytes(songs_ / "two.kar", titledSong("Song two"));
    testkit::writeBytes(songs_ / "bad.kar", {'M', 'T', 'h', 'd', 0xff});
    const QStringList names{"bad.kar", "gone.kar", "one.kar", "two.kar"};
    EXPECT_EQ(read(names), (QStringList{"", "", "Song one", "Song two"}));
    ASSERT_TRUE(fs::exists(cache_ / "melodeck" / "song-titles"));

    // Same size and time: the cache answers, not the file.
    const auto when = fs::last_write_time(songs_ / "one.kar");
    testkit::writeBytes(songs_ / "one.kar", titledSong("Song ONE"));
    fs::last_write_time(songs_ / "one.kar", when);
    // Changed: read again.
    testkit::writeBytes(songs_ / "two.kar", titledSong("Song 2 longer"));
    EXPECT_EQ(read(names), (QStringList{"", "", "Song one", "Song 2 longer"}));
}

TEST_F(SongTitleLoading, ADamagedCacheIsReadPastAndWrittenAnew) {
    testkit::writeBytes(songs_ / "one.kar", titledSong("Song one"));
    fs::create_directories(cache_ / "melodeck");
    const std::string junk = "melodeck song titles 1\nzz 1 notanumber\n";
    testkit::writeBytes(cache_ / "melodeck" / "song-titles", {junk.begin(), junk.end()});
    EXPECT_EQ(read({"one.kar"}), QStringList{"Song one"});
    const TitleCache now = loadTitleCache(cacheFile_);
    EXPECT_EQ(now.size(), 1);
}

TEST_F(SongTitleLoading, WithoutAWritableCacheTheTitlesStillCome) {
    testkit::writeBytes(songs_ / "one.kar", titledSong("Song one"));
    testkit::writeBytes(cache_ / "melodeck", {1}); // a file where the folder should be
    EXPECT_EQ(read({"one.kar"}), QStringList{"Song one"});
}

} // namespace
