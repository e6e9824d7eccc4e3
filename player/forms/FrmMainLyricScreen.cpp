// FrmMain: the lyric screen's size, its font and the font size controls.
#include "FrmLyric.h"
#include "FrmMain.h"
#include "lyricdata/LyricText.h"
#include "widgets/Twips.h"

#include <QFontDatabase>
#include <cmath>
#include <utility>

namespace player {
namespace {

// CmdFont_Click's index picks from this list in order, 0 to 9.
const std::array<QString, 10> kLyricFonts{QStringLiteral(".VnArial Narrow"),
                                          QStringLiteral(".VnTime"),
                                          QStringLiteral(".VnExotic"),
                                          QStringLiteral(".VnHelvetIns"),
                                          QStringLiteral("VNcompact"),
                                          QStringLiteral("VNswitzerlandCondensed"),
                                          QStringLiteral("VNswitzerlandCondBlack"),
                                          QStringLiteral("VNI-Revue"),
                                          QStringLiteral("VNI-Swiss-Condense"),
                                          QStringLiteral("SVNnew Century cond")};

const QColor kLampOff{128, 128, 128};
const QColor kLampOn{0, 255, 255};

bool fontInstalled(const QString& family) {
    // The family must be in the font database's list; the case of its letters does not matter.
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

void setLampColour(QLabel* lamp, const QColor& colour) {
    lamp->setStyleSheet(QStringLiteral("background: %1;").arg(colour.name()));
}

int32_t widthInTwips(const QWidget* widget) {
    // Twips are 1/1440 inch, so 200 pixels at a logical 96 dpi give 3000 twips.
    return static_cast<int32_t>(std::lround(widget->width() * 1440.0 / widget->logicalDpiX()));
}

} // namespace

void FrmMain::SetDisplaySize(int16_t SetToMin, int32_t DsplH, int32_t DsplW) {
    if (SetToMin != False) {
        // The small window is centred on the full screen. With a full width of 15360 and a small
        // width of 9600 twips, left is 2880.
        const auto left = static_cast<int>(std::rint((state_.FullWidth - state_.SmallWidth) / 2.0));
        const auto top =
            static_cast<int>(std::rint((state_.FullHeight - state_.SmallHeight) / 2.0));
        lyric_.showNormal();
        placeInTwips(&lyric_, left, top, DsplW, DsplH);
    } else if (lyric_.isVisible()) {
        // A maximise is asked for only when the lyric screen already shows, so a hidden screen
        // stays hidden.
        lyric_.showMaximised();
    }
    state_.DisplayHeight = DsplH;
    state_.DisplayWidth = DsplW;
    for (QWidget* image :
         std::initializer_list<QWidget*>{lyric_.Image1, lyric_.Image2, lyric_.Image3})
        placeInTwips(image, 0, 0, DsplW, DsplH);
    // The lyric rows start at the top of the lowest quarter. With a height of 7200 twips, that is
    // 7200 − 1800 = 5400.
    state_.LyricRowTop = DsplH - DsplH / 4;

    // All three titles take the left edge worked out from the first title's width, and each keeps
    // its own height on screen.
    const int32_t left = (state_.DisplayWidth - widthInTwips(lyric_.LblTit[0])) / 2;
    for (QLabel* title : lyric_.LblTit)
        title->move(twipsToPixels(left, title), title->y());
}

void FrmMain::ImgFont_Click(int16_t index) {
    CmdFont_Click(index);
}

void FrmMain::CmdFont_Click(int16_t index) {
    if (index < 0 || index >= static_cast<int16_t>(kLyricFonts.size())) {
        LblVersion->setText(QStringLiteral("Invalid index."));
        return;
    }
    const QString& name = kLyricFonts[static_cast<size_t>(index)];
    // Qt draws any family name with a stand-in font; only a listed family is the real one.
    if (!fontInstalled(name)) {
        LblVersion->setText(name + QStringLiteral(" not installed."));
        return;
    }
    // Each caption is trimmed before it is set again. The brief "." makes the caption go in as a
    // changed text under the new font, not as the same one. An empty title is left empty.
    for (QLabel* title : lyric_.LblTit) {
        const QString caption = trimSpaces(title->text());
        QFont font = title->font();
        font.setFamily(name);
        title->setFont(font);
        title->setAlignment(Qt::AlignCenter);
        if (!caption.isEmpty()) {
            title->setText(QStringLiteral("."));
            title->setText(caption);
        }
    }
    lyric_.Image1->setFontFamily(name);
    // Whether the lyric is decoded byte by byte depends on the font, so the decoding is worked out
    // again after the family changes.
    applyLyricDecoding();
    LblVersion->setText(name);
}

void FrmMain::NextEncoding() {
    QString status = encodingChoice_.chooseNext();
    applyLyricDecoding();
    // A legacy font makes its letters of the bytes themselves: say why nothing changes.
    if (session_->lyric().decoding().byteGlyphs && !status.endsWith(u'.'))
        status += QStringLiteral(" (the lyric font draws its own letters)");
    LblVersion->setText(status);
    session_->lyric().redraw();
}

void FrmMain::applyLyricDecoding() {
    // byteGlyphs is set when the lyric font lacks Vietnamese letters. The lyric and the titles
    // take the same decoding, so they always agree.
    const LyricDecoding decoding{encodingChoice_.encoding(),
                                 !fontHasVietnameseLetters(lyric_.Image1->lyricFont())};
    session_->lyric().setDecoding(decoding);
    lyric_.decodeTitles(decoding);
}

void FrmMain::ToggleLookAhead() {
    session_->lyric().setLookAhead(!session_->lyric().lookAhead());
    LblVersion->setText(session_->lyric().lookAhead() ? QStringLiteral("Next line early: ON")
                                                      : QStringLiteral("Next line early: OFF"));
}

void FrmMain::toggleFullScreen() {
    const bool small = state_.SmallScreen != False;
    // When the screen is full and the small size equals the full one, there is nothing to switch
    // to. From the small size the switch to full always happens.
    if (!small && state_.FullHeight == state_.SmallHeight && state_.FullWidth == state_.SmallWidth)
        return;
    // Unlike the picture list's size button this keeps the song playing, so the lines on
    // screen move to the rows of the new size.
    if (small)
        SetDisplaySize(False, state_.FullHeight, state_.FullWidth);
    else
        SetDisplaySize(True, state_.SmallHeight, state_.SmallWidth);
    // The flag flips only after the resize, so SetDisplaySize sees the old state. placeRows then
    // moves the lines on screen to the rows of the new size.
    state_.SmallScreen = small ? False : True;
    session_->lyric().placeRows();
}

void FrmMain::toggleKeyHelp() {
    lyric_.KeyHelp->toggle();
    if (lyric_.KeyHelp->isVisible()) {
        // The panel floats in the middle of the lyric screen, over the help: it makes room as
        // for a click on the lyric screen, and comes back when the help closes. The keys go
        // to the lyric screen, where Escape closes the help.
        panelHiddenForHelp_ = isVisible();
        hide();
        lyric_.activateWindow();
    } else if (std::exchange(panelHiddenForHelp_, false)) {
        show();
    }
}

bool FrmMain::keyHelpShown() const {
    return lyric_.KeyHelp->isVisible();
}

void FrmMain::CmdUpSize_Click() {
    // FontSizeIndex stays within 0 to 4, the indices these buttons step through in FontSizes.
    if (state_.FontSizeIndex >= 4)
        return;
    ++state_.FontSizeIndex;
    chooseFontSize();
}

void FrmMain::CmdDnSize_Click() {
    if (state_.FontSizeIndex <= 0)
        return;
    --state_.FontSizeIndex;
    chooseFontSize();
}

void FrmMain::chooseFontSize() {
    const int32_t points = state_.FontSizes[static_cast<size_t>(state_.FontSizeIndex)];
    lyric_.Image1->setFontSize(points);
    LblVersion->setText(QStringLiteral("Font Size =  %1").arg(points));
    // Any manual size choice turns the automatic size off and greys its lamp.
    state_.AutoLyricResize = False;
    setLampColour(LblAutoLSizeLed, kLampOff);
}

void FrmMain::CmdAutoLSize_Click() {
    if (state_.AutoLyricResize != False) {
        state_.AutoLyricResize = False;
        // Turning the automatic size off puts back the size last chosen by hand. Turning it on
        // sets no size here.
        lyric_.Image1->setFontSize(state_.FontSizes[static_cast<size_t>(state_.FontSizeIndex)]);
        setLampColour(LblAutoLSizeLed, kLampOff);
        LblVersion->setText(QStringLiteral("Auto Lyric Resize is now OFF"));
    } else {
        state_.AutoLyricResize = True;
        setLampColour(LblAutoLSizeLed, kLampOn);
        LblVersion->setText(QStringLiteral("Auto Lyric Resize is now ON"));
    }
}

} // namespace player
