// The old control semantics the player's handlers rely on.
#include "widgets/FitToContents.h"
#include "widgets/FittingLabel.h"
#include "widgets/FormTimer.h"
#include "widgets/KeyUpButton.h"
#include "widgets/TextBox.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace player;

namespace {

// Setting the same text twice fires Change once. This holds for the empty text too: the second ""
// changes nothing.
TEST(TextBox, ChangeFiresOnlyWhenTheTextReallyChanges) {
    TextBox box;
    QSignalSpy changes(&box, &TextBox::Change);
    box.setText("a.kar");
    box.setText("a.kar");
    EXPECT_EQ(changes.count(), 1);
    box.setText("");
    box.setText("");
    EXPECT_EQ(changes.count(), 2);
    EXPECT_EQ(box.text(), "");
}

// Change fires after the text is stored, so a handler reading text() gets the new value.
TEST(TextBox, TheHandlerSeesTheNewText) {
    TextBox box;
    QString seen;
    QObject::connect(&box, &TextBox::Change, [&] { seen = box.text(); });
    box.setText("song.mid");
    EXPECT_EQ(seen, "song.mid");
}

// Ticking needs both a nonzero interval and the enabled flag. Turning it off keeps the interval,
// so enabling again ticks at 50 ms.
TEST(FormTimer, TicksOnlyWhileEnabledWithAnInterval) {
    FormTimer timer;
    EXPECT_FALSE(timer.isTicking());
    timer.setInterval(50);
    EXPECT_TRUE(timer.isTicking());
    timer.setInterval(0);
    EXPECT_FALSE(timer.isTicking());
    timer.setInterval(50);
    timer.setEnabled(false);
    EXPECT_FALSE(timer.isTicking());
    timer.setEnabled(true);
    EXPECT_TRUE(timer.isTicking());
    EXPECT_EQ(timer.interval(), 50);
}

// Enabling again starts the count from zero: a time-out armed for a second song is not
// cut short by the first song's time-out.
TEST(FormTimer, EnablingAgainRestartsTheCount) {
    // Worked times: a 300 ms timer started at 0 is enabled again at 200 ms. With the count
    // restarted, nothing fires by 400 ms, and the tick comes at about 500 ms.
    FormTimer timer;
    timer.setInterval(300);
    QSignalSpy ticks(&timer, &FormTimer::Timer);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 200)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    timer.setEnabled(true);
    while (clock.elapsed() < 400)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    EXPECT_EQ(ticks.count(), 0);
    EXPECT_TRUE(ticks.wait(1000));
}

// The native scan code is passed on as the key, and Alt becomes kAltMask in the shift argument. A
// code of 65536 + 58 does not fit in int16_t, so it arrives as -1 instead of wrapping round to 58.
TEST(KeyUpButton, KeyUpCarriesTheNativeKeyAndAltAsShiftState) {
    KeyUpButton button;
    button.hide();
    std::vector<std::pair<int16_t, int16_t>> got;
    QObject::connect(&button, &KeyUpButton::KeyUp,
                     [&](int16_t key, int16_t shift) { got.emplace_back(key, shift); });
    QKeyEvent success(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, 0, 58, 0);
    QKeyEvent failure(QEvent::KeyRelease, Qt::Key_unknown, Qt::AltModifier, 0, 58, 0);
    QKeyEvent tooBig(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, 0, 65536 + 58, 0);
    QCoreApplication::sendEvent(&button, &success);
    QCoreApplication::sendEvent(&button, &failure);
    QCoreApplication::sendEvent(&button, &tooBig);
    const std::vector<std::pair<int16_t, int16_t>> want{
        {58, 0}, {58, KeyUpButton::kAltMask}, {-1, 0}};
    EXPECT_EQ(got, want);
}

} // namespace

namespace {

// The label is parented to the form, so the form owns and deletes it.
QLabel* placed(QWidget& form, const QString& text, QRect where) {
    auto* label = new QLabel(text, &form);
    label->setGeometry(where);
    return label;
}

// Worked gaps: "cut" ends at 50 and "right" starts at 60, a gap of 10. "right" ends at 90 and
// "further" starts at 100, another 10. "rule" spans 10 to 290 on a 300-wide form, leaving a margin
// of 10. Once "cut" grows to its hint width, each gap and margin must stay as it was.
TEST(FitToContents, ACaptionThatNeedsRoomGetsItAndWhatFollowsKeepsItsDistance) {
    QWidget form;
    form.resize(300, 100);
    QLabel* cut =
        placed(form, QStringLiteral("A caption far longer than its box"), {10, 10, 40, 20});
    QLabel* right = placed(form, QStringLiteral("x"), {60, 10, 30, 20});
    QLabel* further = placed(form, QStringLiteral("y"), {100, 40, 30, 20});
    QLabel* rule = placed(form, QString(), {10, 70, 280, 2}); // reaches across: stretches
    auto* wrapped = placed(form, QStringLiteral("Change picture every"), {150, 10, 40, 10});
    wrapped->setWordWrap(true);
    const int need = cut->sizeHint().width();
    ASSERT_GT(need, 40);

    fitToContents(form);
    EXPECT_EQ(cut->geometry(), QRect(10, 10, need, 20));
    EXPECT_EQ(right->x(), 10 + need + 10) << "the gap of 10 kept";
    EXPECT_EQ(further->x(), right->x() + 30 + 10);
    EXPECT_EQ(wrapped->width(), 40) << "a wrapped caption grows in height only";
    EXPECT_GE(wrapped->height(), wrapped->heightForWidth(40));
    EXPECT_GE(form.width(), further->geometry().right() + 1);
    EXPECT_EQ(form.width() - (rule->geometry().right() + 1), 10) << "the rule keeps its margin";

    // Once everything fits, fitting again changes nothing.
    const QSize size = form.size();
    const QRect place = further->geometry();
    fitToContents(form);
    EXPECT_EQ(form.size(), size);
    EXPECT_EQ(further->geometry(), place);
}

TEST(FittingLabel, ALongTextIsCutInTheMiddleAndWholeInItsTooltip) {
    FittingLabel label;
    label.resize(120, 20);
    const QString longTitle =
        QStringLiteral("A very long song name of a karaoke collection - Artist (Remastered 2009)");
    label.setText(longTitle);
    EXPECT_EQ(label.text(), longTitle) << "the text itself stays whole";
    const QString shown = label.shownText();
    EXPECT_LE(label.fontMetrics().horizontalAdvance(shown), label.contentsRect().width());
    EXPECT_TRUE(shown.startsWith(QStringLiteral("A ")) && shown.endsWith(QStringLiteral("2009)")))
        << shown.toStdString();
    EXPECT_TRUE(shown.contains(QChar(0x2026)));

    label.setText(QStringLiteral("Play"));
    EXPECT_EQ(label.shownText(), "Play");
}

} // namespace
