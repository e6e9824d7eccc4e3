#pragma once
// Makes a bar a place to jump to: a press or a drag with the left button at a point of the
// bar asks for that share of the song (0 at its left end, 1 at its right).
#include <QObject>
#include <functional>

class QWidget;

namespace player {

class SeekBar : public QObject {
    Q_OBJECT
public:
    SeekBar(QWidget& bar, std::function<void(double share)> jump);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& bar_;
    std::function<void(double)> jump_;
};

} // namespace player
