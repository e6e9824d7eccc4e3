#pragma once
// The key help: a translucent panel over the lyric screen listing every singer's key with
// what it does, drawn from the key table. It covers the whole screen and keeps to its size;
// clicks pass through to the screen beneath.
#include <QWidget>

class QGridLayout;

namespace player {

class KeyHelpOverlay : public QWidget {
    Q_OBJECT
public:
    // Hidden until toggled.
    explicit KeyHelpOverlay(QWidget* screen);

    // Shown over everything else on the screen, or closed.
    void toggle();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The help covers the screen, its letters sized so that every row fits.
    void fitScreen();
    void setLetterSize(int pixels);

    QGridLayout* rows_ = nullptr;
};

} // namespace player
