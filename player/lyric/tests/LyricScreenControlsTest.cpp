// The lyric screen's size, its font and the font size controls of the panel.
#include "PlayerFixture.h"
#include "device/FakeDevice.h"
#include "forms/FrmLyric.h"
#include "widgets/Twips.h"

#include <QFontDatabase>
#include <QTest>
#include <cstdlib>
#include <filesystem>

using namespace player;

namespace {

using LyricScreenControls = PlayerFixture<FakeDevice>;

// All sizes are in twips; rowTop is the LyricRowTop expected after the resize and titleLeft the x
// each title label is expected at.
struct SizeCase {
    const char* name;
    int32_t height, width;
    int32_t rowTop, titleLeft;
};

class DisplaySizes : public LyricScreenControls, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(DisplaySizes, PlaceTheRowsAndCentreTheTitles) {
    const auto& c = GetParam();
    panel.SetDisplaySize(False, c.height, c.width);
    EXPECT_EQ(state.DisplayHeight, c.height);
    EXPECT_EQ(state.DisplayWidth, c.width);
    EXPECT_EQ(state.LyricRowTop, c.rowTop);
    for (QLabel* title : lyric.LblTit)
        EXPECT_EQ(title->x(), twipsToPixels(c.titleLeft, title));
    EXPECT_EQ(lyric.Image1->width(), twipsToPixels(c.width, lyric.Image1));
    EXPECT_EQ(lyric.Image1->height(), twipsToPixels(c.height, lyric.Image1));
}

INSTANTIATE_TEST_SUITE_P(Screens, DisplaySizes,
                         ::testing::Values(SizeCase{"Screen1024x768", 11520, 15360, 8640, 2962},
                                           SizeCase{"OddHeight", 7199, 9600, 5400, 82},
                                           SizeCase{"NarrowerThanTitles", 7200, 9000, 5400, -217}),
                         [](const auto& info) { return std::string(info.param.name); });

// The small window is checked at 15 twips per pixel: 640 by 480 pixels from 9600 by 7200 twips.
TEST_F(LyricScreenControls, TheSmallWindowIsCentredOnTheFullScreen) {
    state.FullWidth = 15360;
    state.FullHeight = 11520;
    state.SmallWidth = 9600;
    state.SmallHeight = 7200;
    panel.SetDisplaySize(True, state.SmallHeight, state.SmallWidth);
    // Centred on 15360 by 11520: (15360 - 9600) / 2 = 2880 twips is 192 pixels across, (11520 -
    // 7200) / 2 = 2160 twips is 144 pixels down.
    EXPECT_EQ(lyric.geometry(), QRect(2880 / 15, 2160 / 15, 640, 480));
    // The row top follows the small height, 7200, just as the 7200 display size case gives 5400.
    EXPECT_EQ(state.LyricRowTop, 5400);
}

TEST_F(LyricScreenControls, FontChoiceReportsWhatItCouldNotDo) {
    // Both an index past the end and a negative one give the same message.
    panel.CmdFont_Click(10);
    EXPECT_EQ(panel.LblVersion->text(), "Invalid index.");
    panel.CmdFont_Click(-1);
    EXPECT_EQ(panel.LblVersion->text(), "Invalid index.");
    const QString before = lyric.Image1->fontFamily();
    // Index 2 names .VnExotic; only where that font is absent can the refusal be checked, and the
    // lyric font must then stay as it was.
    if (!QFontDatabase::families().contains(".VnExotic")) {
        panel.CmdFont_Click(2);
        EXPECT_EQ(panel.LblVersion->text(), ".VnExotic not installed.");
        EXPECT_EQ(lyric.Image1->fontFamily(), before);
    }
}

TEST_F(LyricScreenControls, AnInstalledFontGoesToTheTitlesAndTheLyric) {
    const char* built = std::getenv("MELODECK_APP_DIR");
    const auto font = std::filesystem::path(built ? built : "") / "Vntime.ttf";
    // Skipped when the built font file is absent or Qt refuses it, since addApplicationFont
    // returns a negative id then.
    if (!std::filesystem::exists(font) ||
        QFontDatabase::addApplicationFont(QString::fromStdString(font.string())) < 0)
        GTEST_SKIP() << "the demo lyric fonts are not built";
    // The spaces around this title must be trimmed once the font changes.
    lyric.LblTit[0]->setText(" Song ");
    panel.CmdFont_Click(1);
    EXPECT_EQ(panel.LblVersion->text(), ".VnTime");
    EXPECT_EQ(lyric.Image1->fontFamily(), ".VnTime");
    EXPECT_EQ(lyric.LblTit[0]->text(), "Song");
    for (QLabel* title : lyric.LblTit)
        EXPECT_EQ(title->font().family(), ".VnTime");
    EXPECT_EQ(lyric.LblTit[1]->text(), "") << "an empty title gets no caption";
}

TEST_F(LyricScreenControls, SizeButtonsStepBetween20And28AndTurnAutoResizeOff) {
    // The first click goes from the starting size straight to 28, the largest, and the label shows
    // it with two spaces after the equals sign.
    panel.CmdUpSize_Click();
    EXPECT_EQ(lyric.Image1->fontSize(), 28);
    EXPECT_EQ(panel.LblVersion->text(), "Font Size =  28");
    EXPECT_EQ(state.AutoLyricResize, False);
    panel.LblVersion->clear();
    panel.CmdUpSize_Click(); // already the largest
    EXPECT_EQ(panel.LblVersion->text(), "");
    // The sizes run 20, 22, 24, 26, 28 at indices 0 to 4, so four clicks reach 20 and the fifth
    // changes nothing.
    for (int i = 0; i < 5; ++i)
        panel.CmdDnSize_Click();
    EXPECT_EQ(state.FontSizeIndex, 0);
    EXPECT_EQ(lyric.Image1->fontSize(), 20);

    panel.CmdAutoLSize_Click();
    EXPECT_EQ(state.AutoLyricResize, True);
    EXPECT_EQ(panel.LblVersion->text(), "Auto Lyric Resize is now ON");
    // This raises the size to 22 and turns auto resize off, so the next toggle turns it on again.
    panel.CmdUpSize_Click();
    panel.CmdAutoLSize_Click();
    EXPECT_EQ(state.AutoLyricResize, True) << "the size button had turned it off";
    panel.CmdAutoLSize_Click();
    EXPECT_EQ(state.AutoLyricResize, False);
    EXPECT_EQ(panel.LblVersion->text(), "Auto Lyric Resize is now OFF");
    EXPECT_EQ(lyric.Image1->fontSize(), 22);
}

// The events a real double click brings: press, release, press, double click, release.
void doubleClick(QWidget* widget) {
    // mouseClick supplies the first press and release.
    QTest::mouseClick(widget, Qt::LeftButton);
    QTest::mousePress(widget, Qt::LeftButton);
    QTest::mouseDClick(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton);
}

TEST_F(LyricScreenControls, AClickOnTheLyricScreenHidesThePanelADoubleClickShowsIt) {
    lyric.LblTit[0]->show();
    // The title is shown first so it can take clicks; each of the three widgets must hide the
    // panel on a left click and show it on a double click, while a right click leaves it alone.
    for (QWidget* where : std::initializer_list<QWidget*>{lyric.Image1, lyric.LblTit[0], &lyric}) {
        SCOPED_TRACE(where->objectName().toStdString());
        panel.show();
        QTest::mouseClick(where, Qt::LeftButton);
        EXPECT_FALSE(panel.isVisible()) << "a click";
        doubleClick(where);
        EXPECT_TRUE(panel.isVisible()) << "a double click, its last release included";
        QTest::mouseClick(where, Qt::RightButton);
        EXPECT_TRUE(panel.isVisible()) << "a right click";
        QTest::mouseClick(where, Qt::LeftButton);
        EXPECT_FALSE(panel.isVisible()) << "the next click after the double click";
    }
}

} // namespace
