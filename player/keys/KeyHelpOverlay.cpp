#include "KeyHelpOverlay.h"

#include "SingerKeyTable.h"

#include <QBoxLayout>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <algorithm>

namespace player {
namespace {

const QColor kPanel{0, 0, 0, 190};
const QColor kKey{255, 255, 128};
const QColor kMeaning{255, 255, 255};
// The rows, the heading and the margins share the screen's height in these parts.
constexpr int kHeightParts = 28;
constexpr int kSmallestPixels = 11;
constexpr int kLargestPixels = 40;

QLabel* label(const QString& text, const QColor& colour, bool bold, QWidget* parent) {
    auto* shown = new QLabel(text, parent);
    QPalette palette = shown->palette();
    palette.setColor(QPalette::WindowText, colour);
    shown->setPalette(palette);
    if (bold) {
        QFont font;
        font.setBold(true);
        shown->setFont(font);
    }
    return shown;
}

} // namespace

KeyHelpOverlay::KeyHelpOverlay(QWidget* screen) : QWidget(screen) {
    setObjectName(QStringLiteral("KeyHelp"));
    // A click or double click on the help still hides or brings back the panel.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The rows in the middle of the screen, the panel drawn just around them.
    auto* across = new QHBoxLayout(this);
    auto* down = new QVBoxLayout;
    rows_ = new QGridLayout;
    down->addStretch();
    down->addLayout(rows_);
    down->addStretch();
    across->addStretch();
    across->addLayout(down);
    across->addStretch();
    rows_->setHorizontalSpacing(24);
    rows_->setVerticalSpacing(2);

    rows_->addWidget(label(QStringLiteral("Keys"), kKey, true, this), 0, 0, 1, 2, Qt::AlignHCenter);
    int row = 1;
    for (const SingerKey& key : singerKeys()) {
        rows_->addWidget(label(key.keyNames, kKey, true, this), row, 0, Qt::AlignRight);
        rows_->addWidget(label(key.meaning, kMeaning, false, this), row, 1, Qt::AlignLeft);
        ++row;
    }
    hide();
    screen->installEventFilter(this);
    fitScreen();
}

void KeyHelpOverlay::toggle() {
    // Not isVisible(): on a hidden screen the help must still close again.
    if (!isHidden()) {
        hide();
        return;
    }
    fitScreen();
    raise();
    show();
}

void KeyHelpOverlay::paintEvent(QPaintEvent*) {
    const int margin = font().pixelSize();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(kPanel);
    painter.drawRoundedRect(rows_->geometry().adjusted(-margin, -margin / 2, margin, margin / 2),
                            margin / 2, margin / 2);
}

bool KeyHelpOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fitScreen();
    return QWidget::eventFilter(watched, event);
}

void KeyHelpOverlay::fitScreen() {
    const QRect screen = parentWidget()->rect();
    setGeometry(screen);
    int pixels = std::clamp(screen.height() / kHeightParts, kSmallestPixels, kLargestPixels);
    setLetterSize(pixels);
    // A narrow screen takes smaller letters, so that the longest row fits beside its margins.
    const int room = screen.width() - 4 * pixels;
    const int wanted = rows_->sizeHint().width();
    if (wanted > room && room > 0)
        setLetterSize(std::max(kSmallestPixels, pixels * room / wanted));
}

void KeyHelpOverlay::setLetterSize(int pixels) {
    QFont letters = font();
    letters.setPixelSize(pixels);
    setFont(letters);
    // Laid out now, not at the next turn of the event loop: the panel is painted around it.
    layout()->activate();
}

} // namespace player
