// The key help and the full screen key on the real lyric screen: the help lists every key
// of the table and closes as it says; F11 switches between full screen and the 640x480
// window and back, the screen's layout and the help following the size.
#include "PlayerFixture.h"
#include "RecordingControls.h"
#include "device/FakeDevice.h"
#include "keys/SingerKeyTable.h"

#include <QLabel>
#include <QTest>
#include <cstdlib>

using namespace player;

namespace {

// The fixture wires the panel to recording controls and maximises the lyric screen. It then stores
// the full and small sizes in the state, so F11 has two sizes to switch between.
class KeyHelp : public PlayerFixture<FakeDevice> {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        panel.setSingerControls(controls);
        lyric.showMaximised();
        // Sizes are kept in twips at 15 per pixel, so the 640x480 window becomes 9600x7200.
        state.FullWidth = lyric.width() * 15;
        state.FullHeight = lyric.height() * 15;
        state.SmallWidth = 640 * 15;
        state.SmallHeight = 480 * 15;
        // Height is passed before width here, and the screen starts at its full size, so a test's
        // first F11 goes to the small window.
        panel.SetDisplaySize(False, state.FullHeight, state.FullWidth);
    }

    // Pictures are written only when MELODECK_TEST_SHOTS names a folder. For example, the moment
    // "full" gives keyhelp-full.png in that folder.
    void saveShot(const char* moment) {
        if (const char* folder = std::getenv("MELODECK_TEST_SHOTS"))
            lyric.grab().save(
                QStringLiteral("%1/keyhelp-%2.png").arg(QString::fromUtf8(folder), moment));
    }

    // findChildren searches at any depth, so every label under the help is collected, and keyNames
    // and meaning must match a label's text exactly.
    QStringList helpTexts() const {
        QStringList texts;
        for (const QLabel* label : lyric.KeyHelp->findChildren<QLabel*>())
            texts << label->text();
        return texts;
    }

    // Every row of the help is whole on the screen, none cut off at an edge.
    bool helpFits() const {
        // A label fails if its geometry leaves the lyric screen's rect, or if it is narrower than
        // its size hint, which would cut its text.
        for (const QLabel* label : lyric.KeyHelp->findChildren<QLabel*>())
            if (!lyric.rect().contains(label->geometry()) ||
                label->sizeHint().width() > label->width())
                return false;
        return true;
    }

    // The help and full screen keys go to the screen, not to these controls, so the tests expect
    // nothing recorded here.
    RecordingControls controls;
};

TEST_F(KeyHelp, ListsEveryKeyOfTheTableWithWhatItDoes) {
    QTest::keyClick(&lyric, Qt::Key_F1);
    ASSERT_TRUE(lyric.KeyHelp->isVisible());
    const QStringList texts = helpTexts();
    for (const SingerKey& key : singerKeys()) {
        EXPECT_TRUE(texts.contains(key.keyNames)) << key.keyNames.toStdString();
        EXPECT_TRUE(texts.contains(key.meaning)) << key.meaning.toStdString();
    }
    EXPECT_EQ(lyric.KeyHelp->geometry(), lyric.rect()) << "it covers the lyric screen";
    EXPECT_TRUE(helpFits());
    saveShot("full");
    // Opening the help must not have reached any singer control.
    EXPECT_TRUE(controls.calls.empty());
}

TEST_F(KeyHelp, ClosesOnF1OrEscapeFromEitherWindow) {
    // Each row gives a name, the window and key that open the help, then the window and key that
    // close it.
    const std::vector<std::tuple<const char*, QWidget*, Qt::Key, QWidget*, Qt::Key>> ways{
        {"F1, F1 on the lyric screen", &lyric, Qt::Key_F1, &lyric, Qt::Key_F1},
        {"F1, Escape on the lyric screen", &lyric, Qt::Key_F1, &lyric, Qt::Key_Escape},
        {"F1 on the panel, F1 on the lyric screen", &panel, Qt::Key_F1, &lyric, Qt::Key_F1},
        {"F1 on the panel, Escape on the lyric screen", &panel, Qt::Key_F1, &lyric, Qt::Key_Escape},
    };
    panel.show();
    // Each row closes what it opened, so the next row starts with the help hidden and the panel
    // shown.
    for (const auto& [name, openOn, open, closeOn, close] : ways) {
        SCOPED_TRACE(name);
        QTest::keyClick(openOn, open);
        EXPECT_TRUE(lyric.KeyHelp->isVisible());
        EXPECT_FALSE(panel.isVisible()) << "the panel would hide the middle of the help";
        QTest::keyClick(closeOn, close);
        EXPECT_FALSE(lyric.KeyHelp->isVisible());
        EXPECT_TRUE(panel.isVisible()) << "the panel comes back";
    }
    // A panel the singer had hidden stays hidden.
    panel.hide();
    // Two presses of F1 open and close the help; the panel was hidden before it opened, so it
    // stays hidden.
    QTest::keyClick(&lyric, Qt::Key_F1);
    QTest::keyClick(&lyric, Qt::Key_F1);
    EXPECT_FALSE(panel.isVisible());
    // With the help closed, Escape on the lyric screen changes nothing.
    QTest::keyClick(&lyric, Qt::Key_Escape);
    EXPECT_FALSE(lyric.KeyHelp->isVisible());
    EXPECT_TRUE(lyric.isVisible());
    EXPECT_TRUE(panel.isEnabled());
}

TEST_F(KeyHelp, F11SwitchesToTheWindowAndBackWithTheLayoutFollowing) {
    // Taken before the first F11, so the return to full size can be compared with it.
    const QSize full = lyric.size();
    QTest::keyClick(&lyric, Qt::Key_F1);
    // The first pass ends back at full size, so the panel's pass starts from the same place.
    for (QWidget* window : {static_cast<QWidget*>(&lyric), static_cast<QWidget*>(&panel)}) {
        SCOPED_TRACE(window == &lyric ? "on the lyric screen" : "on the panel");
        QTest::keyClick(window, Qt::Key_F11);
        // Any value other than False counts as the small window.
        EXPECT_NE(state.SmallScreen, False);
        EXPECT_EQ(lyric.size(), QSize(640, 480));
        EXPECT_EQ(lyric.Image1->size(), QSize(640, 480));
        // The lyric row sits three quarters down, in twips: 7200 - 7200 / 4 = 5400.
        EXPECT_EQ(state.LyricRowTop, 480 * 15 - 480 * 15 / 4);
        EXPECT_EQ(lyric.KeyHelp->geometry(), lyric.rect());
        EXPECT_TRUE(helpFits());
        saveShot("window");

        QTest::keyClick(window, Qt::Key_F11);
        EXPECT_EQ(state.SmallScreen, False);
        EXPECT_EQ(lyric.size(), full);
        EXPECT_EQ(lyric.Image1->size(), full);
        // The same rule on the full height.
        EXPECT_EQ(state.LyricRowTop, state.FullHeight - state.FullHeight / 4);
        EXPECT_EQ(lyric.KeyHelp->geometry(), lyric.rect());
    }
    EXPECT_TRUE(controls.calls.empty());
}

TEST_F(KeyHelp, F11DoesNothingWhenTheScreenIsNoLargerThanTheWindow) {
    // With the small size equal to the full size there is nothing to shrink to, so SmallScreen
    // stays False.
    state.SmallWidth = state.FullWidth;
    state.SmallHeight = state.FullHeight;
    QTest::keyClick(&lyric, Qt::Key_F11);
    EXPECT_EQ(state.SmallScreen, False);
}

} // namespace
