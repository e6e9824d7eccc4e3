// No caption of the player's small windows is cut, in the Fusion style, at the desktop font
// sizes users have, small to large.
#include "RuntimeDirScope.h"
#include "TempDir.h"
#include "device/FakeDevice.h"
#include "forms/FrmLyric.h"
#include "forms/FrmMain.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QStyleFactory>
#include <gtest/gtest.h>

using namespace player;

namespace {

// Only direct, unhidden labels and buttons count; other widgets and nested children are skipped.
std::vector<QWidget*> captions(QWidget& form) {
    std::vector<QWidget*> found;
    for (QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->isHidden() && (qobject_cast<QLabel*>(w) || qobject_cast<QAbstractButton*>(w)))
            found.push_back(w);
    return found;
}

// A word-wrapped label only needs enough height for its width; any other caption needs its full
// size hint both ways. Every caption must also sit inside the window and overlap no other caption,
// so each pair is checked from both sides.
void expectCaptionsFit(QWidget& form) {
    const std::vector<QWidget*> all = captions(form);
    ASSERT_FALSE(all.empty());
    for (QWidget* w : all) {
        const auto* label = qobject_cast<QLabel*>(w);
        const QString text = label ? label->text() : qobject_cast<QAbstractButton*>(w)->text();
        SCOPED_TRACE(text.toStdString());
        if (label && label->wordWrap()) {
            EXPECT_GE(w->height(), w->heightForWidth(w->width()));
        } else {
            EXPECT_GE(w->width(), w->sizeHint().width());
            EXPECT_GE(w->height(), w->sizeHint().height());
        }
        EXPECT_TRUE(form.rect().contains(w->geometry())) << "outside the window";
        for (QWidget* other : all) {
            if (other != w) {
                EXPECT_FALSE(w->geometry().intersects(other->geometry()))
                    << "overlaps " << other->metaObject()->className();
            }
        }
    }
}

// Each point size builds fresh forms under the Fusion style, so the captions are laid out in that
// font. Every folder points to one temporary folder, and the desktop font is put back at the end.
TEST(TextsFit, TransposeAndPictureListsAtEveryDesktopFontSize) {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QFont desktop = QApplication::font();
    for (int points : {8, 9, 10, 11, 12, 14}) {
        SCOPED_TRACE(points);
        QFont font = desktop;
        font.setPointSize(points);
        QApplication::setFont(font);
        RuntimeDirScope runtime;
        testkit::TempDir folder;
        PlayerState state;
        state.ProgramFolder = state.SongFolder = state.DemoFolder = state.WorkFolder =
            QString::fromStdString(folder.path().string());
        FakeDevice device;
        FrmLyric lyric;
        FrmMain panel(state, device, device, lyric);
        // CmdTrans_Click shows the transpose dialog and Form_Activate prepares the picture list,
        // so both are checked in their shown state.
        panel.CmdTrans_Click();
        {
            SCOPED_TRACE("transpose");
            expectCaptionsFit(*panel.FrmTransForm);
        }
        panel.PictListForm->Form_Activate();
        {
            SCOPED_TRACE("picture list");
            expectCaptionsFit(*panel.PictListForm);
        }
    }
    QApplication::setFont(desktop);
}

} // namespace
