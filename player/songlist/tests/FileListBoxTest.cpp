// The folder lists: which files, in what order, and the filter that hides rows.
#include "filelist/FileListBox.h"

#include "TempDir.h"
#include "filelist/FileOrder.h"

#include <fstream>
#include <gtest/gtest.h>

using namespace player;

namespace {

// Collects the names of the rows the filter leaves visible, in list order; it walks every index up
// to listCount, which counts hidden rows too (four in the filter test while two show).
QStringList shown(const FileListBox& list) {
    QStringList names;
    for (int i = 0; i < list.listCount(); ++i)
        if (!list.isRowHidden(i))
            names << list.fileNames()[i];
    return names;
}

QString folderOf(const testkit::TempDir& dir) {
    return QString::fromStdString(dir.path().string());
}

// One ordering pair: name labels the instantiated test, and first must sort strictly before
// second.
struct OrderCase {
    const char* name;
    const char* first;
    const char* second;
};

// gtest prints a failing parameter through this, so a case shows by its name rather than as raw
// bytes.
void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class FileOrder : public ::testing::TestWithParam<OrderCase> {};

// Each pair is checked both ways and against itself, so fileNameLess must be strict: a before b,
// never b before a, and never a before a.
TEST_P(FileOrder, FirstComesBeforeSecond) {
    const auto& c = GetParam();
    const QString a = QString::fromUtf8(c.first);
    const QString b = QString::fromUtf8(c.second);
    EXPECT_TRUE(fileNameLess(a, b));
    EXPECT_FALSE(fileNameLess(b, a));
    EXPECT_FALSE(fileNameLess(a, a));
    // The key the lists sort by never says otherwise (it may tie).
    EXPECT_FALSE(fileSortKey(b) < fileSortKey(a));
}

// Digit runs compare by value, so "Song 2" precedes "Song 10", and runs beyond 64 bits still
// compare; equal values put fewer leading zeros first ("a1" before "a01"); names differing only in
// case still get a fixed order.
INSTANTIATE_TEST_SUITE_P(
    Names, FileOrder,
    ::testing::Values(OrderCase{"NumbersAsRead", "Song 2.kar", "Song 10.kar"},
                      OrderCase{"DigitRunAgainstUnderscore", "zz_copy_2_.kar", "zz_copy_27.kar"},
                      OrderCase{"CaseIgnored", "apple.kar", "Banana.kar"},
                      OrderCase{"CaseIgnoredUpperFirst", "APPLE.kar", "banana.kar"},
                      OrderCase{"NumberLongerThan64Bits", "x99999999999999999999998.kar",
                                "x99999999999999999999999.kar"},
                      OrderCase{"PrefixFirst", "Song", "Song 1"},
                      OrderCase{"SameNumberFewerZerosFirst", "a1.kar", "a01.kar"},
                      OrderCase{"SameButCaseHasAFixedOrder", "SONG.kar", "song.kar"},
                      OrderCase{"DigitBeforeLetter", "1abc", "abc"}),
    [](const auto& info) { return std::string(info.param.name); });

// Only regular files and links to them whose extension matches in any case are kept: notes.txt,
// song.kar.bak, "mid", ".kar", the folder folder.kar and the dangling link are all absent from the
// expected list below.
TEST(FileListBox, ListsMatchingFilesOfAnyCaseAndKindOfName) {
    testkit::TempDir dir;
    for (const char* name :
         {"zebra.kar", "Apple.MID", "SONG.KAR", "banana.Kar", "notes.txt", "song.kar.bak", "mid",
          ".kar", "with space 'quote\" .kar", "new\nline.kar", "Track 10.kar", "Track 9.kar"})
        std::ofstream(dir / name) << "x";
    std::filesystem::create_directory(dir / "folder.kar");
    std::filesystem::create_symlink(dir / "zebra.kar", dir / "link.kar");
    std::filesystem::create_symlink(dir / "gone", dir / "dangling.kar");

    FileListBox list(QStringLiteral("*.kar;*.mid"));
    list.setFolder(folderOf(dir));
    list.refresh();
    EXPECT_EQ(list.fileNames(), (QStringList{"Apple.MID", "banana.Kar", "link.kar", "new\nline.kar",
                                             "SONG.KAR", "Track 9.kar", "Track 10.kar",
                                             "with space 'quote\" .kar", "zebra.kar"}));
    // A fresh refresh selects nothing: index -1 and an empty name.
    EXPECT_EQ(list.listIndex(), -1);
    EXPECT_EQ(list.fileName(), "");
    // Sorted, index 2 is the symlink, which lists under its own name.
    list.setListIndex(2);
    EXPECT_EQ(list.fileName(), "link.kar");
    EXPECT_TRUE(list.fileNameUsable());
    list.setListIndex(-1);
    EXPECT_EQ(list.listIndex(), -1);
}

// Such a name cannot go through a QString and back: it is listed, but marked, so the
// player can say why it cannot open it instead of "not found".
TEST(FileListBox, ANameThatIsNotUtf8IsListedAndMarked) {
    testkit::TempDir dir;
    std::ofstream(dir / "b.kar") << "x";
    std::ofstream(dir / std::string("a\xff\xfe.kar")) << "x";
    FileListBox list(QStringLiteral("*.kar"));
    list.setFolder(folderOf(dir));
    list.refresh();
    // Both files are listed; the unusable name still sorts first and still starts with 'a'.
    ASSERT_EQ(list.listCount(), 2);
    list.setListIndex(0);
    EXPECT_TRUE(list.fileName().startsWith(u'a'));
    EXPECT_FALSE(list.fileNameUsable());
    list.setListIndex(1);
    EXPECT_TRUE(list.fileNameUsable());
}

TEST(FileListBox, AFolderThatCannotBeReadListsNothing) {
    testkit::TempDir dir;
    FileListBox list(QStringLiteral("*.kar"));
    // A folder that does not exist gives an empty list instead of failing.
    list.setFolder(folderOf(dir) + "/missing");
    list.refresh();
    EXPECT_EQ(list.listCount(), 0);
}

TEST(FileListBox, TheFilterHidesRowsAndKeepsEveryIndex) {
    testkit::TempDir dir;
    for (const char* name : {"Alpha.kar", "beta.kar", "Gamma.kar", "ALPHABET.kar"})
        std::ofstream(dir / name) << "x";
    FileListBox list(QStringLiteral("*.kar"));
    list.setFolder(folderOf(dir));
    list.refresh();
    // Sorted case-blind, the order is Alpha, ALPHABET, beta, Gamma ("." sorts before "b"), so
    // index 2 is beta.
    list.setListIndex(2); // beta
    EXPECT_EQ(list.fileName(), "beta.kar");

    // The filter is a case-blind substring match: it hides rows but keeps every index, and
    // firstShown gives the first visible row (0 here).
    list.setFilterText("alpha");
    EXPECT_EQ(shown(list), (QStringList{"Alpha.kar", "ALPHABET.kar"}));
    EXPECT_EQ(list.listCount(), 4);
    EXPECT_EQ(list.listIndex(), 2) << "the player's place is not moved by the filter";
    EXPECT_EQ(list.firstShown(), 0);

    // Titles arrive for this reading: they are found too, and shown in the tooltip.
    list.setDetails(list.reading(), {"", "", "Song of the sea", ""});
    list.setFilterText("SEA");
    EXPECT_EQ(shown(list), QStringList{"beta.kar"});
    EXPECT_EQ(list.entryToolTip(2), "beta.kar\nSong of the sea");
    EXPECT_EQ(list.entryToolTip(0), "Alpha.kar");
    // An answer about an older reading of the folder is dropped.
    list.setDetails(list.reading() - 1, {"sea", "sea", "sea", "sea"});
    EXPECT_EQ(shown(list), QStringList{"beta.kar"});

    list.setFilterText("nothing like it");
    EXPECT_TRUE(shown(list).isEmpty());
    // With nothing shown firstShown is -1, the case the list window checks before moving the
    // selection.
    EXPECT_EQ(list.firstShown(), -1);
    list.setFilterText("");
    EXPECT_EQ(shown(list).size(), 4);

    // A refresh shows the folder as it is now, every row shown.
    list.setFilterText("gamma");
    std::filesystem::remove(dir / "Gamma.kar");
    list.setFilterText("");
    list.setFilterText("alpha");
    // The refresh re-reads the folder without the removed file and applies the filter text "alpha"
    // again to the new rows.
    list.refresh();
    EXPECT_EQ(list.listCount(), 3);
    EXPECT_EQ(shown(list), (QStringList{"Alpha.kar", "ALPHABET.kar"})) << "the filter stays";
}

} // namespace
