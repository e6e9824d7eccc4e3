#pragma once
// A label of a fixed place, such as the panel's status line and song title, whose text may
// be longer than the place: it shows as much as fits, cut in the middle with an ellipsis so
// that both ends keep their meaning, and the whole text as its tooltip. text() stays whole.
#include <QLabel>

namespace player {

class FittingLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The text as it is shown: the whole text, or its ends around an ellipsis.
    QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};

} // namespace player
