// The singer's keys on the real panel and lyric screen: each key reaches its control from
// either window, a held key repeats only where that makes sense, and keys stay with the
// windows that type (the song list's filter).
#include "keys/SingerKeys.h"

#include "PlayerFixture.h"
#include "RecordingControls.h"
#include "device/FakeDevice.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <contolib/Contora.h>

using namespace player;

namespace {

// The fixture paints the panel, then routes the singer's keys on both windows to the recording
// controls.
class SingerKeysOnWindows : public PlayerFixture<FakeDevice> {
protected:
    void SetUp() override {
        PlayerFixture::SetUp();
        panel.PaintPanel();
        panel.setSingerControls(controls);
    }
    RecordingControls controls;
};

// Ctrl and Alt rows must record nothing. Shift and keypad rows act as their plain keys, since the
// filter ignores only Ctrl, Alt and Meta.
TEST_F(SingerKeysOnWindows, EachKeyReachesItsControlFromEitherWindow) {
    struct Row {
        const char* name;
        int key;
        Qt::KeyboardModifiers modifiers;
        const char* call; // nullptr: the key is not the singer's
    } rows[] = {
        {"Space", Qt::Key_Space, Qt::NoModifier, "playPause"},
        {"S", Qt::Key_S, Qt::NoModifier, "stop"},
        {"Shift+S (caps)", Qt::Key_S, Qt::ShiftModifier, "stop"},
        {"Left", Qt::Key_Left, Qt::NoModifier, "seekBy -5000"},
        {"Right", Qt::Key_Right, Qt::NoModifier, "seekBy 5000"},
        {"Page Up", Qt::Key_PageUp, Qt::NoModifier, "previousSong"},
        {"Page Down", Qt::Key_PageDown, Qt::NoModifier, "nextSong"},
        {"+ (shifted)", Qt::Key_Plus, Qt::ShiftModifier, "stepKey 1"},
        {"=", Qt::Key_Equal, Qt::NoModifier, "stepKey 1"},
        {"keypad +", Qt::Key_Plus, Qt::KeypadModifier, "stepKey 1"},
        {"-", Qt::Key_Minus, Qt::NoModifier, "stepKey -1"},
        {"keypad -", Qt::Key_Minus, Qt::KeypadModifier, "stepKey -1"},
        {"[", Qt::Key_BracketLeft, Qt::NoModifier, "stepTempo -1"},
        {"]", Qt::Key_BracketRight, Qt::NoModifier, "stepTempo 1"},
        {",", Qt::Key_Comma, Qt::NoModifier, "stepLyricOffset -1"},
        {".", Qt::Key_Period, Qt::NoModifier, "stepLyricOffset 1"},
        {"G", Qt::Key_G, Qt::NoModifier, "cycleMelodyGuide"},
        {"E", Qt::Key_E, Qt::NoModifier, "nextEncoding"},
        {"L", Qt::Key_L, Qt::NoModifier, "toggleLookAhead"},
        {"Ctrl+S is left to others", Qt::Key_S, Qt::ControlModifier, nullptr},
        {"Alt+Left is left to others", Qt::Key_Left, Qt::AltModifier, nullptr},
        {"X is no key of ours", Qt::Key_X, Qt::NoModifier, nullptr},
    };
    ASSERT_NE(panel.Contora1, nullptr);
    // The panel's outline takes the focus on the panel: keys pass through it to the table.
    const std::pair<const char*, QWidget*> windows[] = {
        {"panel", &panel}, {"lyric screen", &lyric}, {"panel's outline", panel.Contora1}};
    // All 22 rows go to each of the three widgets, 66 clicks in all.
    for (const auto& [where, window] : windows) {
        for (const Row& r : rows) {
            SCOPED_TRACE(std::string(where) + ": " + r.name);
            // Cleared for each click, so every click is judged on its own.
            controls.calls.clear();
            // keyClick sends a press and a release, but only the press is acted on, so an acting
            // key records exactly one call.
            QTest::keyClick(window, static_cast<Qt::Key>(r.key), r.modifiers);
            if (r.call)
                EXPECT_EQ(controls.calls, std::vector<std::string>{r.call});
            else
                EXPECT_TRUE(controls.calls.empty());
        }
    }
}

// Every character typed, "s e-g", is also a singer key: stop, playPause, nextEncoding, stepKey and
// cycleMelodyGuide. With the filter focused, the line edit must keep them all.
TEST_F(SingerKeysOnWindows, TheSongListFilterKeepsItsKeys) {
    panel.CmdList_Click();
    QLineEdit* filter = panel.FileListForm->TxtFilter;
    filter->setFocus();
    QTest::keyClicks(filter, "s e-g");
    // Left and Right only move the cursor; had seek taken them, the text would still match but
    // calls would hold seekBy entries.
    QTest::keyClick(filter, Qt::Key_Left);
    QTest::keyClick(filter, Qt::Key_Right);
    EXPECT_EQ(filter->text(), QStringLiteral("s e-g"));
    EXPECT_TRUE(controls.calls.empty());
}

// NoScreen counts full screen toggles and flips helpShown, so SingerKeys can run without any
// window.
class NoScreen : public ScreenKeys {
public:
    void toggleFullScreen() override { ++fullScreen; }
    void toggleKeyHelp() override { helpShown = !helpShown; }
    bool keyHelpShown() const override { return helpShown; }
    int fullScreen = 0;
    bool helpShown = false;
};

// Held down, seek, tempo and lyric offset act with every repeat; the rest act once: a key
// change writes a transposed copy each time, and a toggle would flicker. Their repeats are
// still taken, so they reach nothing else either.
TEST(SingerKeysHeld, OnlySeekTempoAndOffsetRepeat) {
    RecordingControls controls;
    NoScreen screen;
    // handle is called directly here, so no event filter or focus is involved.
    SingerKeys keys(controls, screen);
    for (const SingerKey& row : singerKeys()) {
        for (int key : row.keys) {
            SCOPED_TRACE(row.keyNames.toStdString());
            controls.calls.clear();
            // A fresh screen for each key, so the help always starts hidden.
            screen = NoScreen{};
            const QKeyEvent first(QEvent::KeyPress, key, Qt::NoModifier, QString(), false);
            EXPECT_TRUE(keys.handle(first));
            for (int i = 0; i < 3; ++i) {
                const QKeyEvent repeat(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
                EXPECT_TRUE(keys.handle(repeat));
            }
            // The help counts as one action when it ends shown. One F1 press gives 1, but four
            // toggles would leave it hidden and give 0, so a repeating help key would also fail.
            const size_t acted = controls.calls.size() + static_cast<size_t>(screen.fullScreen) +
                                 (screen.helpShown ? 1 : 0);
            // A press plus three repeats: 4 actions for repeating rows, 1 for the rest, and handle
            // returns true each time.
            EXPECT_EQ(acted, row.repeats ? 4u : 1u);
        }
    }
    // This checks the table itself: repeats is true for these six actions and no others.
    const std::vector<SingerAction> repeating{SingerAction::SeekBack,     SingerAction::SeekForward,
                                              SingerAction::TempoDown,    SingerAction::TempoUp,
                                              SingerAction::LyricEarlier, SingerAction::LyricLater};
    for (const SingerKey& row : singerKeys())
        EXPECT_EQ(row.repeats,
                  std::find(repeating.begin(), repeating.end(), row.action) != repeating.end())
            << row.keyNames.toStdString();
}

TEST(SingerKeysEscape, ClosesTheHelpAndIsOtherwiseLeftToTheWindow) {
    RecordingControls controls;
    NoScreen screen;
    SingerKeys keys(controls, screen);
    // Made without the repeat flag, so it counts as a fresh press.
    const QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    EXPECT_FALSE(keys.handle(escape)) << "with the help closed, Escape is the window's";
    screen.helpShown = true;
    // With the help shown, Escape is taken and hides it; the next call then finds it closed and
    // leaves Escape to the window.
    EXPECT_TRUE(keys.handle(escape));
    EXPECT_FALSE(screen.helpShown);
    EXPECT_FALSE(keys.handle(escape));
}

} // namespace
