// FrmMain: the transport, the song list and auto-play, the background pictures and the
// status tick, each a piece of its own that the panel holds and passes its controls to.
#include "FrmLyric.h"
#include "FrmMain.h"
#include "panel/SeekBar.h"
#include "random/RandomPick.h"
#include "widgets/Twips.h"

#include <QScreen>
#include <cmath>

namespace player {
namespace {

// Shows a window of the player in the middle of the screen, in front.
void showCentred(QWidget* window) {
    if (const QScreen* screen = window->screen())
        window->move(screen->geometry().center() - window->rect().center());
    window->show();
    window->raise();
    window->activateWindow();
}

// The button is parented to the panel, so Qt deletes it with the panel; it stays hidden, and only
// its tooltip and click connection are set.
QPushButton* hiddenButton(const QString& toolTip, QWidget* parent) {
    auto* button = new QPushButton(parent);
    button->setToolTip(toolTip);
    button->hide();
    return button;
}

} // namespace

void FrmMain::createShell() {
    // One clock-seeded draw is shared by the background pictures and the player session.
    const UniformDraw draw = clockSeededDraw();

    auto* pictureList = new FileListBox(QStringLiteral("*.bmp;*.jpg;*.gif"));
    pictures_ = std::make_unique<BackgroundPictures>(state_, device_, *pictureList, *lyric_.Image1,
                                                     *lyric_.Image2, *LblVersion, draw, *this);
    // TxtPictName and Timer3 are made by the background pictures; the panel takes them from there,
    // and Timer3 goes on to PowerOff in createPanel.
    TxtPictName = pictures_->TxtPictName;
    Timer3 = pictures_->Timer3;
    PictListForm = new FrmPictList(
        state_, device_, pictureList, *pictures_,
        [this](int16_t SetToMin, int32_t DsplH, int32_t DsplW) {
            SetDisplaySize(SetToMin, DsplH, DsplW);
        },
        this);

    // FileListForm must exist before the session, which is given its file list.
    FileListForm = new FrmFileList(this);
    session_ = std::make_unique<PlayerSession>(
        state_, device_,
        PlayerSession::Parts{{*HScroll1, *ProgressBar1, *LblVersion, *Timer2, *this, *lyric_.Image1,
                              lyric_.LblTit, *songTimes_},
                             *FileListForm->FileList,
                             *TxtPathName,
                             *lyric_.Image1},
        *this, *this, draw,
        PlayerSession::Windows{[this] { return RewindLyric(); },
                               [this] { pictures_->restartPictureTimer(); },
                               [this](int shift) { transposeDialog().changeKeyTo(shift); },
                               [this] { return FrmTransForm ? FrmTransForm->key() : 0; },
                               [this] { NextEncoding(); }, [this] { ToggleLookAhead(); }});
    // A song chosen in the file list goes the same way as one handed over by another start.
    connect(FileListForm, &FrmFileList::songChosen, this,
            [this](bool playAtOnce) { session_->songList().chooseSelected(playAtOnce); });
    // The progress bar is where the song can be jumped within.
    new SeekBar(*ProgressBar1, [this](double share) {
        // The share is scaled by the song's length and rounded: a share of 0.25 of a 200000 ms
        // song seeks to 50000 ms.
        session_->seekTo(std::llround(share * static_cast<double>(session_->lengthMilliseconds())));
    });
    ProgressBar1->setToolTip(
        QStringLiteral("Click or drag to jump within the song (Left, Right: 5 s)"));
    // Status ticks of the device drive the session's StatusTick, and Timer2 drives playback.
    device_.setStatusTickHandler([this] { session_->StatusTick(); });
    connect(Timer2, &FormTimer::Timer, this, [this] { session_->playback().Timer2_Timer(); });

    CmdList = hiddenButton(QStringLiteral(" Song List "), this);
    connect(CmdList, &QPushButton::clicked, this, &FrmMain::CmdList_Click);
    CmdAuto = hiddenButton(QStringLiteral(" Auto Play Mode "), this);
    // Auto play is answered by the session directly, not by the panel.
    connect(CmdAuto, &QPushButton::clicked, session_.get(), &PlayerSession::CmdAuto_Click);

    Image1 = new HotSpot(QStringLiteral(" Switch to Background Pictures "), this);
    // Hot spots are placed in twips; this one is 495 by 195 twips at 5940, 1920.
    placeInTwips(Image1, 5940, 1920, 495, 195);
    connect(Image1, &HotSpot::Click, this, &FrmMain::Image1_Click);
    LblTim = new HotSpot(QStringLiteral(" Switch to Background for Movie "), this);
    placeInTwips(LblTim, 6600, 1920, 435, 195);
    connect(LblTim, &HotSpot::Click, this, &FrmMain::LblTim_Click);
    LblPictList = new HotSpot(QStringLiteral(" Click here to see Picture List "), this);
    placeInTwips(LblPictList, 1440, 2640, 6855, 255);
    connect(LblPictList, &HotSpot::Click, this, &FrmMain::LblPictList_Click);

    CmdUpSize = hiddenButton(QStringLiteral(" Larger Lyric Size "), this);
    connect(CmdUpSize, &QPushButton::clicked, this, &FrmMain::CmdUpSize_Click);
    CmdDnSize = hiddenButton(QStringLiteral(" Smaller Lyric Size "), this);
    connect(CmdDnSize, &QPushButton::clicked, this, &FrmMain::CmdDnSize_Click);
    CmdAutoLSize = hiddenButton(QStringLiteral(" Switch Auto Lyric Resize Mode On/Off"), this);
    connect(CmdAutoLSize, &QPushButton::clicked, this, &FrmMain::CmdAutoLSize_Click);
    // The auto lyric size lamp is cyan and starts hidden.
    LblAutoLSizeLed = new QLabel(this);
    LblAutoLSizeLed->setStyleSheet(QStringLiteral("background: #00ffff;"));
    LblAutoLSizeLed->hide();

    // A click on the lyric screen makes room for the lyric; a double click brings the
    // panel back.
    connect(&lyric_, &FrmLyric::Click, this, &QWidget::hide);
    connect(&lyric_, &FrmLyric::DblClick, this, &QWidget::show);

    // One table of keys for both windows.
    keys_ = new SingerKeys(*session_, *this, this);
    // The same SingerKeys filter watches both the panel and the lyric window.
    installEventFilter(keys_);
    lyric_.installEventFilter(keys_);
}

void FrmMain::CmdList_Click() {
    // The list is centred again each time it is opened.
    showCentred(FileListForm);
}

void FrmMain::ChangePicture(const std::string& CurLyr) {
    pictures_->ChangePicture(CurLyr);
}
void FrmMain::Image1_Click() {
    pictures_->Image1_Click();
}
void FrmMain::LblTim_Click() {
    pictures_->LblTim_Click();
}
void FrmMain::LblPictList_Click() {
    showCentred(PictListForm);
}

void FrmMain::hideTitles() {
    // Every title label of the lyric window is hidden.
    for (QLabel* title : lyric_.LblTit)
        title->hide();
}

} // namespace player
