/*
 * Draws a label's text cut to its contents width with a middle ellipsis, and shows the full text
 * as a tooltip only when it was cut.
 */
#include "FittingLabel.h"

#include <QHelpEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>

namespace player {

QString FittingLabel::shownText() const {
    return fontMetrics().elidedText(text(), Qt::ElideMiddle, contentsRect().width());
}

void FittingLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    style()->drawItemText(&painter, contentsRect(), static_cast<int>(alignment()), palette(),
                          isEnabled(), shownText(), foregroundRole());
}

bool FittingLabel::event(QEvent* event) {
    // An explicit tooltip set on the label takes precedence and goes through QLabel's own
    // handling.
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty()) {
        const QString shown = shownText();
        if (shown != text())
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), text(), this);
        else
            QToolTip::hideText();
        // The tooltip event counts as handled in both branches, so a label whose text fits shows
        // no tooltip.
        return true;
    }
    return QLabel::event(event);
}

} // namespace player
