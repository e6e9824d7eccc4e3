/*
 * Filters a bar's left-button presses and left-held moves into a share of its width, x / width
 * clamped to 0..1, for example 50 of 200 pixels gives 0.25, and passes that share to jump. Other
 * events and other buttons go on unchanged.
 */
#include "SeekBar.h"

#include <QMouseEvent>
#include <QWidget>
#include <algorithm>

namespace player {

SeekBar::SeekBar(QWidget& bar, std::function<void(double share)> jump)
    : QObject(&bar), bar_(bar), jump_(std::move(jump)) {
    bar_.setCursor(Qt::PointingHandCursor);
    bar_.installEventFilter(this);
}

bool SeekBar::eventFilter(QObject* watched, QEvent* event) {
    const bool press = event->type() == QEvent::MouseButtonPress;
    if (watched != &bar_ || (!press && event->type() != QEvent::MouseMove))
        return QObject::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const bool left =
        press ? mouse->button() == Qt::LeftButton : (mouse->buttons() & Qt::LeftButton) != 0;
    // A zero width would divide by zero, so the event is passed on instead.
    if (!left || bar_.width() <= 0)
        return QObject::eventFilter(watched, event);
    jump_(std::clamp(mouse->position().x() / bar_.width(), 0.0, 1.0));
    return true;
}

} // namespace player
