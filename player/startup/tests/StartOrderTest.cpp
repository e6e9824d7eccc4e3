// Start-up in temporary application folders: which folders let the player start, what it
// says when one does not, and what has already happened by then.
#include "startup/StartOrder.h"

#include "RuntimeDirScope.h"
#include "TempDir.h"
#include "startup/StartupTexts.h"

#include <InstanceLock.h>
#include <QDir>
#include <QTest>
#include <QThread>
#include <RuntimeDir.h>
#include <atomic>
#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>
#include <thread>

using namespace player;
namespace fs = std::filesystem;

namespace {

// The host records the order of its calls as words ("fatal", "end", "windows", "paint", "show"),
// the text of a fatal box, and every path a later start asks for.
class RecordingHost : public StartupHost {
public:
    std::vector<std::string> log;
    QString fatalText;
    QStringList asked;

    void fatal(const QString& text) override {
        fatalText = text;
        log.push_back("fatal");
    }
    void endSilently() override { log.push_back("end"); }
    void anotherStartAsks(const QString& path) override { asked.push_back(path); }
    void showWindowsAndMeasure() override { log.push_back("windows"); }
    void PaintPanel() override { log.push_back("paint"); }
    void showPanel() override { log.push_back("show"); }
};

// Start wires a StartOrder to its own state, song list, picture list, path box and recording host.
// The loaded field collects every change of the path box, so a song sent to loading appears here
// once.
struct Start {
    PlayerState state;
    FileListBox songs{"*.kar;*.mid"};
    FileListBox pictures{"*.bmp;*.jpg;*.gif"};
    TextBox TxtPathName;
    RecordingHost host;
    StartOrder order{state, songs, pictures, TxtPathName, host};
    std::vector<QString> loaded;

    Start(const testkit::TempDir& songFolder, const testkit::TempDir& demo,
          const testkit::TempDir& work) {
        state.SongFolder = QString::fromStdString(songFolder.path().string());
        state.DemoFolder = QString::fromStdString(demo.path().string());
        state.WorkFolder = QString::fromStdString(work.path().string());
        QObject::connect(&TxtPathName, &TextBox::Change,
                         [this] { loaded.push_back(TxtPathName.text()); });
    }
};

// Unlike the other test files, this touch makes no parent folders; every file here goes straight
// into an existing scratch folder.
void touch(const std::filesystem::path& file) {
    testkit::writeBytes(file, {0});
}

} // namespace

// Run returns true only for rows whose log ends in "show"; a folder with no song gives "fatal"
// alone. A song folder needs two pictures for its own slideshow. Otherwise the demo's pictures are
// used when it has two, and with neither there is no slideshow. The first song loaded is the first
// list entry ("A.KAR" or "a.kar" before "b.mid").
TEST(StartOrderTest, FoldersThatLetThePlayerStartOrNot) {
    struct Row {
        const char* name;
        std::vector<const char*> files;
        std::vector<const char*> demoFiles;
        std::vector<std::string> log;
        QString firstSong;    // handed to the pipeline, or empty
        const char* pictures; // where the slideshow's pictures come from: "songs", "demo", ""
    } rows[] = {
        {"no songs", {"a.bmp", "b.jpg", "notes.txt"}, {}, {"fatal"}, {}, ""},
        {"no pictures: the demo's",
         {"Song.kar"},
         {"d1.jpg", "d2.gif"},
         {"windows", "paint", "show"},
         "Song.kar",
         "demo"},
        {"one picture and none in the demo: no slideshow",
         {"b.mid", "A.KAR", "only.gif"},
         {},
         {"windows", "paint", "show"},
         "A.KAR",
         ""},
        {"two pictures",
         {"b.mid", "a.kar", "x.GIF", "y.bmp"},
         {"d1.jpg", "d2.gif"},
         {"windows", "paint", "show"},
         "a.kar",
         "songs"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RuntimeDirScope runtime;
        testkit::TempDir folder, demo, work;
        for (const char* f : r.files)
            touch(folder / f);
        for (const char* f : r.demoFiles)
            touch(demo / f);
        // The working file is left from an earlier run. Rows that start expect it gone; the fatal
        // row leaves through continue before that check.
        touch(work / "Input.sng"); // left by a player that was killed
        // Run makes WorkFolder the current folder, as checked below, so the test saves the old one
        // and restores it after each row.
        const QString previous = QDir::currentPath();
        {
            Start start(folder, demo, work);
            EXPECT_EQ(start.order.run(), r.log.back() == "show");
            EXPECT_EQ(start.host.log, r.log);
            EXPECT_EQ(QDir::currentPath(), start.state.WorkFolder);
            const std::vector<QString> firstSong =
                r.firstSong.isEmpty() ? std::vector<QString>{} : std::vector{r.firstSong};
            EXPECT_EQ(start.loaded, firstSong);
            if (r.log.front() == "fatal") {
                EXPECT_EQ(start.host.fatalText, noSongsText(start.state.SongFolder));
                continue;
            }
            EXPECT_FALSE(fs::exists(work / "Input.sng")) << "the stale working file stays";
            const std::string where = r.pictures;
            // Flags hold -1 for True, so availability is tested as "not False".
            EXPECT_EQ(start.state.PicturesAvailable != False, !where.empty());
            if (!where.empty()) {
                EXPECT_EQ(start.pictures.folder(),
                          where == "songs" ? start.state.SongFolder : start.state.DemoFolder);
            }
        }
        QDir::setCurrent(previous);
    }
}

// The named song is loaded instead of the first entry, and only it: its list index is 2, after
// "a.kar" and "b.kar".
TEST(StartOrderTest, TheSongNamedOnTheCommandLineIsLoadedFirst) {
    RuntimeDirScope runtime;
    testkit::TempDir folder, demo, work;
    for (const char* f : {"a.kar", "b.kar", "c.mid", "x.bmp", "y.bmp"})
        touch(folder / f);
    const QString previous = QDir::currentPath();
    {
        Start start(folder, demo, work);
        start.order.setFirstSong("c.mid");
        ASSERT_TRUE(start.order.run());
        EXPECT_EQ(start.loaded, std::vector<QString>{"c.mid"});
        EXPECT_EQ(start.songs.listIndex(), 2);
    }
    QDir::setCurrent(previous);
}

TEST(StartOrderTest, TextsOfTheFolderChecks) {
    EXPECT_EQ(noSongsText("/songs"),
              "You have no .kar/.mid file installed in my default folder:\n/songs\nPlease copy "
              "*.kar/*.mid songs into this folder, then start again. Zu-Dezivez will stop now. "
              "See you again.");
}

// The first player, in its own thread so that it can answer while the second start waits
// for it: it holds the instance lock and, when it listens, records what it is handed.
struct RunningFirstPlayer {
    platform::InstanceLock lock{"melodeck"};
    QThread thread;
    // The listener is made with new and moved to the worker thread; it is deleted there through
    // deleteLater once the thread finishes.
    RunningPlayerListener* listener = new RunningPlayerListener;
    QStringList handed;
    std::mutex mutex;

    explicit RunningFirstPlayer(bool listens) {
        listener->moveToThread(&thread);
        // With the listener as context, the slot runs on the worker thread, so handed is guarded
        // by the mutex that the test thread takes before reading it.
        QObject::connect(listener, &RunningPlayerListener::asked, listener,
                         [this](const QString& path) {
                             std::lock_guard hold(mutex);
                             handed << path;
                         });
        QObject::connect(&thread, &QThread::finished, listener, &QObject::deleteLater);
        thread.start();
        // BlockingQueuedConnection makes the constructor wait until listen has run on the worker
        // thread, so a second start cannot try to connect first. Without it, the lock is held but
        // nobody answers.
        if (listens)
            QMetaObject::invokeMethod(
                listener,
                [this] {
                    listener->listen(
                        runningPlayerSocket(QString::fromStdString(*platform::runtimeDir())));
                },
                Qt::BlockingQueuedConnection);
    }
    // quit and wait stop the worker thread before the object goes away, and the thread's finished
    // signal deletes the listener.
    ~RunningFirstPlayer() {
        thread.quit();
        thread.wait();
    }
};

// While a first player holds the lock, run returns false and loads nothing. With a listener, the
// log is only "end" and the first player gets the handed string, even an empty one. Without one,
// the log is "fatal" with the silent-player text. Either way the first player's working file
// stays.
TEST(StartOrderTest, ASecondStartHandsItsSongToTheFirstAndLeavesItsFilesAlone) {
    struct Row {
        const char* name;
        bool firstListens;
        QString handOver;
        std::vector<std::string> log;
    } rows[] = {
        {"a song handed on", true, "/songs/b.kar", {"end"}},
        {"nothing named: the panel to the front", true, "", {"end"}},
        {"a first player that does not answer", false, "/songs/b.kar", {"fatal"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        RuntimeDirScope runtime;
        testkit::TempDir folder, demo, work;
        for (const char* f : {"a.kar", "x.bmp", "y.bmp"})
            touch(folder / f);
        const QString previous = QDir::currentPath();
        RunningFirstPlayer first(r.firstListens);
        touch(work / "Input.sng"); // the running player's
        {
            Start second(folder, demo, work);
            second.order.setHandOver(r.handOver);
            EXPECT_FALSE(second.order.run());
            EXPECT_EQ(second.host.log, r.log);
            if (r.log.front() == "fatal") {
                EXPECT_EQ(second.host.fatalText, runningPlayerSilentText());
            }
            EXPECT_TRUE(second.loaded.empty());
            EXPECT_TRUE(fs::exists(work / "Input.sng"))
                << "a second player cleared the first one's files";
        }
        // The mutex is taken before reading handed, which the worker thread writes.
        std::lock_guard hold(first.mutex);
        EXPECT_EQ(first.handed, r.firstListens ? QStringList{r.handOver} : QStringList{});
        QDir::setCurrent(previous);
    }
}

// After a successful run, the first start listens on the runtime socket. The second start asks
// from another thread while QTRY_COMPARE keeps this thread's events running for up to 5000 ms, and
// the quoted path must arrive unchanged.
TEST(StartOrderTest, TheRunningPlayerListensForLaterStarts) {
    RuntimeDirScope runtime;
    testkit::TempDir folder, demo, work;
    for (const char* f : {"a.kar", "x.bmp", "y.bmp"})
        touch(folder / f);
    const QString previous = QDir::currentPath();
    {
        Start first(folder, demo, work);
        ASSERT_TRUE(first.order.run());
        // Asked from another thread, as a second process would, while this one serves.
        std::atomic<bool> taken = false;
        std::thread second([&] {
            taken = askRunningPlayer(
                runningPlayerSocket(QString::fromStdString(*platform::runtimeDir())),
                QStringLiteral("/songs/it's a \"song\".kar"));
        });
        QTRY_COMPARE_WITH_TIMEOUT(first.host.asked.size(), 1, 5000);
        second.join();
        EXPECT_TRUE(taken);
        EXPECT_EQ(first.host.asked.front(), QStringLiteral("/songs/it's a \"song\".kar"));
    }
    QDir::setCurrent(previous);
}

// The program takes the lock itself before it opens its sound output; the start holds it on.
TEST(StartOrderTest, AStartHoldsTheLockTheProgramTookFirst) {
    RuntimeDirScope runtime;
    testkit::TempDir folder, demo, work;
    for (const char* f : {"a.kar", "x.bmp", "y.bmp"})
        touch(folder / f);
    const QString previous = QDir::currentPath();
    {
        Start start(folder, demo, work);
        // An InstanceLock already taken is handed in before run. While Start lives, a fresh lock
        // sees a previous instance; after Start is destroyed, none is seen.
        start.order.setInstanceLock(std::make_unique<platform::InstanceLock>("melodeck"));
        ASSERT_TRUE(start.order.run());
        EXPECT_TRUE(platform::InstanceLock("melodeck").previousInstance());
    }
    EXPECT_FALSE(platform::InstanceLock("melodeck").previousInstance()) << "released at the end";
    QDir::setCurrent(previous);
}
