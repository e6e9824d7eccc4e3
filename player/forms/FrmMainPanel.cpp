// FrmMain: the panel's faces and what they start, its outline, the about box, the open and
// transpose dialogs, the start-up steps it hosts, the folder refresh and power-off.
#include "FrmLyric.h"
#include "FrmMain.h"
#include "about/FileDialogChooser.h"
#include "panel/SkinArt.h"
#include "widgets/FatalMessage.h"
#include "widgets/Twips.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>
#include <QScreen>
#include <Skin.h>
#include <cmath>
#include <contolib/Contora.h>
#include <contolib/FormData.h>
#include <contolib/FormHost.h>
#include <cstdlib>

namespace player {
namespace {

const QString kTitle = QStringLiteral("melodeck");

QPixmap skinPicture(skin::SkinPicture picture) {
    return QPixmap(skin::skinPicturePath(picture));
}

// "MS Serif" 12 points; where that narrow font is missing, a narrow serif of the system.
QFont panelFont() {
    QFont::insertSubstitutions(QStringLiteral("MS Serif"), {QStringLiteral("Liberation Serif"),
                                                            QStringLiteral("DejaVu Serif")});
    QFont font(QStringLiteral("MS Serif"), 12);
    font.setStyleHint(QFont::Serif);
    return font;
}

int32_t twipsPerPixel(int dpi) {
    return static_cast<int32_t>(std::lround(1440.0 / dpi));
}

} // namespace

// Uses session_, Timer2, Timer3, TxtPathName and FileListForm, which are set in createShell, so
// createShell must run before this method.
void FrmMain::createPanel() {
    // A frameless tool window that stays above other windows.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool);
    // At 96 dpi, 15 twips make a pixel, so the panel is about 604 by 196 pixels.
    setFixedSize(twipsToPixels(9060, this), twipsToPixels(2940, this));

    ImgLedS->setPicture(skinPicture(skin::SkinPicture::ImgLedS));
    ImgLedN->setPicture(skinPicture(skin::SkinPicture::ImgLedN));
    // Every lamp of ImgAuLed starts with the same picture as ImgLedN.
    for (ImageBox* lamp : ImgAuLed)
        lamp->setPicture(ImgLedN->picture());

    LblVno = new QLabel(QStringLiteral("V0.1"), this);
    LblVno->setAlignment(Qt::AlignCenter);
    QPalette grey = LblVno->palette();
    grey.setColor(QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    LblVno->setPalette(grey);
    // The version number sits at the lower right of the panel, 855 by 405 twips.
    placeInTwips(LblVno, 7980, 2280, 855, 405);

    const QFont serif = panelFont();
    LblVersion->setFont(serif);
    LblVersion->setText(QStringLiteral("Ze-Dazarav Uzadiz V208"));
    // StatusLine keeps a reference to LblVersion, after LblVersion has its serif font and version
    // text.
    statusLine_ = new StatusLine(*LblVersion, state_);
    LblTitle->setFont(serif);
    QPalette title = LblTitle->palette();
    title.setColor(QPalette::WindowText, QColor(0xFF, 0xFF, 0x80));
    LblTitle->setPalette(title);
    QFont small = serif;
    small.setPointSize(8);
    // This palette is copied from LblTitle after its yellow is set, so only WindowText differs,
    // turned to cyan for the two time labels.
    QPalette times = LblTitle->palette();
    times.setColor(QPalette::WindowText, QColor(0x80, 0xFF, 0xFF));
    for (QLabel* time : {LblSongPosition, LblSongLength}) {
        time->setFont(small);
        time->setPalette(times);
    }
    Faces = new PanelFaces(*this, skinPanelArt(), state_, *this, *session_);
    // raise puts these five widgets above every sibling that exists at this point, the faces
    // included.
    for (QWidget* shown : std::initializer_list<QWidget*>{LblVersion, LblTitle, ProgressBar1,
                                                          LblSongPosition, LblSongLength})
        shown->raise();
    // Each device state update from playback redraws the transport faces.
    connect(&session_->playback(), &Playback::deviceStateUpdated, this,
            &FrmMain::RefreshTransportFaces);
    connect(CmdTrans, &QPushButton::clicked, this, &FrmMain::CmdTrans_Click);

    About = new FrmAbout(skinPicture(skin::SkinPicture::AboutPicture),
                         skinPicture(skin::SkinPicture::AboutLogo), this);
    // The chooser is made before the browser, which is given a reference to it.
    chooser_ = std::make_unique<FileDialogChooser>(this);
    browser_ = std::make_unique<SongBrowser>(state_, *this, *TxtPathName, *FileListForm->FileList,
                                             *chooser_);
    // PowerOff gets Timer2 and Timer3 to stop, and ends the event loop with exit code 0 once it is
    // done.
    powerOff_ = std::make_unique<PowerOff>(state_, device_,
                                           PowerOff::Parts{*this, lyric_, {Timer2, Timer3}},
                                           [] { QCoreApplication::exit(0); });
    // Errors of the folder refresh come up as a critical message box, and it can turn the player
    // off through the same path as the off button.
    folderRefresh_ = std::make_unique<FolderRefresh>(
        state_, device_, session_->playback(),
        FolderRefresh::Parts{*LblTitle, *TxtPathName, *FileListForm->FileList, *lyric_.Image1,
                             lyric_.LblTit},
        [this](const QString& text) { QMessageBox::critical(this, kTitle, text); },
        [this] { CmdOff_Click(); });
    connect(FileListForm->CmdRefresh, &QPushButton::clicked, this, &FrmMain::CmdRefresh_Click);
    handOver_ = std::make_unique<SongHandOver>(
        state_,
        SongHandOver::Parts{*this, lyric_, *FileListForm->FileList, *TxtPathName, *LblVersion},
        [this](bool playAtOnce) { session_->songList().chooseSelected(playAtOnce); });
    // The outline is made last, since on failure it writes its error into LblVersion over the
    // version text.
    createOutline();
}

void FrmMain::createOutline() {
    contolib::FormData form;
    QString error;
    // The outline's form is read from the application's Qt resources.
    if (form.readFile(QStringLiteral(":/forms/FrmMain.form"), &error)) {
        auto* host = new contolib::FormHost(this, contolib::FormHost::Mode::User);
        Contora1 = host->createContora(form, QStringLiteral("Contora1"), &error);
    }
    // Without its outline the panel still works, as a rectangle.
    if (Contora1 == nullptr)
        LblVersion->setText(error);
    // The outline is shown at first activation only if it was made; otherwise the panel stays a
    // plain rectangle.
    firstActivation_ = std::make_unique<FirstActivation>(
        state_,
        [this] {
            if (Contora1 != nullptr)
                Contora1->show();
        },
        *LblVersion, [this](const QString& text) { QMessageBox::information(this, kTitle, text); });
}

// These click handlers only pass the call on to the piece that owns each job.
void FrmMain::PaintPanel() {
    Faces->PaintPanel();
}

void FrmMain::RefreshTransportFaces() {
    Faces->RefreshTransportFaces();
}

void FrmMain::CmdOff_Click() {
    powerOff_->CmdOff_Click();
}

void FrmMain::CmdRefresh_Click() {
    folderRefresh_->CmdRefresh_Click();
}

void FrmMain::CmdAbout_Click() {
    About->CmdAbout_Click();
}

void FrmMain::CmdBrowse_Click() {
    browser_->CmdBrowse_Click();
}

FrmTrans& FrmMain::transposeDialog() {
    // The transpose dialog and its NotebendLibrary are made at the first call only, the library
    // from the program folder; later calls return the same dialog.
    if (!FrmTransForm) {
        notebend_ = std::make_unique<NotebendLibrary>(state_.ProgramFolder.toStdString());
        FrmTransForm = new FrmTrans(
            state_, device_, session_->playback(), *this,
            FrmTrans::Panel{*LblVersion, *LblTitle, *TxtPathName, *HScroll1, *ProgressBar1},
            *notebend_, this);
    }
    return *FrmTransForm;
}

void FrmMain::CmdTrans_Click() {
    // The first click on the transpose button is what creates the dialog, unless a key change has
    // already done so.
    transposeDialog().CmdTrans_Click();
}

void FrmMain::endSilently() {
    // std::_Exit ends the process at once: no destructors, atexit handlers or stream flushes run.
    std::_Exit(EXIT_SUCCESS);
}

void FrmMain::anotherStartAsks(const QString& path) {
    // A path passed on by another start of the player goes to the song hand-over.
    handOver_->take(path);
}

void FrmMain::showWindowsAndMeasure() {
    // The lyric window is maximised before its height and width are read below.
    lyric_.showMaximised();
    About->CmdAbout_Click();
    About->repaint();

    // Twips per pixel are rounded, so at 96 dpi both are 15, SmallHeight is 7200 and SmallWidth
    // 9600, which is 640 by 480 pixels.
    state_.PixelTwipsX = twipsPerPixel(logicalDpiX());
    state_.PixelTwipsY = twipsPerPixel(logicalDpiY());
    state_.SmallHeight = state_.PixelTwipsY * 480;
    state_.SmallWidth = state_.PixelTwipsX * 640;
    // The full size is measured in twips, so a lyric window 1080 pixels high at 96 dpi gives 1080
    // * 1440 / 96 = 16200.
    state_.FullHeight = static_cast<int32_t>(std::lround(lyric_.height() * 1440.0 / logicalDpiY()));
    state_.FullWidth = static_cast<int32_t>(std::lround(lyric_.width() * 1440.0 / logicalDpiX()));
    SetDisplaySize(False, state_.FullHeight, state_.FullWidth);
    lyric_.Image1->setFontSize(state_.FontSizes[3]);
}

void FrmMain::showPanel() {
    // The panel is centred on its own screen, and stays where it is when it has none.
    if (const QScreen* screen = this->screen())
        move(screen->geometry().center() - rect().center());
    show();
    raise();
    activateWindow();
}

void FrmMain::changeEvent(QEvent* event) {
    // Form_Activate runs each time the panel becomes the active window, and gets the current dpi.
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        firstActivation_->Form_Activate(logicalDpiX(), logicalDpiY());
}

void FrmMain::closeEvent(QCloseEvent* event) {
    // Closing the window goes through the off button's path, so the power-off steps run as they do
    // for a click.
    event->accept();
    CmdOff_Click();
}

} // namespace player
