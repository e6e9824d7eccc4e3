/*
 * Builds the main panel's controls in code, placing each in twips, and keeps two hidden lamp
 * pictures that every lamp on the panel copies from. The constructor creates the controls, then
 * the shell, then the panel, then the singer lamps, then wires the hidden text box, the hidden
 * message button and the extractor timer to their handlers. The tempo label and the melody lamp
 * follow the session's signals, and the auto-play lamps change through setLampLit.
 */
#include "FrmMain.h"

#include "state/AutoPlayOff.h"
#include "widgets/FatalMessage.h"
#include "widgets/FittingLabel.h"
#include "widgets/Twips.h"

#include <QPainter>

namespace player {
namespace {

// The lamp is 18 by 9 pixels: a one-pixel black frame around a 16 by 7 block of the given colour.
QPixmap lampPicture(const QColor& colour) {
    QPixmap picture(18, 9);
    picture.fill(Qt::black);
    QPainter painter(&picture);
    painter.fillRect(picture.rect().adjusted(1, 1, -1, -1), colour);
    return picture;
}

} // namespace

FrmMain::FrmMain(PlayerState& state, SequencerDevice& device, MidiOutput& midiOut, FrmLyric& lyric,
                 QWidget* parent)
    : QWidget(parent), state_(state), device_(device), midiOut_(midiOut), lyric_(lyric),
      fatal_(showFatalMessageAndEnd) {
    setWindowTitle(QStringLiteral("Da Zazide"));
    createControls();
    createShell();
    createPanel();
    createSingerLamps();

    connect(TxtPathName, &TextBox::Change, this, &FrmMain::TxtPathName_Change);
    connect(CmdMess, &KeyUpButton::KeyUp, this, &FrmMain::CmdMess_KeyUp);
    connect(TimerTextpull, &FormTimer::Timer, this, &FrmMain::TimerTextpull_Timer);

    // The extractor run is built last because it needs CmdMess. CmdMessHandle reads its number, so
    // that call needs the constructor to have finished.
    extractor_ = std::make_unique<ExtractorRun>(CmdMess);
}

void FrmMain::createControls() {
    resize(twipsToPixels(9060, this), twipsToPixels(2940, this));

    TxtPathName = new TextBox(this);
    TxtPathName->hide();

    // Both lines are as wide as the panel's screen: a longer text is cut in the middle,
    // whole in its tooltip.
    LblVersion = new FittingLabel(this);
    LblVersion->setAlignment(Qt::AlignCenter);
    placeInTwips(LblVersion, 3300, 720, 3880, 315);

    LblTitle = new FittingLabel(QStringLiteral("File's Info"), this);
    LblTitle->setAlignment(Qt::AlignCenter);
    placeInTwips(LblTitle, 3300, 1020, 3880, 315);

    // The bar leaves room either side of it for the song's position and length.
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setTextVisible(false);
    placeInTwips(ProgressBar1, 3870, 1380, 2740, 135);
    LblSongPosition = new QLabel(this);
    LblSongPosition->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    placeInTwips(LblSongPosition, 3330, 1335, 510, 225);
    LblSongLength = new QLabel(this);
    LblSongLength->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    placeInTwips(LblSongLength, 6640, 1335, 510, 225);
    songTimes_ = std::make_unique<SongTimeDisplay>(*LblSongPosition, *LblSongLength);

    HScroll1 = new QScrollBar(Qt::Horizontal, this);
    HScroll1->hide();

    CmdMess = new KeyUpButton(QStringLiteral("Message"), this);
    CmdMess->hide();
    CmdTrans = new QPushButton(QStringLiteral("Transpose"), this);
    CmdTrans->hide();

    TimerTextpull = new FormTimer(this);
    TimerTextpull->setEnabled(false);
    TimerTextpull->setInterval(10000);
    Timer2 = new FormTimer(this);

    ImgLedS = new ImageBox(this);
    ImgLedS->setPicture(lampPicture(QColor(80, 255, 80)));
    ImgLedS->hide();
    ImgLedN = new ImageBox(this);
    ImgLedN->setPicture(lampPicture(QColor(40, 60, 40)));
    ImgLedN->hide();
    // The lamps sit 280 twips apart and are 270 wide, so with i = 0, 1, 2 they start at 380, 660
    // and 940, with a 10-twip gap between them. Each starts unlit, copied from ImgLedN, which must
    // therefore have its picture before this loop.
    for (size_t i = 0; i < ImgAuLed.size(); ++i) {
        ImgAuLed[i] = new ImageBox(this);
        placeInTwips(ImgAuLed[i], 380 + 280 * static_cast<int>(i), 2040, 270, 135);
        ImgAuLed[i]->setPicture(ImgLedN->picture());
    }
}

// Over the foot of the speaker grille: the tempo when it is not the song's own, and the
// melody guide's lamp (unlit as written, lit muted, amber alone).
void FrmMain::createSingerLamps() {
    // This step dereferences session_, so it must run after the earlier construction steps have
    // made it. The two calls at its end show the starting tempo and guide without waiting for a
    // signal.
    QFont small = font();
    small.setPointSize(6);
    QPalette cyan = palette();
    cyan.setColor(QPalette::WindowText, QColor(0x80, 0xFF, 0xFF));
    LblTempo = new QLabel(this);
    LblTempo->setAlignment(Qt::AlignCenter);
    LblTempo->setFont(small);
    LblTempo->setPalette(cyan);
    placeInTwips(LblTempo, 8175, 1530, 675, 210);
    LblMelody = new QLabel(QStringLiteral("MELODY"), this);
    LblMelody->setAlignment(Qt::AlignCenter);
    LblMelody->setFont(small);
    QPalette grey = palette();
    grey.setColor(QPalette::WindowText, QColor(0x90, 0x90, 0x90));
    LblMelody->setPalette(grey);
    placeInTwips(LblMelody, 8175, 1770, 675, 180);
    ImgMelodyLed = new ImageBox(this);
    placeInTwips(ImgMelodyLed, 8377, 1980, 270, 135);
    connect(session_.get(), &PlayerSession::tempoChanged, this, &FrmMain::ShowTempo);
    connect(session_.get(), &PlayerSession::melodyGuideChanged, this, &FrmMain::ShowMelodyGuide);
    ShowTempo();
    ShowMelodyGuide();
}

void FrmMain::ShowTempo() {
    const int percent = session_->tempoPercent();
    // At the song's own tempo the label is empty. At 85 it reads "85 %". The tooltip always gives
    // the number.
    LblTempo->setText(percent == 100 ? QString() : QStringLiteral("%1 %").arg(percent));
    LblTempo->setToolTip(
        QStringLiteral("Tempo %1 % of the song's own ([ slower, ] faster)").arg(percent));
}

void FrmMain::ShowMelodyGuide() {
    const MelodyGuide guide = session_->melodyGuide();
    const std::optional<int> channel = session_->melodyChannel();
    // The lamp is lit only when the guide changes something and a melody channel was found. It
    // shows the lit green picture for muted and amber otherwise. With no channel, a muted guide
    // still shows unlit while the tooltip says "muted".
    const bool acts = guide != MelodyGuide::Normal && channel;
    ImgMelodyLed->setPicture(!acts                         ? ImgLedN->picture()
                             : guide == MelodyGuide::Muted ? ImgLedS->picture()
                                                           : lampPicture(QColor(255, 170, 0)));
    const QString what = guide == MelodyGuide::Normal  ? QStringLiteral("as written")
                         : guide == MelodyGuide::Muted ? QStringLiteral("muted")
                                                       : QStringLiteral("alone");
    // Channels are counted from 0 in the session but shown from 1, so channel 0 reads "channel 1".
    const QString where = channel ? QStringLiteral("channel %1").arg(*channel + 1)
                                  : QStringLiteral("no melody line found");
    const QString tip = QStringLiteral("Melody guide: %1 (%2); G changes it").arg(what, where);
    ImgMelodyLed->setToolTip(tip);
    LblMelody->setToolTip(tip);
}

void FrmMain::AutoPlayOff() {
    player::AutoPlayOff(state_, *this);
}

void FrmMain::setLampLit(int index, bool lit) {
    // at() throws std::out_of_range for any index outside 0 to 2; a negative int becomes a huge
    // size_t and throws as well.
    ImgAuLed.at(static_cast<size_t>(index))
        ->setPicture(lit ? ImgLedS->picture() : ImgLedN->picture());
}

} // namespace player
