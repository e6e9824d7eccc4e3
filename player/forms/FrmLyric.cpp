/*
 * A frameless black window for lyrics. It holds a canvas showing the start picture, two hidden
 * image boxes with backgrounds, three hidden title labels and a key help overlay. Each title is
 * kept with its raw bytes, so decodeTitles can redraw it in another decoding, but only on labels
 * that still show the text setTitle gave them. Mouse handling turns a press and release into Click
 * and a double click into DblClick, with no Click after it.
 */
#include "FrmLyric.h"

#include "pictures/BuiltInPictures.h"
#include "widgets/Twips.h"

#include <QMouseEvent>
#include <QScreen>
#include <utility>

namespace player {
namespace {

const QString kLyricFont = QStringLiteral(".VnArial Narrow");
constexpr int kLyricPoints = 26;
constexpr int kTitlePoints = 18;

} // namespace

FrmLyric::FrmLyric(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Da Zazide"));
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette black = palette();
    black.setColor(QPalette::Window, Qt::black);
    setPalette(black);

    Image1 = new PictureCanvas(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setFontFamily(kLyricFont);
    Image1->setFontSize(kLyricPoints);
    Image1->setPicture(startPicture());

    Image2 = new ImageBox(this);
    Image2->setPicture(QPixmap::fromImage(movieBackground()));
    Image2->hide();
    Image3 = new ImageBox(this);
    Image3->setPicture(QPixmap::fromImage(plainBackground()));
    Image3->hide();

    // These are the vertical positions of the three title labels, passed to placeInTwips below.
    const std::array<int, 3> tops{600, 1260, 1920};
    for (size_t i = 0; i < LblTit.size(); ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("LblTit%1").arg(i));
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(QStringLiteral("color: rgb(255, 192, 128); background: transparent;"));
        QFont font(kLyricFont);
        font.setBold(true);
        font.setPointSize(kTitlePoints);
        label->setFont(font);
        placeInTwips(label, 60, tops[i], 9435, 555);
        label->hide();
        LblTit[i] = label;
    }
    KeyHelp = new KeyHelpOverlay(this);
}

void FrmLyric::showMaximised() {
    // Under a window manager both agree; without one the geometry alone fills the screen.
    if (QScreen* screen = this->screen())
        setGeometry(screen->geometry());
    showFullScreen();
}

void FrmLyric::mousePressEvent(QMouseEvent* event) {
    // A press clears the flag, so a release that follows a fresh press is not swallowed.
    endsDoubleClick_ = false;
    event->accept();
}

void FrmLyric::mouseReleaseEvent(QMouseEvent* event) {
    // Qt sends a second release after a double click. The flag set in mouseDoubleClickEvent
    // swallows that release, so no Click follows DblClick.
    if (std::exchange(endsDoubleClick_, false))
        return;
    // A release outside the window, after dragging off it, gives no Click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Click();
}

void FrmLyric::mouseDoubleClickEvent(QMouseEvent*) {
    endsDoubleClick_ = true;
    emit DblClick();
}

void FrmLyric::setTitle(size_t i, std::string bytes, const LyricDecoding& decoding) {
    const QString shown = decoding.text(bytes);
    LblTit[i]->setText(shown);
    // The shown text is stored with the bytes, so decodeTitles can tell whether the label has been
    // changed since.
    titleBytes_[i] = TitleBytes{std::move(bytes), shown};
}

void FrmLyric::forgetTitleBytes() {
    // After this, decodeTitles leaves every label as it is.
    titleBytes_.fill(std::nullopt);
}

void FrmLyric::decodeTitles(const LyricDecoding& decoding) {
    for (size_t i = 0; i < LblTit.size(); ++i) {
        // A label cleared or given another caption since shows no title of these bytes.
        if (!titleBytes_[i] || LblTit[i]->text() != titleBytes_[i]->shown)
            continue;
        titleBytes_[i]->shown = decoding.text(titleBytes_[i]->bytes);
        LblTit[i]->setText(titleBytes_[i]->shown);
    }
}

} // namespace player
