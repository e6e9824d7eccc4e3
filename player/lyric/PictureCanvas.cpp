/*
 * Keeps an offscreen image, surface_, which holds the stretched background picture with the lyric
 * painted straight onto it. paintEvent only copies that image to the widget. Places and widths are
 * in twips and are turned into pixels through the window's logical DPI. Every repaintPicture call,
 * including the one made by each resize, fills the surface, draws the picture over it and adds one
 * to the clearing count. The lyric advance compares that count with its own to learn that its
 * lines were erased.
 */
#include "PictureCanvas.h"

#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>

namespace player {
namespace {

constexpr double kTwipsPerInch = 1440.0;
constexpr double kMetresPerInch = 0.0254;

} // namespace

PictureCanvas::PictureCanvas(QWidget* parent) : QWidget(parent) {
    font_.setBold(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    repaintPicture();
}

void PictureCanvas::setPicture(const QImage& picture) {
    picture_ = picture;
    repaintPicture();
}

bool PictureCanvas::loadPicture(const QString& file) {
    QImageReader reader(file);
    QImage picture = reader.read();
    if (picture.isNull())
        return false;
    setPicture(picture);
    return true;
}

void PictureCanvas::setFontFamily(const QString& family) {
    font_.setFamily(family);
}

bool PictureCanvas::setFontSize(int points) {
    QFont sized = font_;
    sized.setPointSize(points);
    // A size whose metrics give no height on the surface is refused, and font_ keeps its old size.
    if (QFontMetricsF(sized, &surface_).height() <= 0)
        return false;
    font_ = sized;
    return true;
}

double PictureCanvas::textWidth(const QString& text) const {
    return QFontMetricsF(font_, &surface_).horizontalAdvance(text) / pixelsPerTwip();
}

void PictureCanvas::moveTo(double x, double y) {
    x_ = x;
    y_ = y;
}

void PictureCanvas::print(const QString& character) {
    {
        QPainter painter(&surface_);
        painter.setFont(font_);
        painter.setPen(colour_);
        const QFontMetricsF metrics(font_, &surface_);
        // y_ is the top of the character, but drawText takes the baseline, so the ascent is added.
        painter.drawText(QPointF(x_ * pixelsPerTwip(), y_ * pixelsPerTwip() + metrics.ascent()),
                         character);
    }
    // The pen advances by the same measure textWidth gives, so printed text lines up with the
    // widths used for placing it.
    x_ += textWidth(character);
    update();
}

void PictureCanvas::repaintPicture() {
    // A widget that has not been sized yet still gets a 1x1 surface to paint on.
    const QSize wanted = size().expandedTo(QSize(1, 1));
    if (surface_.size() != wanted) {
        surface_ = QImage(wanted, QImage::Format_RGB32);
        // Text is laid out at the window's resolution, so sizes in points and places in
        // twips agree with the window.
        surface_.setDotsPerMeterX(qRound(logicalDpiX() / kMetresPerInch));
        surface_.setDotsPerMeterY(qRound(logicalDpiY() / kMetresPerInch));
    }
    // Black shows where there is no picture.
    surface_.fill(Qt::black);
    ++clears_;
    if (!picture_.isNull()) {
        QPainter painter(&surface_);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(surface_.rect(), picture_);
    }
    update();
}

double PictureCanvas::pixelsPerTwip() const {
    // Horizontal DPI serves both axes. At 96 dpi, 1440 twips make 96 pixels, so one pixel is 15
    // twips.
    return logicalDpiX() / kTwipsPerInch;
}

void PictureCanvas::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, surface_);
}

void PictureCanvas::resizeEvent(QResizeEvent*) {
    repaintPicture();
}

} // namespace player
