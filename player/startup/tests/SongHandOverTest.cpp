// What the running player does with what a later start hands it.
#include "startup/SongHandOver.h"

#include "TempDir.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace player;
namespace fs = std::filesystem;

namespace {

void touch(const fs::path& file) {
    fs::create_directories(file.parent_path());
    testkit::writeBytes(file, {0});
}

// The Player struct bundles the state and widgets that SongHandOver acts on. Its callback stands
// in for the song list's choice handler: it records "play" or "load", then sets TxtPathName to the
// selected entry.
struct Player {
    PlayerState state;
    QWidget FrmMain;
    QWidget FrmLyric;
    FileListBox songs{"*.kar;*.mid"};
    TextBox TxtPathName;
    QLabel LblVersion;
    std::vector<std::string> chosen;
    // Each Change of TxtPathName adds an entry here; in the row where the handed song is already
    // loaded, the text is set to the same name and no entry is expected.
    QStringList loaded;
    // As the song list does: the selected entry is loaded when it is not loaded already.
    SongHandOver handOver{
        state, {FrmMain, FrmLyric, songs, TxtPathName, LblVersion}, [this](bool playAtOnce) {
            chosen.push_back(playAtOnce ? "play" : "load");
            TxtPathName.setText(songs.fileName());
        }};

    // The first entry is selected and its name set before Change is connected, so the starting
    // load is not recorded.
    explicit Player(const QString& songFolder) {
        state.SongFolder = songFolder;
        songs.setFolder(songFolder);
        songs.refresh();
        songs.setListIndex(0);
        TxtPathName.setText(songs.fileName());
        QObject::connect(&TxtPathName, &TextBox::Change, [this] { loaded << TxtPathName.text(); });
    }
};

} // namespace

// A song in the current folder is selected at its index (b.kar is 1) and played. A song elsewhere
// also switches SongFolder to its folder. A folder is loaded at its first song without play. A
// folder without songs, or a missing file, keeps folder and selection and puts a message in
// LblVersion. In every row the panel and lyric window end up visible.
TEST(SongHandOver, TheSongOrFolderHandedOnIsTakenAndThePanelComesToTheFront) {
    struct Row {
        const char* name;
        const char* handed; // under the scratch root; "" for nothing
        const char* songFolder;
        const char* loaded; // what TxtPathName was set to, "" for nothing
        int selected;
        std::vector<std::string> chosen;
        const char* status;
    } rows[] = {
        {"a song of the list", "songs/b.kar", "songs", "b.kar", 1, {"play"}, ""},
        {"the song loaded", "songs/a.kar", "songs", "", 0, {"play"}, ""},
        {"a song elsewhere", "other/z.mid", "other", "z.mid", 1, {"play"}, ""},
        {"a folder of songs", "other", "other", "y.kar", 0, {"load"}, ""},
        {"a folder without songs", "empty", "songs", "", 0, {}, "No .kar/.mid songs in empty."},
        {"a song that is gone", "songs/gone.kar", "songs", "", 0, {}, "gone.kar not found."},
        {"nothing: the panel alone", "", "songs", "", 0, {}, ""},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        testkit::TempDir root;
        for (const char* f :
             {"songs/a.kar", "songs/b.kar", "other/y.kar", "other/z.mid", "empty/notes.txt"})
            touch(root / f);
        const auto at = [&](const char* p) {
            return QString::fromStdString((root / p).lexically_normal().string());
        };
        Player player(at("songs"));
        // Hiding the panel first lets the visibility check show that take brought it back, even on
        // rows that load nothing.
        player.FrmMain.hide(); // a click on the lyric screen hid it

        // An empty row value hands over a null QString, as when a later start named nothing.
        player.handOver.take(*r.handed ? at(r.handed) : QString());
        EXPECT_EQ(player.state.SongFolder, at(r.songFolder));
        EXPECT_EQ(player.loaded, *r.loaded ? QStringList{r.loaded} : QStringList{});
        EXPECT_EQ(player.songs.listIndex(), r.selected);
        EXPECT_EQ(player.chosen, r.chosen);
        EXPECT_EQ(player.LblVersion.text(), r.status);
        EXPECT_TRUE(player.FrmMain.isVisible());
        EXPECT_TRUE(player.FrmLyric.isVisible());
    }
}

// With the open dialog showing, a handed song is neither selected nor loaded, yet the panel is
// still shown.
TEST(SongHandOver, WhileTheOpenDialogIsUpOnlyThePanelComesBack) {
    testkit::TempDir root;
    touch(root / "songs/a.kar");
    touch(root / "songs/b.kar");
    Player player(QString::fromStdString((root / "songs").string()));
    player.state.BrowseOpen = True;
    player.handOver.take(QString::fromStdString((root / "songs/b.kar").string()));
    EXPECT_TRUE(player.loaded.isEmpty());
    EXPECT_TRUE(player.chosen.empty());
    EXPECT_TRUE(player.FrmMain.isVisible());
}
